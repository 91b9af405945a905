#pragma once

#include "Engine/Clock.h"
#include "Engine/Event.h"
#include "Scripts/Game/Managers/Rankings.h"
#include "Varnholt/DIContainer/Roles.h"

namespace Game::Managers {

class TimerManager;
class WindowManager;

/// Knows whether a tourney is running, counts down to its end, and then finds out whether the player has won a prize.
class TourneyManager : public Varnholt::DIContainer::IDisposable, public Engine::Trackable {
public:
    TourneyManager();

    /// Once a second while the tourney runs, with the time left until the backend resets it. The first at or below zero
    /// is the last: the tourney is then over, and the winner check follows a minute later.
    Engine::Event<Engine::TimeSpan> EventOnSecondUpdated;

    /// Starts the set-up and returns at once.
    void Init();
    void Dispose() override;

    /// Opens the tourney window, or says in a toast that the tourney is being prepared.
    void TryToShowTourneyWindow();

    // For both at once, see ReadRanking.
    LeaderboardRead GetLeaderboard() const;
    LeaderboardRead GetLeaderboardAroundPlayer() const;

private:
    Engine::Task<> StartCountdown();
    Engine::Task<bool> SetupLeaderboard();
    void OnSecondUpdated(Engine::DateTime now);
    Engine::Task<> CheckTourneyWinners();

    TimerManager& _timerManager;
    WindowManager& _windowManager;
    Engine::DateTime _tourneyResetDate;
    bool _initialized = false;
    bool _tourneyAvailable = false;
    /// The tourney has ended at its reset, and the winner check waits for the margin to pass.
    bool _awaitingWinners = false;
};

} // namespace Game::Managers
