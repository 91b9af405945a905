/*
 * Links the reward panel to ProgressRewardManager. On opening, a set of rewards is chosen from the
 * progress percentage and stored in the model. A claim click sends that set to the manager; its
 * claimed event closes the panel, while a refusal or its failed event makes the view offer the
 * claim again.
 */
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardPanelData.h"
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardPanelView.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Game::Managers;
using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;

namespace Game::Windows::ProgressRewardPanel {

/// Offers the rewards of a milestone. ProgressRewardManager claims them and adds them to the profile.
class ProgressRewardPanelController
    : public WindowModuleController<ProgressRewardPanelView, ProgressRewardPanelData, WindowId> {
public:
    ProgressRewardPanelController() : WindowModuleController(WindowId::ProgressRewardPanel) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        _model = std::make_shared<ProgressRewardPanelModel>();
        SetModel();
        Target->EventOnClaimClick.Add(this, &ProgressRewardPanelController::OnClaimClick);
        // These handlers sit on a shared service, so UnSubscribe has to remove them or they could
        // run after the panel is gone.
        _progressRewardManager.EventOnRewardClaimed.Add(this, &ProgressRewardPanelController::OnRewardClaimed);
        _progressRewardManager.EventOnClaimFailed.Add(this, [this] { Target->OfferClaim(); });
        Target->Model(_model);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->EventOnClaimClick.RemoveAll(this);
        _progressRewardManager.EventOnRewardClaimed.RemoveAll(this);
        _progressRewardManager.EventOnClaimFailed.RemoveAll(this);
    }

private:
    void SetModel() {
        _model->ProgressPercent = Data()->ProgressPercent;
        // The set is drawn once and kept, so a repeated claim asks for the same rewards the view
        // was given.
        _model->Rewards = ProgressRewardManager::GetRandomCurrencyId(
            ProgressRewardManager::GetRewardsAmount(_model->ProgressPercent));
    }

    void OnClaimClick(bool forAds, int percent) {
        // A false result brings the offer back at once; a later failure comes through
        // EventOnClaimFailed instead.
        if (!_progressRewardManager.OnClaimClick(_model->Rewards, forAds, percent)) {
            Target->OfferClaim();
        }
    }

    void OnRewardClaimed(const RewardSet&, bool) { _windowManager.ClosePanelById(Id); }

    WindowManager& _windowManager = Service<WindowManager>();
    ProgressRewardManager& _progressRewardManager = Service<ProgressRewardManager>();
    std::shared_ptr<ProgressRewardPanelModel> _model;
};

static const bool kRegistered = RegisterController<ProgressRewardPanelController>();

} // namespace Game::Windows::ProgressRewardPanel
