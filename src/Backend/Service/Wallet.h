#pragma once

#include "Backend/Service/Amounts.h"
#include "Backend/Service/Database.h"

#include <map>

namespace Backend {

/// One player's currencies. A change that would take a balance below zero or past 32 bits refuses the call.
class Wallet {
public:
    Wallet(Database& database, std::int64_t player) : _database(database), _player(player) {}

    /// Gives a new account what it starts with.
    void Open();

    std::map<std::string, std::int64_t> Balances() const;
    void Grant(Money money);
    void Charge(Money money) { Grant({money.Currency, -money.Amount}); }

private:
    Database& _database;
    std::int64_t _player;
};

} // namespace Backend
