/*
 * Runs the level-up panel. On opening, it shows the rewards listed for the level at once and asks
 * the backend to grant them. The reply, not the list on screen, decides what is added to the
 * player's profile. A tap on OK only closes the panel and has no effect on the grant.
 */
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpPanelView.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpWindowData.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Game::Constants::AppConstants;
using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace Varnholt::MVC;
using Varnholt::DataHolder::DataHolderManager;
using Varnholt::DIContainer::Service;

namespace Game::Windows::LevelUpPanel {

/// Shows the rewards that the title data lists for the level, and adds the ones that the backend grants.
class LevelUpWindowController : public WindowModuleController<LevelUpPanelView, LevelUpWindowData, WindowId> {
public:
    LevelUpWindowController() : WindowModuleController(WindowId::LevelUpPanel) {}

    // The model is created and filled before the view gets it, because the view draws from it as
    // soon as it is set.
    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        _model = std::make_shared<LevelUpPanelModel>();
        SetModel();
        Target->OnOkClick.Add(this, &LevelUpWindowController::OnOkClick);
        Target->Model(_model);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->OnOkClick.RemoveAll(this);
    }

private:
    // Does more than fill the model: each call also sends a grant request, so it belongs in
    // Subscribe, once for each opening.
    void SetModel() {
        _model->Level = Data()->Level;
        _model->Rewards = _rewardsDictionary->RewardsFor(_model->Level);

        // A pooled controller outlasts its panel, so the grant arrives however soon the player taps OK.
        const auto onGranted = [this](const Backend::ExecuteFunctionResult& result) {
            // The reply can hold several currencies, and each is added on its own.
            for (const auto& [code, amount] : ParseGrantedCurrency(result.FunctionResult)) {
                UpdatePlayerCurrency(code, amount);
            }
        };
        _serverRequestManager.CallExecuteCloudFunction(CloudScriptFunction::GrantLevelRewardsHandler, onGranted);
    }

    void UpdatePlayerCurrency(const std::string& code, int amount) {
        // Amounts of any other currency code are not added to the profile here.
        if (code == kBombCurrencyId || code == kHintCurrencyId || code == kFinishColorCurrencyId) {
            _playerProfile->AddCurrency(code, amount);
        }
        _dataHolderManager.SetData(_playerProfile);
    }

    void OnOkClick() { _windowManager.ClosePanelById(Id); }

    // Members are initialised in the order of their declaration. This one must stay above the
    // profile and the rewards dictionary, whose initialisers call it.
    DataHolderManager& _dataHolderManager = Service<DataHolderManager>();
    WindowManager& _windowManager = Service<WindowManager>();
    ServerRequestManager& _serverRequestManager = Service<ServerRequestManager>();
    std::shared_ptr<PlayerProfile> _playerProfile = _dataHolderManager.GetData<PlayerProfile>();
    std::shared_ptr<LevelUpRewardsDictionary> _rewardsDictionary =
        _dataHolderManager.GetData<LevelUpRewardsDictionary>();
    std::shared_ptr<LevelUpPanelModel> _model;
};

static const bool kRegistered = RegisterController<LevelUpWindowController>();

} // namespace Game::Windows::LevelUpPanel
