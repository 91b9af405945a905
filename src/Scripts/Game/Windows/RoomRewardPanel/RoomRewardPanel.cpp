/*
 * Takes a claim from one of two buttons to ProgressRewardManager and follows what becomes of it.
 * The view reduces both buttons to one event with a flag, and the controller adds the reward and
 * the progress. If the manager takes the claim, the buttons wait; its failure event offers them
 * again, and its success event closes the panel.
 */
#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Common/ClaimButtons.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/ProgressRewardManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Room/RoomComponent.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Game::Managers;
using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;

/// Offers the coins for a finished room, and stays until they are paid.
namespace Game::Windows::RoomRewardPanel {

static constexpr int kRewardCoins = 100;
// Goes with the claim as its progress, since this panel pays for a room that is finished.
static constexpr int kFullProgress = 100;

class RoomRewardPanelView : public ModuleComponent {
public:
    /// With true for the claim that a video doubles.
    Event<bool> EventOnClaim;

    void ShowClaimUnderWay() const { _claimButtons.Wait(); }
    void OfferClaim() const { _claimButtons.Offer(); }

private:
    void Bind(Fields& fields) override {
        fields.Get("claimButtons", _claimButtons);
        fields.Get("claim", _claim);
        fields.Get("claimAds", _claimAds);
    }

    // Adding on enable and removing on disable go in pairs. Without the removal, a view shown a
    // second time would raise the event twice for one click.
    void OnEnable() override {
        _claim.OnClick().Add(this, &RoomRewardPanelView::OnClaim);
        _claimAds.OnClick().Add(this, &RoomRewardPanelView::OnClaimAds);
    }

    void OnDisable() override {
        _claim.OnClick().RemoveAll(this);
        _claimAds.OnClick().RemoveAll(this);
    }

    void OnClaim() { EventOnClaim(false); }
    void OnClaimAds() { EventOnClaim(true); }

    Common::ClaimButtons _claimButtons;
    Button _claim;
    Button _claimAds;
};

class RoomRewardPanelController : public WindowModuleController<RoomRewardPanelView, WindowId> {
public:
    RoomRewardPanelController() : WindowModuleController(WindowId::RoomRewardPanel) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        Target->EventOnClaim.Add(this, &RoomRewardPanelController::OnClaimClick);
        _progressRewardManager.EventOnRewardClaimed.Add(this, &RoomRewardPanelController::OnRewardClaimed);
        // The lambda is added under this controller as its owner, so RemoveAll(this) takes it away
        // as well.
        _progressRewardManager.EventOnClaimFailed.Add(this, [this] { Target->OfferClaim(); });
        // An earlier claim may have left the buttons waiting, because success closes the panel
        // without offering them again.
        Target->OfferClaim();
    }

    // The manager is a shared service, so its events have to be released here. Otherwise a claim
    // made elsewhere would call a controller whose panel is closed.
    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        _progressRewardManager.EventOnRewardClaimed.RemoveAll(this);
        _progressRewardManager.EventOnClaimFailed.RemoveAll(this);
    }

private:
    void OnClaimClick(bool forAds) {
        // The backend refuses the claim for as long as it has not heard that the room is finished.
        ServiceLocator::Instance()->RoomComponent->SaveAgainIfFailed();

        // The set holds 100 coins for either button; the choice of a video travels only in forAds.
        const RewardSet reward{{Constants::AppConstants::kCoinCurrencyId, kRewardCoins}};
        // When the manager returns false the buttons are left alone, as there is no claim under
        // way whose outcome would end the waiting.
        if (_progressRewardManager.OnClaimClick(reward, forAds, kFullProgress)) {
            Target->ShowClaimUnderWay();
        }
    }

    // Neither argument is read: any reward that the manager reports as claimed closes the panel.
    void OnRewardClaimed(const RewardSet&, bool) { _windowManager.ClosePanelById(Id); }

    WindowManager& _windowManager = Service<WindowManager>();
    ProgressRewardManager& _progressRewardManager = Service<ProgressRewardManager>();
};

// The && registers the controller only if the view's registration returned true.
static const bool kRegistered =
    RegisterComponent<RoomRewardPanelView>("RoomRewardPanelView") && RegisterController<RoomRewardPanelController>();

} // namespace Game::Windows::RoomRewardPanel
