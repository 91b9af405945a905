#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Engine/Wait.h"
#include "Scripts/Game/Audio/AudioManager.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/GameWindow/CompletionRewards.h"
#include "Scripts/Game/Windows/GameWindow/Data/GameWindowData.h"
#include "Scripts/Game/Windows/GameWindow/GameWindowView.h"
#include "Scripts/Game/Windows/GameWindow/ProgressSaving.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpWindowData.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowData.h"
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardPanelData.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Varnholt::MVC;
using Game::Windows::NotificationPanel::ShowToast;
using PixelArtCore::Controllers::PixelArtController;
using Varnholt::DIContainer::Service;

namespace Game::Windows::GameWindow {

constexpr int kStyleLevel = 3;
constexpr double kPreloaderSeconds = 1;

/// Saves the game, rewards it and leads back to the lobby. The rewards of the milestones reach the profile through
/// ProgressRewardManager.
class GameWindowController : public WindowModuleController<GameWindowView, Data::GameWindowData, WindowId> {
public:
    GameWindowController() : WindowModuleController(WindowId::GameWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        _leaving.reset();
        SetModel();
        Target->Model(_model);

        Target->EventOnBackClick.Add(this, &GameWindowController::OnCloseClick);
        Target->EventOnBombClick.Add(this, &GameWindowController::OnBombClick);
        Target->EventOnHintClick.Add(this, &GameWindowController::OnHintClick);
        Target->EventPatternComplete.Add(this, &GameWindowController::PatternComplete);
        Target->EventOnFinishColorColor.Add(this, &GameWindowController::OnFinishColorClick);
        Target->EventOnStyleClick.Add(this, &GameWindowController::OnStyleClick);
        Target->EventOnSettingsClick.Add(this, &GameWindowController::OnSettingsClick);
        Target->EventShowProgressRewardWindow.Add(this, &GameWindowController::ShowProgressRewardWindow);
        PixelArtController::OnSave.Add(this, [this](const auto&, const auto&) { OnSave(); });

        Scenes::Run(ClosePreloader());
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        // The window goes without the player leaving it when the game quits or restarts.
        if (!_leaving) {
            WriteProgress(*_model->GameData);
        }
        _model.reset();

        Target->EventOnBackClick.RemoveAll(this);
        Target->EventOnBombClick.RemoveAll(this);
        Target->EventOnHintClick.RemoveAll(this);
        Target->EventPatternComplete.RemoveAll(this);
        Target->EventOnFinishColorColor.RemoveAll(this);
        Target->EventOnStyleClick.RemoveAll(this);
        Target->EventOnSettingsClick.RemoveAll(this);
        Target->EventShowProgressRewardWindow.RemoveAll(this);
        PixelArtController::OnSave.RemoveAll(this);
    }

private:
    void SetModel() {
        _model = std::make_shared<GameWindowModel>();
        _model->GameData = Data()->GameData;
        _model->TargetCamera = _contentRoot.GetSceneComponents().MainCamera;
        _model->StyleAvailable =
            _dataHolderManager.GetData<ServerSettings::PlayerProfile>()->CurrentLevel >= kStyleLevel;
    }

    Task<> ClosePreloader() {
        co_await Delay(kPreloaderSeconds);
        _windowManager.ClosePanelById(WindowId::PreloaderWindow);
    }

    void OnBombClick() { Target->ApplyBomb(); }
    void OnHintClick() { Target->ApplyHint(); }
    void OnFinishColorClick() { Target->ApplyFinishColor(); }

    void OnStyleClick() {
        _analyticsManager.SetEvent(Constants::AnalyticsConstants::kOnStyleClick);
        ShowToast(Format(ScriptLocalization::need_level(), kStyleLevel));
    }

    void OnSettingsClick() {
        // The lobby takes a frame to load, and a popup opened in that frame would stay over it.
        if (!_leaving) {
            _windowManager.OpenWindow(WindowId::SettingsWindow);
        }
    }

    void OnSave() { Scenes::Run(SaveProgress(_model->GameData)); }

    void ShowProgressRewardWindow(int percent) {
        // With the milestone's flag on disk, no crash can make it pay a second time.
        OnSave();
        _windowManager.OpenPanel(WindowId::ProgressRewardPanel,
                                 std::make_shared<ProgressRewardPanel::ProgressRewardPanelData>(percent));
    }

    void PatternComplete(const std::shared_ptr<Data::GameData>& game) {
        // The last batch may be short of a save, and a lost last cell would pay the rewards again. The complete window
        // refreshes the thumbnail itself before it shows it.
        OnSave();

        const auto data = std::make_shared<PatternCompleteWindow::PatternCompleteWindowData>();
        data->GameData = game;
        data->CloseCallback = Guarded(Target->GetLifetime(), [this] { OnCloseClick(); });
        data->IsGame = true;
        ServiceLocator::Instance()->AudioManager->PlaySound(Audio::AudioId::Complete);
        _windowManager.OpenWindow(WindowId::PatternCompleteWindow, data);

        if (game->TargetMeta->Width >= PixelArtController::kMinRewardedWidth) {
            ClaimCompletionRewards(Guarded(GetLifetime(), [this](int level) { Scenes::Run(ShowLevelUp(level)); }));
        }
    }

    /// The panel collects the level's rewards, so it is shown even when the answer comes after the game.
    Task<> ShowLevelUp(int level) {
        // Leaving ends by closing the game's panels.
        if (const std::optional<Future<>> leaving = _leaving) {
            co_await *leaving;
        }
        _windowManager.OpenPanel(WindowId::LevelUpPanel, std::make_shared<LevelUpPanel::LevelUpWindowData>(level));
    }

    void OnCloseClick() {
        if (!_leaving) {
            Scenes::Run(Leave(_leaving.emplace()));
        }
    }

    Task<> Leave(Future<> left) {
        _windowManager.LockScreen();
        Target->CloseGame();
        try {
            co_await SaveProgress(_model->GameData);
        } catch (...) {
            Log::Exception(std::current_exception());
            ShowToast(Localization::Translate("progress_not_saved"));
        }
        _windowManager.UnlockScreen();
        _stateMachineManager.UpdateStateFrom(States::StateType::GameState);
        left.Resolve();
    }

    ::Common::ContentRoot& _contentRoot = Service<::Common::ContentRoot>();
    Managers::StateMachineManager& _stateMachineManager = Service<Managers::StateMachineManager>();
    Managers::WindowManager& _windowManager = Service<Managers::WindowManager>();
    Varnholt::DataHolder::DataHolderManager& _dataHolderManager = Service<Varnholt::DataHolder::DataHolderManager>();
    Managers::AnalyticsManager& _analyticsManager = Service<Managers::AnalyticsManager>();

    std::shared_ptr<GameWindowModel> _model;
    /// Set from the moment the player leaves, and done once the flow has moved on to the lobby.
    std::optional<Future<>> _leaving;
};

static const bool kRegistered = RegisterController<GameWindowController>();

} // namespace Game::Windows::GameWindow
