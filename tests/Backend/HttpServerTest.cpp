/*
 * Talks to a running server with proper requests and with raw bytes, and checks the status of the
 * answers. Where a refused request could have spent or stored something, the player's state is
 * read afterwards and must be unchanged. HttpPeer works at the level of requests and bytes, Player
 * at that of operations.
 */
#include "Backend/Support/Fixtures.h"
#include "Backend/Support/HttpPeer.h"
#include "Backend/Support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace Support;
using Backend::Method;

class HttpServer : public testing::Test {
protected:
    // Declared first because the server opens this path, and so destroyed after it.
    const TemporaryDatabase File;
    const RunningServer Server{File.Path(), [] { return kMonday; }};
};

TEST_F(HttpServer, ServesPicturesAndPagesAndNothingElse) {
    HttpPeer peer(Server.Address());
    const Backend::Response picture = peer.Send({Method::Get, "/images/7.png?size=full"});
    EXPECT_EQ(picture.Body, "The backend never looks inside a picture.\n");
    EXPECT_EQ(picture.ContentType, "image/png");
    EXPECT_EQ(peer.Send({Method::Get, "/privacy-policy"}).Body, "<p>Privacy</p>\n");
    EXPECT_EQ(peer.Send({Method::Get, "/terms-of-service"}).Body, "<p>Terms</p>\n");

    // /images/../images/7.png would lead to a picture that exists, yet it gets 404: the dots are
    // not resolved. GetTime answers to POST, not to GET.
    for (const char* path : {"/images/8.png", "/images/../title-data.json", "/images/../images/7.png",
                             "/images/%2e%2e/title-data.json", "//etc/passwd", "/title-data.json", "/v1/GetTime"}) {
        EXPECT_EQ(peer.Send({Method::Get, path}).Status, 404) << path;
    }
}

TEST_F(HttpServer, HostileRequestsGetTheirErrorAndServingGoesOn) {
    const Player player(ConnectTo(Server.Address()), 0);
    const auto before = player.Everything();

    const std::string spend = R"({"Name": "UseEnergyHandler"})";
    // Each body begins with a spend that would show in the final comparison if it were carried
    // out.
    const std::tuple<std::string, std::string, int> calls[] = {
        {"", spend, 401},
        {player.Token() + "0", spend, 401},
        {player.Token(), spend + "}", 400},
        {player.Token(), spend + std::string(4 * 1024 * 1024, ' '), 413},
    };
    for (const auto& [token, body, status] : calls) {
        const auto response = HttpPeer(Server.Address()).Send({Method::Post, "/v1/ExecuteFunction", token, body});
        EXPECT_EQ(response.Status, status);
        EXPECT_TRUE(nlohmann::json::parse(response.Body).contains("Error"));
    }

    // The chunk announces 40001 hex, 262145 bytes, one more than 256 KiB; the 413 has to come from
    // that number, as no data follows.
    const std::pair<std::string, int> streams[] = {
        {"\x16\x03\x01 not HTTP\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nFiller: " + std::string(100'000, 'x') + "\r\n\r\n", 400},
        {"POST /v1/Login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40001\r\n", 413},
        {"DELETE /images/7.png HTTP/1.1\r\n\r\n", 404},
    };
    for (const auto& [bytes, status] : streams) {
        HttpPeer peer(Server.Address());
        peer.WriteRaw(bytes);
        EXPECT_EQ(peer.Read().Status, status) << bytes.substr(0, 40);
    }
    EXPECT_EQ(player.Everything(), before);
}

TEST_F(HttpServer, RefusesPatternsOwnedThatTheGameCouldNotRead) {
    const Player player(ConnectTo(Server.Address()), 0);
    const std::string bought = R"({"PatternsOwned":[30001]})";
    player.Get("UpdateUserData", {{"Data", {{"patterns_owned", bought}}}});

    // 3000000000 does not fit a signed 32-bit number, whose highest value is 2147483647.
    const auto refused =
        player.Send("UpdateUserData", {{"Data", {{"patterns_owned", R"({"PatternsOwned":[30001,3000000000]})"}}}});
    EXPECT_EQ(refused.Status, 409);
    EXPECT_THAT(nlohmann::json::parse(refused.Body).at("Error"), testing::HasSubstr("patterns_owned"));
    EXPECT_EQ(player.Get("GetUserData")["Data"]["patterns_owned"], bought);
}

TEST_F(HttpServer, AStalledClientHoldsNobodyUpAndIsToldSo) {
    const Player player(ConnectTo(Server.Address()), 0);
    // Promises 99 bytes and sends 28. Those already form a whole spend, so acting on them early
    // would take EN from 3 to 2.
    const std::string halfACall = "POST /v1/ExecuteFunction HTTP/1.1\r\nAuthorization: Bearer " + player.Token() +
                                  "\r\nContent-Length: 99\r\n\r\n" + R"({"Name": "UseEnergyHandler"})";
    HttpPeer stalled(Server.Address());
    stalled.WriteRaw(halfACall);
    // Asked while the stalled connection is still open, so that one must not hold up others.
    EXPECT_EQ(player.Balance("EN"), 3);

    const RunningServer impatient(File.Path(), [] { return kMonday; },
                                  {.RequestTimeout = std::chrono::milliseconds(50)});
    // One stalls inside the body, the other within the request line, at "POST /v1/E".
    for (const std::string& bytes : {halfACall, halfACall.substr(0, 10)}) {
        HttpPeer peer(impatient.Address());
        peer.WriteRaw(bytes);
        EXPECT_EQ(peer.Read().Status, 408);
    }
    EXPECT_EQ(player.Balance("EN"), 3);
}

} // namespace
