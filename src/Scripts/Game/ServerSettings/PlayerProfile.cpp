/*
 * Changes the player's currency amounts by currency code. Both methods walk one table that ties
 * each code to its field, so a currency added to the table is covered by both.
 */
#include "Scripts/Game/ServerSettings/PlayerProfile.h"

#include "Scripts/Game/Constants/AppConstants.h"

#include <algorithm>
#include <limits>

using namespace Game::Constants::AppConstants;

namespace Game::ServerSettings {

namespace {

constexpr std::pair<const char*, int PlayerProfile::*> kCurrencies[] = {
    {kCoinCurrencyId, &PlayerProfile::CoinsAmount},    {kBombCurrencyId, &PlayerProfile::BombsAmount},
    {kHintCurrencyId, &PlayerProfile::HintAmount},     {kFinishColorCurrencyId, &PlayerProfile::FinishColorAmount},
    {kEnergyCurrencyId, &PlayerProfile::EnergyAmount},
};

} // namespace

void PlayerProfile::AddCurrency(std::string_view code, int amount) {
    for (const auto& [currency, field] : kCurrencies) {
        if (currency == code) {
            // Added in 64 bits, because two ints can overflow an int. With 5 coins, an amount of
            // -8 gives -3, which is stored as 0.
            const std::int64_t sum = std::int64_t{this->*field} + amount;
            this->*field = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
        }
    }
}

void PlayerProfile::SetCurrencies(const std::map<std::string, int>& amounts) {
    for (const auto& [currency, field] : kCurrencies) {
        const auto amount = amounts.find(currency);
        // A given amount is stored as it is, without the limits that AddCurrency applies.
        this->*field = amount == amounts.end() ? 0 : amount->second;
    }
}

} // namespace Game::ServerSettings
