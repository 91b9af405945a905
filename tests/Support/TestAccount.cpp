/*
 * Lets a test read and change one player's account straight at the backend, without the running
 * game. Every operation in JSON passes through Call, which adds the session token and signs in
 * again if the backend no longer accepts it. What a client could not ask for, such as a balance or
 * a level, is written with SQL through the backend's Database. Both paths share _token and
 * _deviceId: the device id finds the account again, so a new session still belongs to the same
 * player.
 */
#include "Support/TestAccount.h"

#include "Backend/Service/Database.h"
#include "Support/TestBackend.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace Support {

namespace {

// Turns the public id that PlayerId() returns into the row id the other tables refer to. It holds
// one placeholder, so PlayerId() must stand in the argument list exactly where this text stands in
// the statement.
const std::string kPlayerRow = "(SELECT id FROM players WHERE public_id = ?)";

std::string BodyOf(const Backend::Response& response) {
    if (response.Status != Backend::Status::kOk) {
        throw std::runtime_error("The backend refused a call of the test: " + response.Body);
    }
    return response.Body;
}

} // namespace

TestAccount::TestAccount(TestBackend& backend, std::string deviceId)
    : _backend(backend), _deviceId(std::move(deviceId)) {
    SignIn();
}

void TestAccount::SignIn() {
    const json request{{"DeviceId", _deviceId}, {"CreateAccount", true}};
    _token = json::parse(BodyOf(_backend.Handle("Login", "", request.dump()))).at("SessionToken");
}

std::string TestAccount::Call(const std::string& operation, const std::string& body) {
    Backend::Response response = _backend.Handle(operation, _token, body);
    // A second refusal is not retried: it reaches BodyOf and throws.
    if (response.Status == Backend::Status::kUnauthorized) {
        // The test has moved the clock past the session's end.
        SignIn();
        response = _backend.Handle(operation, _token, body);
    }
    return BodyOf(response);
}

std::string TestAccount::PlayerId() {
    return json::parse(Call("GetAccountInfo")).at("PlayerId");
}

std::string TestAccount::DisplayName() {
    return json::parse(Call("GetAccountInfo")).at("DisplayName");
}

std::string TestAccount::Avatar() {
    return json::parse(Call("GetAccountInfo")).at("Avatar");
}

int TestAccount::Balance(const std::string& currency) {
    // A currency the backend does not list makes at() throw instead of passing for a balance of 0.
    return json::parse(Call("GetInventory")).at("Currencies").at(currency);
}

int TestAccount::Statistic(const std::string& name) {
    return json::parse(Call("GetStatistics")).at("Statistics").at(name);
}

std::string TestAccount::UserData(const std::string& key) {
    return json::parse(Call("GetUserData")).at("Data").value(key, "");
}

void TestAccount::SetName(const std::string& name, int avatar) {
    Call("UpdateDisplayName", json{{"DisplayName", name}}.dump());
    Call("UpdateAvatar", json{{"Avatar", std::to_string(avatar)}}.dump());
}

void TestAccount::SetBalance(const std::string& currency, int amount) {
    _backend.Database().Run("UPDATE balances SET amount = ? WHERE currency = ? AND player = " + kPlayerRow,
                            {amount, currency, PlayerId()});
}

void TestAccount::SetLevel(int level, int experience) {
    // With rewarded_level equal to level, no reward is left between the two.
    _backend.Database().Run("UPDATE players SET level = ?, rewarded_level = ?, experience = ? WHERE public_id = ?",
                            {level, level, experience, PlayerId()});
}

void TestAccount::SetUserData(const std::string& key, const std::string& text) {
    _backend.Database().Run("INSERT OR REPLACE INTO user_data (player, name, content) VALUES (" + kPlayerRow +
                                ", ?, ?)",
                            {PlayerId(), key, text});
}

void TestAccount::CompletePatterns(int count) {
    for (int completed = 0; completed < count; ++completed) {
        Call("ExecuteFunction", R"({"Name": "PatternCompleteHandler"})");
    }
}

void TestAccount::AwardTourneyPlace(int place) {
    _backend.Database().Run("INSERT INTO prizes (player, week, place) VALUES (" + kPlayerRow + ", 0, ?)",
                            {PlayerId(), place});
}

void TestAccount::SkipDailyGift() {
    Call("ExecuteFunction", R"({"Name": "CheckDailyNewRewardHandler"})");
    // The handler called before has brought this flag up to date. Without a waiting gift there is
    // nothing to claim.
    if (UserData("IsRewardAvailable") == "True") {
        const int hints = Balance("HN");
        Call("ExecuteFunction",
             R"({"Name": "ClaimDailyNewRewardHandler", "Parameter": {"currencyType": "HN", "currencyAmount": 1}})");
        // Claiming adds to HN, so the amount read before the claim is put back.
        SetBalance("HN", hints);
    }
}

} // namespace Support
