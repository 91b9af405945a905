/*
 * Runs the tourney's life cycle on the ticks of TimerManager. Init starts a task that reads the
 * leaderboard and, if that succeeds, subscribes to the ticks. Each tick compares the reset date
 * with the backend's time, closes the tourney at the reset and later starts the winner check. That
 * check reads the leaderboard again, which sets the next reset date, and the subscription still in
 * place then counts down to it.
 */
#include "Scripts/Game/Managers/TourneyManager.h"

#include "Engine/Scenes.h"
#include "Scripts/Game/Commands/AwaitedCall.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/TimerManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

using namespace Engine;
using namespace Game::ServerSettings;
using Game::Windows::WindowId;
using Varnholt::DataHolder::DataHolderManager;
using Varnholt::DIContainer::Service;

namespace Game::Managers {

namespace {

// With 4 entries on the leaderboard the player gets the toast; with 5 and a known reset time the
// window opens.
constexpr std::size_t kFewestPlayers = 5;
/// Keeps the winner check from asking before the backend has reset, should the two clocks differ a little.
constexpr std::chrono::minutes kResetMargin{1};

} // namespace

TourneyManager::TourneyManager() : _timerManager(Service<TimerManager>()), _windowManager(Service<WindowManager>()) {}

void TourneyManager::Init() {
    if (Service<DataHolderManager>().GetData<GeneralGameSettings>()->TourneyAvailable) {
        Scenes::Run(StartCountdown());
    }
}

void TourneyManager::Dispose() {
    // The flag is set only once the tick handler has been added, so a set-up that was skipped or
    // failed leaves nothing to remove.
    if (_initialized) {
        _timerManager.OnSecondUpdated.Remove(this, &TourneyManager::OnSecondUpdated);
    }
}

void TourneyManager::TryToShowTourneyWindow() {
    if (_tourneyAvailable) {
        _windowManager.OpenWindow(WindowId::TourneyWindow);
    } else {
        Windows::NotificationPanel::ShowToast(ScriptLocalization::tourney_prepare());
    }
}

LeaderboardRead TourneyManager::GetLeaderboard() const {
    return ReadLeaderboard(kTourneyStatistic);
}

LeaderboardRead TourneyManager::GetLeaderboardAroundPlayer() const {
    return ReadLeaderboardAroundPlayer(kTourneyStatistic);
}

Task<> TourneyManager::StartCountdown() {
    if (co_await SetupLeaderboard()) {
        _timerManager.OnSecondUpdated.Add(this, &TourneyManager::OnSecondUpdated);
        _initialized = true;
    }
}

/// Says whether the leaderboard could be read.
Task<bool> TourneyManager::SetupLeaderboard() {
    const auto leaderboard = co_await GetLeaderboard();
    if (!leaderboard) {
        co_return false;
    }
    // A leaderboard without a reset time has no end to count down to, so it counts as unavailable
    // however many players it lists.
    _tourneyAvailable = leaderboard->Entries.size() >= kFewestPlayers && leaderboard->NextReset;
    if (leaderboard->NextReset) {
        _tourneyResetDate = DateTime(std::chrono::seconds(*leaderboard->NextReset));
    }
    co_return true;
}

// For a reset at 12:00:00, the tick at 12:00:00 has 0 left: it raises the last event, ends the
// tourney and closes the window. The winner check waits until 12:01:00, when -60 seconds plus the
// margin of 60 reaches zero.
void TourneyManager::OnSecondUpdated(DateTime now) {
    const TimeSpan left = _tourneyResetDate - now;
    if (_tourneyAvailable) {
        EventOnSecondUpdated(left);
        if (left <= TimeSpan::zero()) {
            _tourneyAvailable = false;
            _awaitingWinners = true;
            _windowManager.CloseWindowById(WindowId::TourneyWindow);
        }
    }
    if (_awaitingWinners && left + kResetMargin <= TimeSpan::zero()) {
        // Cleared before the task starts, or the next tick would start a second check while this
        // one still waits for its answer.
        _awaitingWinners = false;
        Scenes::Run(CheckTourneyWinners());
    }
}

Task<> TourneyManager::CheckTourneyWinners() {
    const Commands::AwaitedCall<Backend::GetStatisticsResult> call;
    Backend::Client::Current().GetStatistics(call.OnSuccess, call.OnFailure);
    auto result = co_await call.Answer;
    if (!result) {
        co_return;
    }
    // Only a place above 0 is written, so an answer without a prize leaves the place already in
    // the profile untouched.
    if (const int place = result->Statistics[kHaveTourneyRewardsStatistic]; place > 0) {
        Service<DataHolderManager>().GetData<PlayerProfile>()->HaveTourneyRewards = place;
    }

    // Without the leaderboard the countdown stops, but the currencies are refreshed all the same.
    co_await SetupLeaderboard();
    Service<ServerRequestManager>().GetUserInventory();
}

} // namespace Game::Managers
