/*
 * Turns one posted request into the text of a JSON answer. RunOperation takes the operation's name
 * from the path, finds its handler in a table, identifies the player by the session token and
 * hands both the player and the parsed body to the handler. Login is handled apart, since it is
 * what makes the token. Handlers return JSON or throw, and none of them commits or rolls back:
 * that is left to the caller, who owns the transaction.
 */
#include "Backend/Service/Operations.h"

#include "Backend/Service/Calendar.h"
#include "Backend/Service/CallError.h"
#include "Backend/Service/Functions.h"
#include "Backend/Service/Leaderboard.h"
#include "Backend/Service/Sessions.h"
#include "Backend/Service/Tourney.h"
#include "Backend/Service/UserData.h"
#include "Backend/Service/Wallet.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Backend {
namespace {

using nlohmann::json;

// These two names are both the keys in the answer of GetStatistics and the values BoardOf accepts,
// so clients see any change to them.
constexpr const char* kAllTimeStatistic = "PatternsCompleted";
constexpr const char* kTourneyStatistic = "PatternsCompletedTourney";
// Caps `Count` in both leaderboard operations, and with it the rows read and sent for one request.
constexpr int kMostEntries = 100;

json GetAccountInfo(const Caller& caller, const Arguments&) {
    // `at(0)` can count on a row, because Authenticate has just read this player from the same
    // table.
    const Row row =
        caller.Db.Run("SELECT public_id, display_name, avatar FROM players WHERE id = ?", {caller.Player}).at(0);
    return {{"PlayerId", row.Text(0)}, {"DisplayName", row.Text(1)}, {"Avatar", row.Text(2)}};
}

json GetTime(const Caller& caller, const Arguments&) {
    return {{"Time", caller.Now}};
}

json GetTitleData(const Caller& caller, const Arguments&) {
    return {{"Data", caller.Content.TitleData()}};
}

json GetUserData(const Caller& caller, const Arguments&) {
    return {{"Data", UserData(caller.Db, caller.Player).All()}};
}

json UpdateUserData(const Caller& caller, const Arguments& request) {
    // Keys are written one by one. If one throws, those before it are already written, and only
    // the caller's rollback takes them back.
    for (const auto& [key, text] : request.Texts("Data")) {
        UserData(caller.Db, caller.Player).WriteForClient(key, text);
    }
    return json::object();
}

json GetStatistics(const Caller& caller, const Arguments&) {
    const Row row = caller.Db.Run("SELECT level, experience FROM players WHERE id = ?", {caller.Player}).at(0);
    // The library makes a brace list an object only if each element is a pair that starts with a
    // string. One entry of another shape would turn the whole list into an array.
    return {{"Statistics",
             {{"CurrentLevel", row.Integer(0)},
              {"CurrentExperience", row.Integer(1)},
              {"ExperienceForNextLevel", Amounts::ExperienceToLeave(row.Integer(0))},
              {kAllTimeStatistic, Leaderboard(caller.Db, Board::AllTime).ScoreOf(caller.Player)},
              {kTourneyStatistic, Leaderboard(caller.Db, Board::Tourney).ScoreOf(caller.Player)},
              {"HaveTourneyRewards", Tourney::WaitingPlace(caller.Db, caller.Player)}}}};
}

json GetInventory(const Caller& caller, const Arguments&) {
    return {{"Currencies", Wallet(caller.Db, caller.Player).Balances()}};
}

json UpdateDisplayName(const Caller& caller, const Arguments& request) {
    const std::string& name = request.Text("DisplayName", 1, 25);
    // Decoding to QString first lets the test see characters instead of bytes: U+0085 is a control
    // character, but in UTF-8 it is the two bytes C2 85.
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    if (std::ranges::any_of(QString::fromStdString(name), isControl)) {
        RejectAsMalformed("DisplayName must be free of control characters");
    }
    caller.Db.Run("UPDATE players SET display_name = ? WHERE id = ?", {name, caller.Player});
    return json::object();
}

json UpdateAvatar(const Caller& caller, const Arguments& request) {
    const std::string& avatar = request.Text("Avatar", 1, 9);
    // The avatar stays text from here to the table, so "007" keeps its zeros and is not the same
    // as "7".
    if (avatar.find_first_not_of("0123456789") != std::string::npos) {
        RejectAsMalformed("Avatar must be decimal digits");
    }
    caller.Db.Run("UPDATE players SET avatar = ? WHERE id = ?", {avatar, caller.Player});
    return json::object();
}

Board BoardOf(const Arguments& request) {
    const std::string& statistic = request.Text("Statistic");
    if (statistic != kAllTimeStatistic && statistic != kTourneyStatistic) {
        RejectAsMalformed("Statistic must name a leaderboard");
    }
    // Only the two names get this far, so whatever is not the tourney is the all-time board. A
    // third board would need both this line and the test above changed.
    return statistic == kTourneyStatistic ? Board::Tourney : Board::AllTime;
}

json Describe(const Caller& caller, Board board, const std::vector<Standing>& standings) {
    // Starting from an explicit array makes an empty page answer with `[]`; a value never appended
    // to would come out as null.
    json answer = {{"Entries", json::array()}};
    for (const Standing& standing : standings) {
        json& entry = answer["Entries"].emplace_back();
        // Players are named to clients by their public id; the row number in `standing.Player` is
        // left out.
        entry["PlayerId"] = standing.PublicId;
        entry["DisplayName"] = standing.DisplayName;
        entry["Avatar"] = standing.Avatar;
        entry["Position"] = standing.Position;
        entry["Value"] = standing.Score;
    }
    if (board == Board::Tourney) {
        answer["NextReset"] = Calendar::NextMonday(caller.Now);
    }
    return answer;
}

json GetLeaderboard(const Caller& caller, const Arguments& request) {
    const Board board = BoardOf(request);
    const std::int64_t start = request.Integer("Start", 0, std::numeric_limits<std::int32_t>::max());
    const std::int64_t count = request.Integer("Count", 0, kMostEntries);
    // A start beyond the last player is no error: the query skips all rows and the entries are
    // empty.
    return Describe(caller, board, Leaderboard(caller.Db, board).Page(start, count));
}

json GetLeaderboardAroundPlayer(const Caller& caller, const Arguments& request) {
    const Board board = BoardOf(request);
    const std::int64_t count = request.Integer("Count", 0, kMostEntries);
    // The board is read around the caller, so a client cannot ask for the surroundings of someone
    // else.
    return Describe(caller, board, Leaderboard(caller.Db, board).Around(caller.Player, count));
}

/// Everything that needs a session, which is all but Login.
const std::map<std::string_view, json (*)(const Caller&, const Arguments&)> kOperations = {
    {"ExecuteFunction", ExecuteFunction},
    {"GetAccountInfo", GetAccountInfo},
    {"GetInventory", GetInventory},
    {"GetLeaderboard", GetLeaderboard},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
    {"GetStatistics", GetStatistics},
    {"GetTime", GetTime},
    {"GetTitleData", GetTitleData},
    {"GetUserData", GetUserData},
    {"UpdateAvatar", UpdateAvatar},
    {"UpdateDisplayName", UpdateDisplayName},
    {"UpdateUserData", UpdateUserData},
};

json ParseBody(const Request& request) {
    // With exceptions turned off, bad syntax gives a discarded value, which is not an object
    // either. Broken JSON and valid JSON such as `[1]` therefore meet the same rejection.
    json body = json::parse(request.Body, nullptr, false);
    if (!body.is_object()) {
        RejectAsMalformed("the body must be a JSON object");
    }
    return body;
}

} // namespace

std::string RunOperation(Database& database, const ContentFolder& content, const Request& request, std::int64_t now) {
    // Checked before anything else, so an oversized body is neither parsed nor costs a query.
    if (request.Body.size() > kMostBodyBytes) {
        throw CallError(Status::kTooLarge, "the body is too large");
    }
    const std::string_view path = request.Path;
    // A path without the prefix becomes the empty name, which is not in the table and so ends as
    // not found.
    const std::string_view name = path.starts_with(kOperationPrefix) ? path.substr(kOperationPrefix.size()) : "";
    if (name == "Login") {
        const json body = ParseBody(request);
        return json{{"SessionToken", Sessions::Login(database, Arguments(body), now)}}.dump();
    }

    // The order of the checks decides which error is seen: an unknown name is reported even
    // without a session, and a bad token is reported before a malformed body.
    const auto operation = kOperations.find(name);
    if (operation == kOperations.end()) {
        throw CallError(Status::kNotFound, "no such operation");
    }
    const Caller caller{database, content, Sessions::Authenticate(database, request.SessionToken, now), now};
    const json body = ParseBody(request);
    return operation->second(caller, Arguments(body)).dump();
}

} // namespace Backend
