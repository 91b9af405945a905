/*
 * Ties devices to players and tokens to sessions. Login finds or creates the player for a device,
 * clears out what has expired and returns a new token; Authenticate later turns that token back
 * into the player. The tables hold only hashes of the device id and the token, so a lookup hashes
 * what the client sent and compares. A player number of 0 stands for no match throughout.
 */
#include "Backend/Service/Sessions.h"

#include "Backend/Service/Calendar.h"
#include "Backend/Service/CallError.h"
#include "Backend/Service/UserData.h"
#include "Backend/Service/Wallet.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <fmt/core.h>

namespace Backend::Sessions {
namespace {

// Counted from the login; Authenticate does not extend it.
constexpr std::int64_t kSessionLifetime = 30 * Calendar::kDay;
constexpr std::int64_t kEventLifetime = 30 * Calendar::kDay;

/// Both secrets are long and random, so a plain hash needs neither salt nor stretching.
std::string Hash(const std::string& secret) {
    return QCryptographicHash::hash(QByteArrayView(secret), QCryptographicHash::Sha256).toHex().toStdString();
}

std::string RandomHex(int bits) {
    std::string hex;
    // Each round adds 64 bits as 16 digits, so 256 bits give 64 digits and an uneven number is
    // rounded up. The zero padding keeps the length fixed.
    for (; bits > 0; bits -= 64) {
        hex += fmt::format("{:016X}", QRandomGenerator::system()->generate64());
    }
    return hex;
}

std::int64_t FindPlayer(Database& database, const std::string& deviceHash) {
    return database.Integer("SELECT id FROM players WHERE device_hash = ?" + database.ForUpdate(), {deviceHash});
}

std::int64_t CreatePlayer(Database& database, const std::string& deviceHash) {
    // DO NOTHING returns no row if the device hash is already there, which arrives here as 0. In
    // that case the wallet and user data are not opened again.
    const std::int64_t player = database.Integer(
        "INSERT INTO players (public_id, device_hash) VALUES (?, ?) ON CONFLICT (device_hash) DO NOTHING RETURNING id",
        {RandomHex(64), deviceHash});
    if (player == 0) {
        // Another connection has just created it.
        return FindPlayer(database, deviceHash);
    }
    Wallet(database, player).Open();
    UserData(database, player).Open();
    return player;
}

} // namespace

std::string Login(Database& database, const Arguments& request, std::int64_t now) {
    const std::string deviceHash = Hash(request.Text("DeviceId", 16, 128));
    const bool mayCreate = request.Flag("CreateAccount");
    // These details are optional, but their columns are NOT NULL, so a missing one is stored as
    // empty text.
    const auto detail = [&](const char* name) { return request.Has(name) ? request.Text(name, 0, 256) : ""; };

    std::int64_t player = FindPlayer(database, deviceHash);
    if (player == 0) {
        if (!mayCreate) {
            Refuse("this device has no account");
        }
        player = CreatePlayer(database, deviceHash);
    }

    // `expires <= now` is the exact opposite of the test in Authenticate, so no usable session is
    // deleted. Earlier sessions that still run stay valid beside the new one.
    database.Run("DELETE FROM sessions WHERE player = ? AND expires <= ?", {player, now});
    database.Run("DELETE FROM events WHERE player = ? AND happened <= ?", {player, now - kEventLifetime});

    const std::string token = RandomHex(256);
    database.Run("INSERT INTO sessions (token_hash, player, expires, title_id, device_model, operating_system) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {Hash(token), player, now + kSessionLifetime, detail("TitleId"), detail("DeviceModel"),
                  detail("OperatingSystem")});
    return token;
}

std::int64_t Authenticate(Database& database, const std::string& token, std::int64_t now) {
    // The outer query reads players so that what ForUpdate appends applies to the player's row and
    // not the session's. An unknown token and an expired one both give 0 and the same error.
    const std::int64_t player = database.Integer(
        "SELECT id FROM players WHERE id = (SELECT player FROM sessions WHERE token_hash = ? AND expires > ?)" +
            database.ForUpdate(),
        {Hash(token), now});
    if (player == 0) {
        throw CallError(Status::kUnauthorized, "no valid session token");
    }
    return player;
}

} // namespace Backend::Sessions
