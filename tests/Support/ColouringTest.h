/*
 * Puts a pattern made in memory into the colouring controller of a bare scene and records what
 * comes back. MakeGame builds the pattern, HandOver launches the scene, subscribes to the
 * controller and passes the pattern on, and Start also gives it time to settle. The test and the
 * controller share one progress object, so PaintedCount sees a stroke without asking the
 * controller.
 */
#pragma once

#include "PixelArtCore/Scripts/Controllers/PixelArtController.h"
#include "Support/Painter.h"

#include <algorithm>

namespace Support {

/// The colouring engine with the game's own field and controls, but without the game around it.
class ColouringTest : public EngineTest {
public:
    using PixelArtController = PixelArtCore::Controllers::PixelArtController;
    using GameData = PixelArtController::GameData;

    // An ad pays nothing by itself: its callback is kept in GrantReward, and the test calls that
    // when the reward is due.
    struct RecordingServices : PixelArtCore::Controllers::IGameServices {
        bool VibrationIsOn() const override { return true; }
        void Vibrate() override { ++Pulses; }
        void ShowRewardedAd(std::function<void()> onRewarded) override { GrantReward = std::move(onRewarded); }
        void SendAnalyticsEvent(const std::string& name) override { Events.push_back(name); }

        int Pulses = 0;
        std::function<void()> GrantReward;
        std::vector<std::string> Events;
    };

    /// Each palette index has a colour of its own, up to 64 of them.
    static Engine::Color32 ColorOf(int colorId) {
        // The index is read as three digits in base 4, each giving one of the levels 30, 95, 160
        // and 225. Index 27 has the digits 1, 2, 3 and becomes (95, 160, 225); index 64 would look
        // like 0 again.
        const auto level = [&](int shift) { return static_cast<std::uint8_t>(30 + 65 * ((colorId >> shift) & 3)); };
        return {level(4), level(2), level(0), 255};
    }

    /// An unpainted square pattern. colorAt gives a cell's palette index, or -1 for no cell.
    static GameData MakeGame(int side, const std::function<int(int x, int y)>& colorAt, int patternId = 1) {
        using namespace PixelArtCore::Data;
        GameData game;
        game.TargetTexture = std::make_shared<Engine::Texture>(side, side);
        game.TargetMeta = std::make_shared<PatternMeta>(PatternMeta{patternId, side, side});
        game.TargetData = std::make_shared<PatternData>(PatternData{.Width = side, .Height = side});
        game.TargetProgressData = std::make_shared<ProgressData>(side, side);
        for (int cell = 0; cell < side * side; ++cell) {
            const int colorId = game.TargetData->Pixels.emplace_back(colorAt(cell % side, cell / side));
            // Fills the palette up to the highest index met: a first cell of 3 adds colours 0 to
            // 3. The signed size matters, because -1 compared with an unsigned one would count as
            // huge and the loop would not end.
            while (std::ssize(game.TargetData->Palette) <= colorId) {
                game.TargetData->Palette.push_back(ColorOf(static_cast<int>(game.TargetData->Palette.size())));
            }
            if (colorId >= 0) {
                game.TargetTexture->SetPixel(cell % side, cell / side, ColorOf(colorId));
            }
        }
        return game;
    }

    /// Launches afresh and hands the pattern over, without a frame for the workers.
    void HandOver(const GameData& game) {
        Launch({.Scenes = {"ColouringScene"}});
        Game = game;
        Player.emplace(*this, game);
        Controller = Find("colouring").GetComponent<PixelArtController>();
        Controller->SetServices(Services);
        Engine::Button(Find("bomb")).OnClick().Add(Controller.Get(), &PixelArtController::OnBombBoosterClick);
        Engine::Button(Find("hint")).OnClick().Add(Controller.Get(), &PixelArtController::OnHintClick);
        Engine::Button(Find("wand")).OnClick().Add(Controller.Get(), &PixelArtController::OnFinishColorClick);
        Controller->EventProgressChanged.Add(this, [this](int percents) { Reports.push_back(percents); });
        Controller->EventPatternComplete.Add(this, [this](const auto&) { ++Completions; });
        // OnSave belongs to the class and outlives a launch, so without this a second HandOver
        // would count every save twice. The counters themselves are not reset and run on across
        // launches.
        PixelArtController::OnSave.RemoveAll(this);
        PixelArtController::OnSave.Add(this, [this](const auto&, const auto&) { ++Saves; });
        // Comes after the subscriptions, so that what the controller reports while taking the
        // pattern is recorded too.
        Controller->SetData(game.TargetTexture, game.TargetMeta, game.TargetData, game.TargetProgressData,
                            Player->Camera());
        UseStyle(Progress().ActiveStyleId);
    }

    void Start(const GameData& game) {
        HandOver(game);
        // 18 frames.
        Wait(0.3);
    }

    void UseStyle(int styleId) {
        Progress().ActiveStyleId = styleId;
        const Engine::Value styles = Find("colouring").Get("styles");
        // The style id is an index into the scene's list of styles, and at() throws for one beyond
        // its end.
        Controller->UpdateStyleTexture(styles.As<Engine::Value::List>().at(styleId).As<Engine::Sprite>().GetTexture());
    }

    /// Puts the camera somewhere, for a test that is not about getting there.
    void LookAt(Engine::Vector2 point, float size) {
        Player->Camera().SetWorldPosition({point.X, point.Y, 0});
        Player->Camera().SetOrthographicSize(size);
        Step();
    }

    Engine::Vector2 WorldPointOf(Engine::Vector2Int cell) const {
        return Player->Camera().ScreenToWorldPoint(Player->PointOf(cell));
    }

    PixelArtCore::Data::ProgressData& Progress() const { return *Game.TargetProgressData; }

    int PaintedCount() const {
        // Any colour counts, since the cell is not compared with the pattern.
        return static_cast<int>(std::ranges::count_if(Progress().Pixels, [](int colorId) { return colorId >= 0; }));
    }

    GameData Game;
    std::optional<Painter> Player;
    Engine::Ref<PixelArtController> Controller;
    std::shared_ptr<RecordingServices> Services = std::make_shared<RecordingServices>();
    std::vector<int> Reports;
    int Saves = 0;
    int Completions = 0;
};

} // namespace Support
