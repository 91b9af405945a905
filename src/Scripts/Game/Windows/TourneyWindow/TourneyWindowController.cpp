/*
 * Splits a ranking into podium and list, adds the player's own entry and the rewards table, and
 * hands it all to the view as one model. While subscribed, it also forwards the time left from the
 * tourney manager straight to the view, so a tick of the countdown does not rebuild the standings.
 */
#include "Scripts/Game/Managers/TourneyManager.h"
#include "Scripts/Game/Windows/Ranking/RankingController.h"
#include "Scripts/Game/Windows/TourneyWindow/TourneyWindowView.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

using namespace Game::Managers;
using namespace Game::ServerSettings;
using Varnholt::DataHolder::DataHolderManager;
using Varnholt::DIContainer::Service;

namespace Game::Windows::TourneyWindow {

constexpr std::size_t kPodiumSize = 3;

/// The standings of the running tourney. TourneyManager closes the window when the countdown ends.
class TourneyWindowController : public RankingController<TourneyWindowView> {
public:
    TourneyWindowController() : RankingController(WindowId::TourneyWindow, kTourneyStatistic) {}

    void Subscribe(Varnholt::MVC::ModuleComponent& view) override {
        RankingController::Subscribe(view);
        _tourneyManager.EventOnSecondUpdated.Add(this, &TourneyWindowController::OnSecondUpdated);
    }

    void UnSubscribe() override {
        RankingController::UnSubscribe();
        _tourneyManager.EventOnSecondUpdated.RemoveAll(this);
    }

private:
    void SetModel(const Ranking& ranking) override {
        const auto model = std::make_shared<TourneyWindowModel>();
        // Relies on the entries being in ranking order, since only their sequence decides who is
        // on the podium. Of five entries, the first three go to Winners and the other two to
        // Leaderboard; with two entries the list stays empty.
        for (const auto& entry : ranking.Entries) {
            (model->Winners.size() < kPodiumSize ? model->Winners : model->Leaderboard).push_back(entry);
        }
        model->PlayerLeaderboardEntry = ranking.PlayerEntry;
        model->Rewards = *_dataHolderManager.GetData<TourneyRewardsDictionary>();
        Target->Model(model);
    }

    void OnSecondUpdated(Engine::TimeSpan left) { Target->UpdateTimer(left); }

    TourneyManager& _tourneyManager = Service<TourneyManager>();
    DataHolderManager& _dataHolderManager = Service<DataHolderManager>();
};

static const bool kRegistered = Varnholt::MVC::RegisterController<TourneyWindowController>();

} // namespace Game::Windows::TourneyWindow
