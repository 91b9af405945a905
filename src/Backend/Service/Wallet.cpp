/*
 * Keeps one balance row for each player and currency, and changes it by a signed amount. The new
 * balance is checked before it is written, so a refused change leaves the row as it was.
 */
#include "Backend/Service/Wallet.h"

#include "Backend/Service/CallError.h"

#include <fmt/core.h>

#include <limits>

namespace Backend {

void Wallet::Open() {
    for (const Money& money : Amounts::kNewAccount) {
        _database.Run("INSERT INTO balances (player, currency, amount) VALUES (?, ?, ?)",
                      {_player, money.Currency, money.Amount});
    }
}

std::map<std::string, std::int64_t> Wallet::Balances() const {
    std::map<std::string, std::int64_t> balances;
    for (const Row& row : _database.Run("SELECT currency, amount FROM balances WHERE player = ?", {_player})) {
        balances.emplace(row.Text(0), row.Integer(1));
    }
    return balances;
}

void Wallet::Grant(Money money) {
    // Charge passes a negative amount: charging 60 from a balance of 50 gives -10, which is
    // refused.
    const std::int64_t balance =
        money.Amount +
        _database.Integer("SELECT amount FROM balances WHERE player = ? AND currency = ?", {_player, money.Currency});
    if (balance < 0) {
        Refuse(fmt::format("not enough {}", money.Currency));
    }
    if (balance > std::numeric_limits<std::int32_t>::max()) {
        Refuse(fmt::format("no room for more {}", money.Currency));
    }
    // An UPDATE adds no row, so Open must have created this currency for the player first.
    _database.Run("UPDATE balances SET amount = ? WHERE player = ? AND currency = ?",
                  {balance, _player, money.Currency});
}

} // namespace Backend
