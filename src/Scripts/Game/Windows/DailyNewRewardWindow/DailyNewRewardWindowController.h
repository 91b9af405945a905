/*
 * Declares the claim flow between the gift window and the backend. OnClaimClick leads to Claim,
 * whose answer ends either in LeaveForLobby or, through OfferClaimAgain, back at the buttons.
 */
#pragma once

#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/Windows/DailyNewRewardWindow/DailyNewRewardWindowView.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

namespace Game::Windows::DailyNewRewardWindow {

/// Draws today's gift, claims it, and leads on to the lobby.
class DailyNewRewardWindowController
    : public Varnholt::MVC::WindowModuleController<DailyNewRewardWindowView, WindowId> {
public:
    DailyNewRewardWindowController();

    void Subscribe(Varnholt::MVC::ModuleComponent& view) override;
    void UnSubscribe() override;

    // Needs no window. Each call is a fresh draw, so the result has to be kept.
    static ServerSettings::RewardItemData GenerateReward();

private:
    void OnClaimClick(bool forAds);
    void Claim(const std::string& code, int amount);
    void OnClaimFailed(const Backend::Error& error);
    void OfferClaimAgain();
    void UpdateProfile(const std::string& code, int amount);
    void LeaveForLobby();

    // These four references are borrowed from the service container, not owned.
    Managers::WindowManager& _windowManager;
    Managers::ServerRequestManager& _serverRequestManager;
    Managers::StateMachineManager& _stateMachine;
    Varnholt::DataHolder::DataHolderManager& _dataHolderManager;
    // Made anew by each Subscribe, so a gift lasts for one opening.
    std::shared_ptr<DailyNewRewardWindowModel> _model;
};

} // namespace Game::Windows::DailyNewRewardWindow
