/*
 * Runs the real backend for one test over a single database file that three users share: the
 * game's transport, an optional HTTP server and the test's own direct connections. All of them get
 * their time from Now(), so moving the offset moves the backend as a whole. Direct access is
 * opened on first use and first waits for the game's calls to finish.
 */
#include "Support/TestBackend.h"

#include "Backend/Client/Transports.h"
#include "Backend/Server/HttpServer.h"
#include "Backend/Service/Workers.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Platform/Desktop/DeviceId.h"

#include <nlohmann/json.hpp>

namespace Support {

static std::string ContentPath() {
    return Engine::Application::SharedDataPath("content");
}

/// The test's own connections to the database.
struct TestBackend::Direct {
    // Content is declared before Service, so it is already built when Service receives it.
    explicit Direct(const std::string& file) : Service(file, Content), Database(file) {}

    Backend::ContentFolder Content{ContentPath()};
    Backend::Service Service;
    Backend::Database Database;
};

struct TestBackend::Http {
    Http(const std::string& file, Backend::UnixClock clock) : Workers(file, ContentPath(), std::move(clock)) {}
    // Ends Run() before Thread is destroyed. The jthread joins in its destructor and would
    // otherwise wait for a loop that goes on.
    ~Http() { Server.Stop(); }

    Backend::Workers Workers;
    Backend::HttpServer Server{Workers, {.Listen = "127.0.0.1:0"}};
    std::string Url = "http://" + Server.Address();
    // Last in the struct, so the server exists before the thread uses it and outlives the join.
    std::jthread Thread{[this] { Server.Run(); }};
};

TestBackend::TestBackend(std::string dataFolder)
    : _dataFolder(std::move(dataFolder)), _databaseFile(_dataFolder + "/" + Backend::kEmbeddedDatabaseName) {}

// Stands here because the unique_ptrs need the complete Direct and Http to delete them.
TestBackend::~TestBackend() = default;

void TestBackend::ServeOverHttp() {
    _http = std::make_unique<Http>(_databaseFile, [this] { return Now(); });
}

std::unique_ptr<Backend::Transport> TestBackend::Connect() {
    return Tap(_http ? Backend::MakeHttpTransport(_http->Url)
                     : Backend::MakeEmbeddedTransport(_databaseFile, ContentPath(), [this] { return Now(); }));
}

TestAccount& TestBackend::Player() {
    if (!_player) {
        _player =
            std::make_unique<TestAccount>(*this, Platform::Desktop::ReadOrCreateDeviceId(_dataFolder + "/device-id"));
    }
    return *_player;
}

TestAccount& TestBackend::AddRival(const std::string& name, int patternsCompleted, int avatar) {
    // A deque keeps earlier references valid as it grows. The first rival's device is
    // "device-of-rival-0".
    TestAccount& rival = _rivals.emplace_back(*this, "device-of-rival-" + std::to_string(_rivals.size()));
    rival.SetName(name, avatar);
    rival.CompletePatterns(patternsCompleted);
    return rival;
}

std::int64_t TestBackend::Now() const {
    return std::chrono::floor<std::chrono::seconds>(Engine::Clock::Now()).time_since_epoch().count() + _clockOffset;
}

void TestBackend::SetTitleData(const std::string& key, const std::string& json) {
    // The shipped documents are taken over once, so later calls add to earlier replacements.
    if (_titleData.empty()) {
        _titleData = DirectAccess().Content.TitleData();
    }
    _titleData[key] = json;
    AnswerWith("GetTitleData", nlohmann::json{{"Data", _titleData}}.dump());
}

Backend::Response TestBackend::Handle(const std::string& operation, const std::string& token, const std::string& body) {
    const Backend::TimedRequest request{
        {Backend::Method::Post, std::string(Backend::kOperationPrefix) + operation, token, body}, Now()};
    return DirectAccess().Service.Handle({&request, 1}).front();
}

Backend::Database& TestBackend::Database() {
    return DirectAccess().Database;
}

TestBackend::Direct& TestBackend::DirectAccess() {
    WaitUntilIdle();
    if (!_direct) {
        _direct = std::make_unique<Direct>(_databaseFile);
    }
    return *_direct;
}

} // namespace Support
