#pragma once

#include "Engine/Camera.h"
#include "Engine/Widgets/Button.h"
#include "PixelArtCore/Scripts/Common/FieldGrid.h"
#include "PixelArtCore/Scripts/Controllers/BoosterSwitch.h"
#include "PixelArtCore/Scripts/Controllers/ColorCounts.h"
#include "PixelArtCore/Scripts/Controllers/PaintFeedback.h"
#include "PixelArtCore/Scripts/Controllers/PaletteBar.h"
#include "PixelArtCore/Scripts/Controllers/ProgressDisplay.h"
#include "PixelArtCore/Scripts/Controllers/TextureDrawHandler.h"
#include "PixelArtCore/Scripts/Controllers/TextureProgressDrawHandler.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "PixelArtCore/Scripts/Views/GameFieldView.h"

namespace PixelArtCore::Controllers {

/// Runs one game on one pattern: turns touches and boosters into painted cells and reports how the game goes.
/// It changes the progress record in place and never writes a file.
///
/// PixelArtController.cpp sets a game up and keeps the current colour; PixelArtPainting.cpp paints.
class PixelArtController : public Engine::Component {
public:
    using GameData = Game::Windows::GameWindow::Data::GameData;

    /// Patterns at least this wide have milestones, rewards and paint effects.
    static constexpr int kMinRewardedWidth = 100;

    static Engine::Event<> EventOnResetZoom;
    static Engine::Event<Engine::Vector3> EventOnHintClick;
    /// Asks for a save, with the progress record and the texture of the painted cells.
    static Engine::Event<std::shared_ptr<Data::ProgressData>, std::shared_ptr<Engine::Texture>> OnSave;

    /// With the percentage, after the first count and after every batch, for patterns that have milestones.
    Engine::Event<int> EventProgressChanged;
    Engine::Event<> EventOnChangeColor;
    // With true when the booster is armed, and with false when it is spent or disarmed.
    Engine::Event<bool> EventOnBombUsedColor;
    Engine::Event<bool> EventOnFinishColorUsed;
    /// Once, with the records but without the picture.
    Engine::Event<std::shared_ptr<GameData>> EventPatternComplete;

    /// Before the first game.
    void SetServices(std::shared_ptr<IGameServices> services) { _services = std::move(services); }

    void SetData(const std::shared_ptr<Engine::Texture>& picture, std::shared_ptr<Data::PatternMeta> meta,
                 std::shared_ptr<Data::PatternData> pattern, std::shared_ptr<Data::ProgressData> progress,
                 const Engine::Camera& camera);
    void CloseGame();
    const std::shared_ptr<Data::ProgressData>& GetProgress() const { return _progressData; }
    void UpdateStyleTexture(std::shared_ptr<Engine::Texture> texture);

    /// A colour that is done passes the choice on to the next one that is not.
    void SetCurrentColor(int colorId);
    int GetCurrentColor() const { return _currentColorId; }

    /// Fires an armed bomb, and tells whether the world point was on an unpainted cell of the current colour.
    bool CheckTapHit(Engine::Vector2 point);
    void DraggingPixels(const std::vector<Engine::Vector2>& points);

    void OnHintClick();
    void OnBombBoosterClick() { _boosters.Arm(BoosterType::Bombs); }
    void OnFinishColorClick() { _boosters.Arm(BoosterType::FinishColor); }
    /// The developers' cheat: paints all but one cell.
    void OnFinishBoosterClick();
    /// Paints everything after a rewarded video.
    void OnFinishClick();
    /// The bomb's diameter in cells.
    int BombBoosterSize() const { return static_cast<int>(_bombSizeSlider.GetValue()); }

    void OnZoom(float zoom);
    void ResetZoom() { EventOnResetZoom(); }

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateField(const std::shared_ptr<Engine::Texture>& picture, std::shared_ptr<Engine::Material> material);
    Engine::Task<> CountCells();
    void ChangeColor(int colorId);

    void ApplyBoosters(const std::vector<Data::PixelData>& changes);
    void Paint(const std::vector<Data::PixelData>& changes);
    void CountPainted(int colorId);
    void UpdatePercents();
    void CountTowardsSave(int changedCells);
    void CheckCompletion();

    Engine::Template _gameFieldTemplate;
    Engine::Ref<TextureDrawHandler> _textureDrawHandler;
    Engine::Ref<TextureProgressDrawHandler> _textureProgressDrawHandler;
    Engine::Slider _bombSizeSlider;
    Engine::Button _finishBoosterButtons;
    Engine::Button _zoomOutButton;
    Engine::Button _finishButton;
    std::shared_ptr<Engine::Material> _mainMaterial;
    /// Becomes a sprite only when a mystery is played, since the picture is large.
    Engine::Value _misteryImage;
    PaletteBar _palette;
    ProgressDisplay _progressDisplay;
    BoosterSwitch _boosters{EventOnBombUsedColor, EventOnFinishColorUsed};
    Haptics _haptics;

    std::shared_ptr<IGameServices> _services;
    std::shared_ptr<Data::PatternMeta> _patternMeta;
    std::shared_ptr<Data::PatternData> _patternData;
    std::shared_ptr<Data::ProgressData> _progressData;
    Engine::Camera _camera;
    /// Empty while no game runs.
    Engine::Ref<Views::GameFieldView> _gameFieldView;
    Common::FieldGrid _grid;
    /// Empty until the worker has counted its copy of the progress.
    std::optional<ColorCounts> _counts;
    /// The colours of the cells which that copy lacks.
    std::vector<int> _paintedWhileCounting;
    int _currentColorId = 0;
    int _lastPixelId = -1;
    int _changesAmount = 0;
    bool _gameCompleted = false;
    bool _progressRewardAvailable = false;
};

} // namespace PixelArtCore::Controllers
