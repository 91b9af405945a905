/*
 * Draws the day's gift as the window opens, has the backend confirm the claim, and then adds the
 * gift to the local profile and moves on to the lobby. A claim starts with the view's event; with
 * a video it waits for the reward callback. Success and refusal both leave the window, while
 * another error, or the ad's second callback, offers the buttons again for the same gift, which
 * stays in the model.
 */
#include "Scripts/Game/Windows/DailyNewRewardWindow/DailyNewRewardWindowController.h"

#include "Engine/Localization.h"
#include "Engine/Random.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/ProgressRewardManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"

using namespace Engine;
using namespace Game::Constants::AppConstants;
using namespace Game::ServerSettings;
using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;

namespace Game::Windows::DailyNewRewardWindow {

static const bool kRegistered = RegisterController<DailyNewRewardWindowController>();

DailyNewRewardWindowController::DailyNewRewardWindowController()
    : WindowModuleController(WindowId::DailyNewRewardWindow), _windowManager(Service<Managers::WindowManager>()),
      _serverRequestManager(Service<Managers::ServerRequestManager>()),
      _stateMachine(Service<Managers::StateMachineManager>()),
      _dataHolderManager(Service<Varnholt::DataHolder::DataHolderManager>()) {}

void DailyNewRewardWindowController::Subscribe(ModuleComponent& view) {
    WindowModuleController::Subscribe(view);
    _model = std::make_shared<DailyNewRewardWindowModel>();
    // The gift is set before the view gets the model, because the view reads it when a box is
    // opened.
    _model->Reward = GenerateReward();
    Target->EventOnClaimClick.Add(this, &DailyNewRewardWindowController::OnClaimClick);
    Target->Model(_model);
}

void DailyNewRewardWindowController::UnSubscribe() {
    WindowModuleController::UnSubscribe();
    Target->EventOnClaimClick.RemoveAll(this);
}

RewardItemData DailyNewRewardWindowController::GenerateReward() {
    // The random amounts are all drawn on each call, and one row is then picked; with five rows
    // the index runs from 0 to 4.
    const RewardItemData candidates[] = {{kCoinCurrencyId, Random::Between(50, 99)},
                                         {kEnergyCurrencyId, 1},
                                         {kBombCurrencyId, Random::Between(1, 4)},
                                         {kHintCurrencyId, Random::Between(1, 4)},
                                         {kFinishColorCurrencyId, Random::Between(1, 4)}};
    return candidates[Random::Between(0, std::ssize(candidates) - 1)];
}

void DailyNewRewardWindowController::OnClaimClick(bool forAds) {
    // A copy travels with the callback, so the claim does not depend on the model once the video
    // ends.
    const RewardItemData gift = _model->Reward;
    if (forAds) {
        ServiceLocator::Instance()->ShowRewardedAd(
            [this, gift] { Claim(gift.Type, gift.Amount * Managers::kVideoFactor); }, [this] { OfferClaimAgain(); });
    } else {
        Claim(gift.Type, gift.Amount);
    }
}

void DailyNewRewardWindowController::Claim(const std::string& code, int amount) {
    // code and amount are captured by value, since the references may be gone when the answer
    // comes. The profile gets the same amount that the server was asked for.
    _serverRequestManager.CallExecuteCloudFunction(
        CloudScriptFunction::ClaimDailyNewRewardHandler,
        [this, code, amount](const Backend::Result&) {
            // The profile changes first, so that the lobby finds the gift in it.
            UpdateProfile(code, amount);
            LeaveForLobby();
        },
        DailyRewardClaimData{code, amount}, [this](const Backend::Error& error) { OnClaimFailed(error); });
}

void DailyNewRewardWindowController::OnClaimFailed(const Backend::Error& error) {
    // A refusal ends the attempt, so the same claim is not offered again.
    if (error.HttpStatus == Backend::Status::kRefused) {
        // The gift may have been granted to an earlier claim whose answer was lost.
        _serverRequestManager.GetUserInventory();
        NotificationPanel::ShowToast(Localization::Translate("daily_refused"));
        LeaveForLobby();
    } else {
        NotificationPanel::ShowToast(Localization::Translate("progress_claim_failed"));
        OfferClaimAgain();
    }
}

void DailyNewRewardWindowController::OfferClaimAgain() {
    if (Target) {
        Target->OfferClaim();
    }
}

void DailyNewRewardWindowController::UpdateProfile(const std::string& code, int amount) {
    // Nobody is told: the lobby reads the profile when it opens.
    _dataHolderManager.GetData<PlayerProfile>()->AddCurrency(code, amount);
}

void DailyNewRewardWindowController::LeaveForLobby() {
    // The flow moves on even when the view is gone; only closing needs the window.
    _stateMachine.UpdateStateFrom(States::StateType::DailyRewardState);
    if (Target) {
        _windowManager.CloseWindowById(Id);
    }
}

} // namespace Game::Windows::DailyNewRewardWindow
