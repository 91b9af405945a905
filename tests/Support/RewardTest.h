#pragma once

#include "Engine/Widgets/Text.h"
#include "Support/GameTest.h"

namespace Support {

/// The game, for tests that compare what a screen promises with what the profile and the backend end up holding.
class RewardTest : public GameTest {
public:
    /// By currency code.
    using Balances = std::map<std::string, int>;

    static Balances ProfileBalances() {
        const auto& profile = Profile();
        return {{"CN", profile.CoinsAmount},
                {"EN", profile.EnergyAmount},
                {"BM", profile.BombsAmount},
                {"HN", profile.HintAmount},
                {"FC", profile.FinishColorAmount}};
    }

    Balances BackendBalances() {
        Balances balances = ProfileBalances();
        for (auto& [code, balance] : balances) {
            balance = Server.Player().Balance(code);
        }
        return balances;
    }

    /// The 3 of the "x3" on a reward card, or 0 when the card is not shown.
    int AmountIn(const std::string& card) const {
        const Engine::Text label(Find(card + "/amount"));
        return label ? std::stoi(label.GetText().substr(1)) : 0;
    }
};

} // namespace Support
