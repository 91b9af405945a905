/*
 * Shows the place reached in a finished tourney with its rewards, and claims them on a click. The
 * controller builds the model from the profile and the rewards dictionary and hands it to the
 * view, which turns it into texts and reward cells. The button's click comes back through
 * OnOkClick to the controller, which records the event, requests the claim, clears the mark in the
 * profile and closes the window.
 */
#include "Engine/Format.h"
#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpRewardView.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/ModuleView.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace Varnholt::MVC;
using Varnholt::DataHolder::DataHolderManager;
using Varnholt::DIContainer::Service;

/// The prize of a finished tourney.
namespace Game::Windows::TourneyRewardWindow {

struct TourneyRewardWindowModel : Model {
    /// Counted from 1.
    int Place = 0;
    std::vector<Reward> Rewards;
};

class TourneyRewardWindowView : public ModuleView<TourneyRewardWindowModel> {
public:
    Event<> OnOkClick;

private:
    void Bind(Fields& fields) override {
        fields.Get("levelUpRewardViews", _levelUpRewardViews);
        fields.Get("levelUpRewardIcons", _levelUpRewardIcons);
        fields.Get("okButton", _okButton);
        fields.Get("title", _title);
        fields.Get("placeText", _placeText);
    }

    void SetModel() override {
        _okButton.OnClick().Add(this, [this] { OnOkClick(); });
        _title.SetText(Format(ScriptLocalization::tourney_reward_window_title(), _model->Place));
        _placeText.SetText(std::to_string(_model->Place));
        ShowRewards(_levelUpRewardViews, _levelUpRewardIcons, _model->Rewards, true);
    }

    LevelUpPanel::RewardCells _levelUpRewardViews;
    std::vector<Sprite> _levelUpRewardIcons;
    Button _okButton;
    Text _title;
    Text _placeText;
};

class TourneyRewardWindowController : public WindowModuleController<TourneyRewardWindowView, WindowId> {
public:
    TourneyRewardWindowController() : WindowModuleController(WindowId::TourneyRewardWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        // Must come before the model is handed to the view below, since _model is null until it
        // has run.
        SetModel();
        Target->OnOkClick.Add(this, &TourneyRewardWindowController::OnClick);
        Target->Model(_model);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        // Pairs with the Add in Subscribe, so that the view's event keeps no handler bound to this
        // controller after it has let go of the view.
        Target->OnOkClick.RemoveAll(this);
    }

private:
    void SetModel() {
        const auto& dataHolder = Service<DataHolderManager>();
        _playerProfile = dataHolder.GetData<PlayerProfile>();
        _model = std::make_shared<TourneyRewardWindowModel>();
        // The profile field holds the place itself, not a mere flag: a 3 is shown as place 3 and
        // looks up the rewards for place 3.
        _model->Place = _playerProfile->HaveTourneyRewards;
        _model->Rewards = dataHolder.GetData<TourneyRewardsDictionary>()->RewardsFor(_model->Place);
    }

    void OnClick() {
        _analyticsManager.SetEvent(Constants::AnalyticsConstants::kOnTourneyRewardClaimEvent);
        // Should the claim fail, the backend keeps the prize, and the next start offers it again.
        _serverRequestManager.CallExecuteCloudFunction(CloudScriptFunction::ClaimTourneyRewards);
        // Clears the place in the local profile without looking at the outcome of the claim.
        // Places count from 1, so 0 cannot be mistaken for one.
        _playerProfile->HaveTourneyRewards = 0;
        _windowManager.CloseWindowById(Id);
    }

    WindowManager& _windowManager = Service<WindowManager>();
    ServerRequestManager& _serverRequestManager = Service<ServerRequestManager>();
    AnalyticsManager& _analyticsManager = Service<AnalyticsManager>();
    // Kept from SetModel so that OnClick clears the place in the same profile object it was read
    // from.
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<TourneyRewardWindowModel> _model;
};

// The && registers the controller only if registering the view returned true. Both happen while
// the program's static variables are initialised.
static const bool kRegistered = RegisterComponent<TourneyRewardWindowView>("TourneyRewardWindowView") &&
                                RegisterController<TourneyRewardWindowController>();

} // namespace Game::Windows::TourneyRewardWindow
