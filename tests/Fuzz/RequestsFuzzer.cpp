/*
 * Plays short scripts of requests against the backend's operations and checks that none ends in an
 * internal error, an unexpected exception or a negative balance. One Server lives for the whole
 * process, with a player signed in once. Each input runs inside a transaction that is rolled back
 * at the end, so inputs do not influence each other.
 */
#include "Backend/Service/CallError.h"
#include "Backend/Service/ContentFolder.h"
#include "Backend/Service/Database.h"
#include "Backend/Service/Operations.h"
#include "Backend/Service/Schema.h"
#include "Fuzz/Fuzzer.h"

#include <nlohmann/json.hpp>

using namespace Backend;

namespace {

constexpr std::int64_t kNow = 1'741'780'800;
// Further lines of an input are ignored, which bounds the time that one input can take.
constexpr int kMostRequests = 4;
const std::string kLogin = R"({"DeviceId":"0123456789abcdef","CreateAccount":true,"DeviceModel":"m"})";

/// The backend's operations for one signed-in player. Service is left out because it commits, and an input must not
/// depend on those before it.
class Server {
public:
    // The schema has to exist before the login can create the account. Both happen before Play
    // opens its first transaction, so no rollback takes away the account or the session behind the
    // token.
    Server() {
        MigrateSchema(_database);
        const Request login{.Path = "/v1/Login", .Body = kLogin};
        _token = nlohmann::json::parse(RunOperation(_database, _content, login, kNow)).at("SessionToken");
    }

    /// A line is a path to get, or a path, a space and a body to post.
    void Play(std::string_view lines) {
        _database.Begin();
        for (int count = 0; count < kMostRequests && !lines.empty(); ++count) {
            const std::string line = Fuzz::TakeUntil('\n', lines);
            std::string_view body = line;
            // Splits the line in place: "/v1/GetTime {}" gives the path "/v1/GetTime" and leaves
            // "{}" as the body. A line without a space, or with nothing after it, leaves the body
            // empty and is served as content.
            const std::string path = Fuzz::TakeUntil(' ', body);
            if (body.empty()) {
                Fuzz::Require(_content.Serve(path).Status != Status::kInternalError);
            } else {
                // The token goes with every post, even a login, so the inputs need not contain it.
                Post({.Path = path, .SessionToken = _token, .Body = std::string(body)});
            }
        }
        // Has to be asked before the rollback, which discards the balances that the requests
        // changed.
        Fuzz::Require(_database.Integer("SELECT MIN(amount) FROM balances") >= 0);
        _database.Run("ROLLBACK");
    }

private:
    /// Any other exception would fail every request that shares the transaction, whoever sent it.
    void Post(const Request& request) {
        // A CallError is an ordinary refusal, and the script goes on with its next line. Anything
        // else escapes through Play and ends the run as a finding.
        try {
            RunOperation(_database, _content, request, kNow);
        } catch (const CallError& error) {
            // The message may repeat parts of the request, so the response built from it must
            // still be valid JSON.
            Fuzz::Require(nlohmann::json::accept(ErrorResponse(error.Status, error.what()).Body));
        }
    }

    const ContentFolder _content{STITCHERY_BACKEND_CONTENT};
    Database _database{Fuzz::TemporaryFile("backend.sqlite")};
    std::string _token;
};

// Builds one line of a script. The line break at its end lets calls be joined with +, and the
// parameter is inserted as it is, so it must already be JSON: a string would need its own quotes.
std::string Function(const std::string& name, const std::string& parameter = "null") {
    return R"(/v1/ExecuteFunction {"Name":")" + name + R"(","RecordEvent":true,"Parameter":)" + parameter + "}\n";
}

} // namespace

std::vector<std::string> Fuzz::Seeds() {
    return {
        "/images/7.png\n/privacy-policy\n/terms-of-service",
        "/v1/Login " + kLogin,
        "/v1/GetAccountInfo {}\n/v1/GetTime {}\n/v1/GetTitleData {}",
        "/v1/GetUserData {}\n/v1/GetStatistics {}\n/v1/GetInventory {}",
        R"(/v1/UpdateUserData {"Data":{"patterns_owned":"{}","rooms_data":"{\"Rooms\":[{\"RoomId\":0,\"Completed\":true}]}"}})"
        "\n" +
            Function("ClaimProgressRewardsHandler", R"({"ForAds":false,"rewards":[{"Type":"CN","Amount":100}]})"),
        R"(/v1/UpdateDisplayName {"DisplayName":"Нить \ud83e\uddf6"})",
        R"(/v1/UpdateAvatar {"Avatar":"3"})",
        Function("PatternCompleteHandler") +
            R"(/v1/GetLeaderboard {"Statistic":"PatternsCompleted","Start":0,"Count":21})",
        R"(/v1/GetLeaderboardAroundPlayer {"Statistic":"PatternsCompletedTourney","Count":1})",
        Function("PatternCompleteHandler") + Function("GrantLevelRewardsHandler") + Function("ClaimTourneyRewards"),
        Function("CheckDailyNewRewardHandler") +
            Function("ClaimDailyNewRewardHandler", R"({"currencyType":"CN","currencyAmount":50})"),
        Function("ClaimProgressRewardsHandler",
                 R"({"ForAds":true,"rewards":[{"Type":"BM","Amount":1},{"Type":"CN","Amount":5}]})"),
        Function("ByProductHandler", R"({"ProductId":"zor_coins_ads"})") + Function("BuyBookItemHandler"),
        Function("ByProductHandler", R"({"ProductId":"energy_pack_1"})"),
        Function("AddEnergyHandler") + Function("UseEnergyHandler"),
    };
}

void Fuzz::Run(const std::string& input) {
    // Built on the first input, so the schema and the login are paid for once.
    static Server server;
    server.Play(input);
}
