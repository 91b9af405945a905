#pragma once

#include "Scripts/Game/Windows/LobbyNewWindow/Start/PatternStarter.h"

/// What the mystery window and the books window share: their patterns cost coins, once.
namespace Game::Windows::PaidPatterns {

bool IsOwned(int patternId);

/// Answers a tap on a pattern. Keep it in a controller, as the starter inside it asks.
class PatternSeller {
public:
    static constexpr int kPrice = 100;

    /// For MysteryWindow or BooksWindow.
    explicit PatternSeller(WindowId window);

    /// Buys the pattern unless it is owned, and starts it. A player who is short of coins is sent to the shop instead.
    /// Does nothing while another start is under way.
    void BuyAndStart(int patternId);

private:
    /// False when the player cannot afford it.
    bool TryBuy(int patternId) const;

    const WindowId _window;
    LobbyWingowNew::PatternStarter _starter;
};

} // namespace Game::Windows::PaidPatterns
