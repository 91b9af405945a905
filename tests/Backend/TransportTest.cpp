/*
 * Checks how the client's transports order calls, report failures and recover. The Transports
 * tests run the same calls through the embedded and the HTTP transport, FaultyServer puts a
 * hand-played TCP listener in the server's place, and the HttpTransport tests cover a restart and
 * the accepted addresses. The Send helper turns the completion callback into a future, so a test
 * can wait for an answer.
 */
#include "Backend/Client/Transports.h"
#include "Backend/Support/Fixtures.h"
#include "Backend/Support/Player.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

#include <future>

namespace {

using namespace Support;
using namespace std::chrono_literals;
using Backend::Method;
using Backend::Response;
using Backend::Transport;

// The body must end in a brace, because ReadRequest takes that for the end of a request.
const Backend::Request kPurchase{Method::Post, "/v1/ExecuteFunction", "token", R"({"Name": "BuyBookItemHandler"})"};

std::future<Response> Send(Transport& transport, const Backend::Request& request) {
    // Shared with the callback, which may run after this function has returned.
    const auto promise = std::make_shared<std::promise<Response>>();
    transport.Send(request, [promise](Response response) { promise->set_value(std::move(response)); });
    return promise->get_future();
}

class Transports : public testing::TestWithParam<std::string> {
protected:
    std::unique_ptr<Transport> Open() const {
        // The trailing slash is deliberate: the transport must cope with it when it appends a
        // path.
        return GetParam() == "Http" ? Backend::MakeHttpTransport("http://" + Server.Address() + "/")
                                    : Backend::MakeEmbeddedTransport(File.Path(), kBackendContent, Clock);
    }

    static std::int64_t Clock() { return kMonday; }

    // The server runs for the embedded transport too, on the same file. That is how a token from
    // the server is valid in both cases.
    const TemporaryDatabase File;
    const RunningServer Server{File.Path(), Clock};
};

INSTANTIATE_TEST_SUITE_P(, Transports, testing::Values("Embedded", "Http"),
                         [](const auto& info) { return info.param; });

TEST_P(Transports, CallsKeepTheirOrderAndAreFinishedAtShutdown) {
    const Player player(ConnectTo(Server.Address()), 0);
    const auto function = [&](const char* name) {
        return Backend::Request{Method::Post, "/v1/ExecuteFunction", player.Token(),
                                nlohmann::json{{"Name", name}}.dump()};
    };

    // With no energy left, a use that overtook the grant before it would be refused.
    std::vector<int> statuses;
    auto transport = Open();
    const auto note = [&](const Response& response) { statuses.push_back(response.Status); };
    for (int call = 0; call < 63; ++call) {
        // Three uses spend the 3 units at the start, then 30 pairs of one grant and one use
        // follow: 3 + 30 - 33 = 0.
        transport->Send(function(call < 3 || call % 2 == 0 ? "UseEnergyHandler" : "AddEnergyHandler"), note);
    }
    // Closing the transport must finish the waiting calls. It also makes it sound to read the
    // statuses, which the callbacks fill without a lock.
    transport.reset();

    EXPECT_EQ(statuses, std::vector(63, 200));
    EXPECT_EQ(player.Balance("EN"), 0);
}

/// A server that the test plays by hand.
class FaultyServer : public testing::Test {
protected:
    FaultyServer() { Listener.listen(QHostAddress::LocalHost); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Listener.serverPort()); }

    /// Waits for a purchase on any connection, and leaves the reachability checks unanswered.
    QTcpSocket& AwaitPurchase() {
        for (;;) {
            if (!Listener.hasPendingConnections()) {
                Listener.waitForNewConnection(-1);
            }
            // The listener owns the socket, so the reference stays valid until the fixture is
            // destroyed.
            QTcpSocket& socket = *Listener.nextPendingConnection();
            if (ReadRequest(socket).contains("BuyBookItemHandler")) {
                return socket;
            }
        }
    }

    static QByteArray ReadRequest(QTcpSocket& socket) {
        QByteArray request;
        // A request without a closing brace ends when the client drops the connection, since the
        // wait has no limit of its own.
        while (!request.endsWith('}') && socket.waitForReadyRead(-1)) {
            request += socket.readAll();
        }
        return request;
    }

    QTcpServer Listener;
};

TEST_F(FaultyServer, ASilentServerFailsEveryWaitingCall) {
    // The system completes connections to a listening port by itself, so connecting works and just
    // the answer is missing.
    const auto transport = Backend::MakeHttpTransport(Url(), 50ms);
    auto first = Send(*transport, kPurchase);
    auto second = Send(*transport, kPurchase);
    EXPECT_THAT(first.get().Body, testing::HasSubstr("did not answer in time"));
    EXPECT_EQ(second.get().Status, 0);
    EXPECT_FALSE(transport->IsReachable());
}

TEST_F(FaultyServer, ACallWhoseConnectionBreaksIsNotSentAgain) {
    const auto transport = Backend::MakeHttpTransport(Url());
    auto answer = Send(*transport, kPurchase);
    // Closes the connection after the whole purchase has been read, when the client cannot know
    // whether it was carried out.
    AwaitPurchase().close();

    // Nobody would answer a second attempt, so it would end in a time-out.
    const Response response = answer.get();
    EXPECT_EQ(response.Status, 0);
    EXPECT_THAT(response.Body, testing::Not(testing::HasSubstr("in time")));
}

TEST_F(FaultyServer, AProxyAnsweringForADeadServerCountsAsUnreachable) {
    const auto transport = Backend::MakeHttpTransport(Url());
    // The 409 comes second to show that a refusal from the server itself makes it reachable again
    // after the 502.
    for (const int status : {502, 409}) {
        auto answer = Send(*transport, kPurchase);
        QTcpSocket& socket = AwaitPurchase();
        // Closing the connection makes the next purchase arrive on a new one, which AwaitPurchase
        // relies on because it reads one request from each.
        socket.write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        // No event loop runs here, so the answer has to be pushed out by waiting.
        socket.waitForBytesWritten(-1);
        EXPECT_EQ(answer.get().Status, status);
        EXPECT_EQ(transport->IsReachable(), status == 409);
    }
}

TEST(HttpTransport, CarriesOnOnceTheServerIsBack) {
    const TemporaryDatabase file;
    const auto clock = [] { return kMonday; };
    std::optional<RunningServer> server(std::in_place, file.Path(), clock);
    const std::string address = server->Address();
    const auto transport = Backend::MakeHttpTransport("http://" + address);
    // The value of the key is 64 * 1024 bytes long, so the request that carries it is longer
    // still.
    const nlohmann::json largest = {{"Data", {{"rooms_data", LongestRooms()}}}};
    const Backend::Request save{Method::Post, "/v1/UpdateUserData", Player(ConnectTo(address), 0).Token(),
                                largest.dump()};
    EXPECT_EQ(Send(*transport, save).get().Status, 200);

    server.reset();
    EXPECT_EQ(Send(*transport, save).get().Status, 0);
    EXPECT_FALSE(transport->IsReachable());

    // Listens on the old address again, since the transport keeps the one it was made with. The
    // old token still works because the database file is the same.
    server.emplace(file.Path(), clock, Backend::ServerOptions{address});
    EXPECT_EQ(Send(*transport, save).get().Status, 200);
    EXPECT_TRUE(transport->IsReachable());
}

TEST(HttpTransport, TakesOnlyWebAddresses) {
    // Covers an empty address, a missing scheme, foreign schemes and a missing host. Each must
    // fail when the transport is made, before a call is sent.
    for (const char* url : {"", "localhost:8470", "file:///etc", "ftp://example.org", "http://"}) {
        EXPECT_THROW(Backend::MakeHttpTransport(url), std::runtime_error) << url;
    }
}

} // namespace
