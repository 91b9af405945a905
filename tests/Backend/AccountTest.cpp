/*
 * Signs devices in and checks what the backend then keeps for them: starting goods, hashed
 * secrets, texts, user data, and the state after a refusal or a database fault. A test acts
 * through Player and reads the result back with further calls. Refusals are proved by comparing
 * the state from before with the state after. Now is the clock that the tests move by hand.
 * Address names the database, which some tests open a second time to inspect or break what lies
 * under the service.
 */
#include "Backend/Support/RulesTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace Support;
using Backend::Method;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

RULES_TEST_SUITE(Accounts);

TEST_P(Accounts, ADeviceGetsOneAccountWithItsStartingGoods) {
    // CreateAccount false asks for an existing account, so an unknown device gets 409; the same
    // request succeeds below, after SignIn has made one.
    const json login = {{"DeviceId", Player::DeviceId(0)}, {"CreateAccount", false}};
    EXPECT_EQ(Send({Method::Post, "/v1/Login", "", login.dump()}).Status, 409);

    const Player player = SignIn();
    EXPECT_EQ(player.Get("GetInventory")["Currencies"], R"({"CN": 150, "EN": 3, "BM": 0, "HN": 0, "FC": 0})"_json);
    EXPECT_EQ(player.Get("GetUserData")["Data"],
              R"({"patterns_owned": "{\"PatternsOwned\":[]}", "IsRewardAvailable": "False"})"_json);
    EXPECT_EQ(player.Statistic("CurrentLevel"), 1);
    EXPECT_EQ(player.Statistic("ExperienceForNextLevel"), 100);
    EXPECT_EQ(player.Get("GetAccountInfo")["DisplayName"], "");

    // The purchase makes this account differ from a new one, so the second sign-in can only match
    // it by finding the same account again.
    player.Do("BuyBookItemHandler");
    EXPECT_EQ(Send({Method::Post, "/v1/Login", "", login.dump()}).Status, 200);
    EXPECT_EQ(SignIn().Everything(), player.Everything());
    EXPECT_EQ(SignIn(1).Balance("CN"), 150);
    EXPECT_NE(SignIn(1).Get("GetAccountInfo")["PlayerId"], player.Get("GetAccountInfo")["PlayerId"]);
}

TEST_P(Accounts, SecretsAreStoredHashedAndTokensExpire) {
    const Player player = SignIn();
    const auto stored = Backend::Database(Address).Run("SELECT * FROM players JOIN sessions ON player = id");
    for (const auto& cell : stored.at(0).Cells) {
        if (const auto* text = std::get_if<std::string>(&cell)) {
            EXPECT_THAT(*text, Not(HasSubstr(player.Token())));
            EXPECT_THAT(*text, Not(HasSubstr(Player::DeviceId(0))));
            // What the table holds is no token itself: sent in a token's place, it gets 401.
            EXPECT_EQ(Send({Method::Post, "/v1/GetTime", *text, "{}"}).Status, 401);
        }
    }

    // A token lasts 30 days from sign-in. It works at 30 * kDay - 1 and fails one later, so that
    // late use did not prolong it.
    Now += 30 * kDay - 1;
    EXPECT_EQ(player.Get("GetTime")["Time"], Now);
    ++Now;
    EXPECT_EQ(player.Send("GetTime").Status, 401);
    EXPECT_EQ(SignIn().Send("GetTime").Status, 200);
}

TEST_P(Accounts, TextsComeBackAsTheyWereWritten) {
    const Player player = SignIn();
    // Quotes and placeholders would break a statement glued together from text, and "007" would
    // lose its zeros as a number. The last name takes more bytes in UTF-8 than the 26 Latin
    // letters refused in the next test, so length must not be counted in bytes.
    for (const std::string name :
         {"'; DROP TABLE players; --", R"(\' ? $1 :name %s \)", "007", "ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ🧵"}) {
        player.Get("UpdateDisplayName", {{"DisplayName", name}});
        EXPECT_EQ(player.Get("GetAccountInfo")["DisplayName"], name);
    }
    player.Get("UpdateAvatar", {{"Avatar", "13"}});
    EXPECT_EQ(player.Get("GetAccountInfo")["Avatar"], "13");

    const std::string longest = LongestRooms();
    player.Get("UpdateUserData", {{"Data", {{"rooms_data", longest}}}});
    // Writing one key leaves the others as they were, and an empty value is stored rather than
    // taken as a removal.
    player.Get("UpdateUserData", {{"Data", {{"patterns_owned", ""}}}});
    EXPECT_EQ(player.Get("GetUserData")["Data"],
              json({{"rooms_data", longest}, {"patterns_owned", ""}, {"IsRewardAvailable", "False"}}));
}

TEST_P(Accounts, AFaultyCallGetsItsErrorAndChangesNothing) {
    const Player player = SignIn();
    const json before = player.Everything();
    const std::string tooLong = json{{"Data", {{"rooms_data", LongestRooms() + ' '}}}}.dump();
    // The second login has a full 16-letter DeviceId and fails for its missing CreateAccount. The
    // deep brackets try the parser's nesting, and the spaces before {} make valid JSON two bytes
    // longer than 256 KiB. The zebra row pairs an unknown key with a readable one, which must not
    // be stored either.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"Login", R"({"DeviceId": "fifteen-letters", "CreateAccount": true})", 400},
        {"Login", R"({"DeviceId": "sixteen-letters!"})", 400},
        {"GetTime", "", 400},
        {"GetTime", "[]", 400},
        {"GetTime", std::string(200'000, '['), 400},
        {"GetTime", std::string(256 * 1024, ' ') + "{}", 413},
        {"GetSegments", "{}", 404},
        {"UpdateDisplayName", R"({"DisplayName": ""})", 400},
        {"UpdateDisplayName", R"({"DisplayName": "abcdefghijklmnopqrstuvwxyz"})", 400},
        {"UpdateDisplayName", R"({"DisplayName": "a\nb"})", 400},
        {"UpdateDisplayName", R"({"DisplayName": "a\u0085b"})", 400},
        {"UpdateDisplayName", "{\"DisplayName\": \"\xFF\"}", 400},
        {"UpdateDisplayName", R"({"DisplayName": 5})", 400},
        {"UpdateAvatar", R"({"Avatar": "http://example.org/a.png"})", 400},
        {"UpdateAvatar", R"({"Avatar": "-1"})", 400},
        {"UpdateUserData", R"({"Data": {"IsRewardAvailable": "True"}})", 409},
        {"UpdateUserData", R"({"Data": {"patterns_owned": "{\"PatternsOwned\":[1]}", "zebra": ""}})", 409},
        {"UpdateUserData", tooLong, 409},
        {"UpdateUserData", R"({"Data": {"rooms_data": "a\u0000b"}})", 400},
        {"UpdateUserData", R"({"Data": {"rooms_data": {}}})", 400},
        {"GetLeaderboard", R"({"Statistic": "PatternsCompleted", "Start": 0, "Count": 101})", 400},
        {"GetLeaderboard", R"({"Statistic": "PatternsCompleted", "Start": -1, "Count": 1})", 400},
        {"GetLeaderboard", R"({"Statistic": "CurrentLevel", "Start": 0, "Count": 1})", 400},
        {"ExecuteFunction", R"({"Name": "AddCoinsForAdsHandler"})", 404},
        {"ExecuteFunction", R"({"Name": "ByProductHandler"})", 400},
    };
    for (const auto& [operation, body, status] : cases) {
        SCOPED_TRACE(operation + ' ' + body.substr(0, 80));
        const Backend::Response response = Send({Method::Post, "/v1/" + operation, player.Token(), body});
        EXPECT_EQ(response.Status, status);
        EXPECT_TRUE(json::parse(response.Body).at("Error").is_string());
    }
    EXPECT_EQ(player.Everything(), before);
}

TEST_P(Accounts, ARefusedCallSparesTheOthersOfItsCommit) {
    const Player player = SignIn();
    const auto write = [&](const json& data) {
        return Backend::TimedRequest{{Method::Post, "/v1/UpdateUserData", player.Token(), json{{"Data", data}}.dump()},
                                     Now};
    };
    const std::string rooms = R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":1}]})";
    const std::string owned = R"({"PatternsOwned":[30001]})";
    // The middle call's rooms_data is readable by itself and would replace the first call's rooms.
    // Its unknown zebra key must undo that call alone, while the writes before and after it stay.
    // Answers come in the order of the requests, so the refusal is at index 1.
    const auto responses =
        TheService.Handle(std::array{write({{"rooms_data", rooms}}), write({{"rooms_data", "{}"}, {"zebra", ""}}),
                                     write({{"patterns_owned", owned}})});
    EXPECT_EQ(responses.at(1).Status, 409);
    EXPECT_EQ(player.Get("GetUserData")["Data"],
              json({{"rooms_data", rooms}, {"patterns_owned", owned}, {"IsRewardAvailable", "False"}}));
}

TEST_P(Accounts, UserDataIsStoredOnlyWhenTheGameCanReadIt) {
    const Player player = SignIn();
    const auto stored = [&] { return player.Get("GetUserData")["Data"]; };
    const auto write = [&](const json& data) { return player.Send("UpdateUserData", {{"Data", data}}).Status; };

    // Accepted forms: patterns_owned may be empty, either key may lack its list, numbers may reach
    // both ends of 32 bits, and unknown names may stand beside the known one.
    const std::pair<std::string, std::string> readable[] = {
        {"patterns_owned", ""},
        {"patterns_owned", "{}"},
        {"patterns_owned", R"({"PatternsOwned":[30001,-2147483648,2147483647]})"},
        {"patterns_owned", R"({"PatternsOwned": null, "Other": "kept"})"},
        {"rooms_data", "{}"},
        {"rooms_data", R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":30,"Completed":true},{"RoomId":1}]})"},
        // The game reads a room past the last as the last: the backend judges the form, not the progress.
        {"rooms_data", R"({"Rooms": [{"RoomId": 99, "Completed": null}]})"},
    };
    for (const auto& [key, text] : readable) {
        EXPECT_EQ(write({{key, text}}), 200) << key << ' ' << text;
        EXPECT_EQ(stored()[key], text);
    }

    // Taken after the loop, so both keys hold something other than "{}" and a stray write of that
    // value below would show.
    const json before = stored();
    // 2147483648 and -2147483649 are each one step outside 32 bits; 4294967297 is 2^32 + 1 and
    // would pass as 1 if cut to 32 bits. Empty text, fine for patterns_owned, is refused for
    // rooms_data.
    const std::pair<std::string, std::string> unreadable[] = {
        {"patterns_owned", "written first"},
        {"patterns_owned", "null"},
        {"patterns_owned", "[30001]"},
        {"patterns_owned", R"({"PatternsOwned": 30001})"},
        {"patterns_owned", R"({"PatternsOwned": [30001, "30002"]})"},
        {"patterns_owned", R"({"PatternsOwned": [30001, null]})"},
        {"patterns_owned", R"({"PatternsOwned": [1.5]})"},
        {"patterns_owned", R"({"PatternsOwned": [2147483648]})"},
        {"patterns_owned", R"({"PatternsOwned": [-2147483649]})"},
        {"patterns_owned", R"({"PatternsOwned": []} {})"},
        {"rooms_data", ""},
        {"rooms_data", R"({"Rooms": {}})"},
        {"rooms_data", R"({"Rooms": [0]})"},
        {"rooms_data", R"({"Rooms": [{"RoomId": "kitchen"}]})"},
        {"rooms_data", R"({"Rooms": [{"ItemIdToUnlock": 4294967297}]})"},
        {"rooms_data", R"({"Rooms": [{"Completed": 1}]})"},
    };
    for (const auto& [key, text] : unreadable) {
        SCOPED_TRACE(key + ' ' + text);
        EXPECT_EQ(write({{key, text}}), 409);
        // Nor is another key of the same call stored.
        const std::string other = key == "rooms_data" ? "patterns_owned" : "rooms_data";
        EXPECT_EQ(write({{key, text}, {other, "{}"}}), 409);
    }
    EXPECT_EQ(stored(), before);
}

TEST_P(Accounts, ADatabaseFaultFailsTheCallAndTheServiceRecovers) {
    const Player player = SignIn();
    const json before = player.Everything();
    Backend::Database other(Address);
    // Takes away a table the handler needs, so the call fails inside the database rather than at a
    // rule.
    other.RunOnce("ALTER TABLE score_tallies RENAME TO hidden");
    EXPECT_EQ(player.Try("PatternCompleteHandler"), 500);

    // The table returns before the state is read, so the comparison shows what the failed call
    // left behind. The same service then completes the pattern without a restart.
    other.RunOnce("ALTER TABLE hidden RENAME TO score_tallies");
    EXPECT_EQ(player.Everything(), before);
    EXPECT_EQ(player.Try("PatternCompleteHandler"), 200);
}

TEST_P(Accounts, ADatabaseThatIsNotOursIsLeftAlone) {
    Backend::Database(Address).RunOnce("INSERT INTO schema_versions VALUES (1000)");
    EXPECT_THAT([&] { Backend::Service(Address, Content); },
                testing::ThrowsMessage<Backend::DatabaseError>(HasSubstr("newer version")));

    // Another program's tables, in a file or a schema of their own.
    const TemporaryDatabase otherFile;
    // With Cluster the other program lives in the same database under its own schema, chosen by
    // search_path (%3D is an encoded =); otherwise it has its own file.
    const std::string other = Cluster ? Address + "&options=-csearch_path%3Dother" : otherFile.Path();
    Backend::Database(Address).RunOnce(Cluster ? "CREATE SCHEMA other" : "SELECT 1");
    Backend::Database(other).RunOnce("CREATE TABLE notes (line TEXT)");
    EXPECT_THAT([&] { Backend::Service(other, Content); },
                testing::ThrowsMessage<Backend::DatabaseError>(HasSubstr("tables that Stitchery did not make")));
    // The refused start must leave no tables of its own: selecting from them has to fail because
    // they do not exist.
    for (const char* ours : {"schema_versions", "players"}) {
        EXPECT_THROW(Backend::Database(other).RunOnce(fmt::format("SELECT * FROM {}", ours)), Backend::DatabaseError);
    }
}

} // namespace
