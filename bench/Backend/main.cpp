// Measures the real server program on loopback, over SQLite with durable commits. With --json it prints one object.

#include "Backend/Support/ServerProcess.h"
#include "Crowd.h"
#include "Percentile.h"
#include "Visit.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fmt/core.h>

#include <algorithm>
#include <future>

namespace {

using Bench::Percentile;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::vector<double>;
using Figures = nlohmann::ordered_json;

constexpr int kConnections = 64;
constexpr std::chrono::seconds kLoadTime(10);
constexpr int kAccounts = 1'000'000;
constexpr int kReads = 500;

/// A connection that notes how long each of its calls takes.
Support::Sender TimedConnection(const std::string& address, Milliseconds& times) {
    // The sender keeps a reference to `times`, so the vector must outlive it, and it must stay
    // with one thread because `push_back` takes no lock. A call that throws leaves no time behind.
    return [&times, send = Support::ConnectTo(address)](const Backend::Request& request) {
        const auto start = Clock::now();
        auto response = send(request);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return response;
    };
}

void MeasureLoad(const std::string& address, Figures& figures) {
    // Shared by all the connections, so each visit is a new player. It starts at 1 because device
    // 0 is the newest player of `MeasureLeaderboard`, and the deep one is -1.
    std::atomic<int> nextDevice = 1;
    const auto start = Clock::now();
    const auto play = [&] {
        Milliseconds times;
        const auto sender = TimedConnection(address, times);
        // The deadline is checked only between visits, so one begun just before it still runs to
        // its end.
        while (Clock::now() < start + kLoadTime) {
            Bench::PlayOneVisit(sender, nextDevice++);
        }
        return times;
    };
    std::vector<std::future<Milliseconds>> connections(kConnections);
    // `std::launch::async` gives each connection its own thread. The threads borrow the locals
    // above by reference; should an error unwind this function, the futures go first, and their
    // destructors wait for the threads.
    std::ranges::generate(connections, [&] { return std::async(std::launch::async, play); });

    Milliseconds times;
    for (auto& connection : connections) {
        // `get` waits for the connection and throws again here whatever stopped its visit, so a
        // failed call ends the whole measurement.
        std::ranges::copy(connection.get(), std::back_inserter(times));
    }
    // Divides by the time that really passed, since the last visits overrun the limit: 50,000
    // calls in 10.5 seconds make about 4,762 a second.
    figures["server_calls_per_s"] =
        static_cast<double>(times.size()) / std::chrono::duration<double>(Clock::now() - start).count();
    figures["server_median_ms"] = Percentile(times, 0.5);
    figures["server_p99_ms"] = Percentile(times, 0.99);
}

void MeasureLeaderboard(const std::string& address, int deepPosition, Figures& figures) {
    Milliseconds times;
    const Support::Player newest(TimedConnection(address, times), 0);
    const Support::Player deep(TimedConnection(address, times), Bench::kDeepDevice);
    newest.Do("PatternCompleteHandler");
    // Everyone in the crowd has at least a point and arrived earlier, so a newcomer with one
    // finished pattern has 1,000,000 players ahead, which is position 1,000,000 counted from zero.
    if (Bench::ReadOwnRank(newest, "PatternsCompleted") != kAccounts) {
        throw std::runtime_error("The newest player does not stand behind the whole crowd");
    }
    if (Bench::ReadOwnRank(deep, "PatternsCompleted") != deepPosition) {
        throw std::runtime_error("The deep player does not stand where the crowd was made to put it");
    }
    const auto measure = [&](const std::string& name, const Support::Player& player, auto read) {
        // Both players write to the same `times`, so this drops the calls of the checks above and
        // of the measurement before. Each read is one call, which leaves 500 times per figure.
        times.clear();
        for (int i = 0; i < kReads; ++i) {
            read(player, "PatternsCompleted");
        }
        figures[name + "_median_ms"] = Percentile(times, 0.5);
        figures[name + "_p99_ms"] = Percentile(times, 0.99);
    };
    measure("top21", newest, Bench::ReadTop21);
    measure("own_rank", newest, Bench::ReadOwnRank);
    measure("deep_rank", deep, Bench::ReadOwnRank);
}

Figures Measure() {
    // Beside the program, since the system's temporary folder may be in memory, where a commit costs nothing.
    const QString here = QCoreApplication::applicationDirPath();
    // Deletes the folder when it goes out of scope. It is declared before the server, so the
    // server is destroyed first and the database is not removed under it.
    const QTemporaryDir folder(here + "/backend-bench-XXXXXX");
    const std::string database = folder.filePath("crowd.sqlite").toStdString();
    const int deepPosition = Bench::CreateCrowdedDatabase(database, kAccounts);

    Support::ServerProcess server(database, (here + "/../share/stitchery/content").toStdString());
    if (server.Address().empty()) {
        throw std::runtime_error("The server did not start: " + server.Errors());
    }
    Figures figures;
    // Goes before the load, whose visitors finish two patterns each and would move ahead of the
    // one-point players whose positions are checked here.
    MeasureLeaderboard(server.Address(), deepPosition, figures);
    MeasureLoad(server.Address(), figures);
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before `Measure` asks for the program's folder and before the arguments are read.
    const QCoreApplication application(argc, argv);
    try {
        const Figures figures = Measure();
        if (QCoreApplication::arguments().contains("--json")) {
            fmt::print("{}\n", figures.dump());
        } else {
            fmt::print("{} accounts; {} connections for the server_ figures\n", kAccounts, kConnections);
            for (const auto& figure : figures.items()) {
                fmt::print("{:<22}{:10.2f}\n", figure.key(), figure.value().get<double>());
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
