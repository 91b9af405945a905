#include "Engine/Clock.h"
#include "PixelArtCore/Scripts/Data/RecordJson.h"
#include "Soak/Setting.h"
#include "Soak/VirtualDisplay.h"
#include "Support/StoredProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <set>

namespace PatternFolder = PixelArtCore::Common::PatternFolder;
using Soak::VirtualDisplay;
using Colour = VirtualDisplay::Colour;
using namespace std::chrono_literals;

namespace {

struct Point {
    int X = 0;
    int Y = 0;
};

// Where things are in the 540 x 960 window.
constexpr Point kGiftBox{110, 520}, kGiftCollect{270, 778};
constexpr Point kFirstPicture{140, 510}, kTabBar{270, 950};
constexpr Point kImport{460, 290};
/// The first file that the file dialog lists, which it shows selected.
constexpr Point kFirstFile{86, 387};
constexpr Point kWorksTab{337, 920}, kInProgressTab{100, 110};
/// The newest work on the works page, and its clear button; the next one is a column to the right.
constexpr Point kNewestWork{140, 270}, kNewestClear{47, 179};
constexpr int kWorkColumn = 259;
constexpr Point kZoomOut{492, 727};
/// Where a stroke may go: the field, less the zoom-out button's corner.
constexpr int kFieldLeft = 10, kFieldRight = 530, kFieldTop = 110, kFieldBottom = 760;
/// The pattern that a square photo makes at the overview, with a margin.
constexpr int kOverviewLeft = 120, kOverviewRight = 420, kOverviewTop = 230, kOverviewBottom = 540;

constexpr Colour kWhite{255, 255, 255}, kCream{255, 248, 239}, kSelectedTab{242, 96, 125}, kClearButton{209, 200, 224},
    kSelectedFile{224, 238, 246}, kZoomOutButton{124, 92, 219};

using Clock = std::chrono::steady_clock;

/// QProcess notices a child's end only in the event loop or in a wait on that very process.
bool StillRunning(QProcess& process) {
    return process.state() == QProcess::Running && !process.waitForFinished(0);
}

/// The real program on the virtual display, with what it has logged.
class Program {
public:
    Program(const VirtualDisplay& display, const std::string& dataFolder, const QString& home) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", display.Name());
        // The file dialog opens in the pictures folder of this home.
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(QCoreApplication::applicationDirPath() + "/stitchery",
                       {"--data-dir", QString::fromStdString(dataFolder), "--size",
                        QString("%1x%2").arg(VirtualDisplay::kWidth).arg(VirtualDisplay::kHeight)});
        if (!_process.waitForStarted()) {
            throw std::runtime_error("The game does not start");
        }
    }

    ~Program() { Kill(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Reads what the game logged in the meantime, for at most this long.
    void Read(std::chrono::milliseconds patience) {
        if (_process.state() == QProcess::Running) {
            _process.waitForReadyRead(static_cast<int>(patience.count()));
        }
        const QByteArray text = _process.readAll();
        std::cerr << text.toStdString();
        _log += text.toStdString();
        if (_process.state() != QProcess::Running && !_killed) {
            throw std::runtime_error("The game ended by itself, with " + std::to_string(_process.exitCode()));
        }
    }

    void Pause(std::chrono::milliseconds duration) {
        const auto end = Clock::now() + duration;
        for (auto now = Clock::now(); now < end; now = Clock::now()) {
            Read(std::chrono::duration_cast<std::chrono::milliseconds>(end - now));
        }
    }

    bool HasLogged(const std::string& text) const { return _log.find(text) != std::string::npos; }

    template <class Condition>
    void WaitFor(const std::string& what, Condition condition, std::chrono::seconds patience = 40s) {
        const auto end = Clock::now() + patience;
        while (!condition()) {
            if (Clock::now() > end) {
                throw std::runtime_error("The game never " + what);
            }
            Read(50ms);
        }
    }

    void WaitForLine(const std::string& text) {
        WaitFor("logged '" + text + "'", [&] { return HasLogged(text); });
    }

    void Kill() {
        _killed = true;
        _process.kill();
        _process.waitForFinished();
    }

private:
    QProcess _process;
    std::string _log;
    bool _killed = false;
};

bool ShowsLobby(const VirtualDisplay::Shot& shot) {
    const Colour picture = shot.At(kFirstPicture.X, kFirstPicture.Y);
    return picture != kCream && picture != kWhite && shot.At(kTabBar.X, kTabBar.Y) == kWhite;
}

bool ShowsWorks(const VirtualDisplay::Shot& shot) {
    return shot.At(kInProgressTab.X, kInProgressTab.Y) == kSelectedTab &&
           shot.At(kNewestClear.X, kNewestClear.Y) == kClearButton;
}

/// The real program, killed without warning again and again on one data folder, while the player paints, imports a
/// photo, clears a work or waits for the game to start.
class Kills : public Support::GameTest {
protected:
    enum class Action { Start, Paint, Import, Clear };

    /// The cells painted of each pattern, from the game's own reader. A pattern whose records do not load, or do not
    /// belong together, fails the test.
    std::map<int, int> StoredCells() {
        using namespace PixelArtCore::Data;
        const std::string root = DataFolder() + "/Patterns";
        std::map<int, int> cells;
        for (const std::string& name : Engine::Files::ListDirectories(root)) {
            const auto read = [&](const char* record) {
                return Engine::Files::Read(root + "/" + name + "/" + record + ".json");
            };
            // A folder without progress is a pattern that was looked at and never started.
            if (!Engine::Files::Exists(root + "/" + name + "/" + PatternFolder::kProgress + ".json")) {
                continue;
            }
            try {
                const auto progress = RecordJson::Parse<ProgressData>(read(PatternFolder::kProgress));
                RecordJson::RequireMatching(RecordJson::Parse<PatternMeta>(read(PatternFolder::kMeta)),
                                            RecordJson::Parse<PatternData>(read(PatternFolder::kData)), progress);
                cells[std::stoi(name)] =
                    static_cast<int>(std::ranges::count_if(progress.Pixels, [](int p) { return p >= 0; }));
            } catch (const std::exception& error) {
                ADD_FAILURE() << "The pattern " << name << " does not load: " << error.what();
                cells[std::stoi(name)] = -1;
            }
        }
        return cells;
    }

    bool HasImport(const std::map<int, int>& cells) const {
        return std::ranges::any_of(cells, [](const auto& pattern) { return PatternFolder::IsImported(pattern.first); });
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    void ReachLobby(Program& game) {
        game.WaitForLine("All data is received");
        // On a new day the daily gift comes first.
        auto giftDue = Clock::now() + 8s;
        game.WaitFor("entered the lobby", [&] {
            if (Clock::now() > giftDue && !game.HasLogged("Enter LobbyState")) {
                _display->Click(kGiftBox.X, kGiftBox.Y);
                game.Pause(2s);
                _display->Click(kGiftCollect.X, kGiftCollect.Y);
                giftDue = Clock::now() + 8s;
            }
            return game.HasLogged("Enter LobbyState");
        });
        game.WaitFor("drew the lobby", [&] { return ShowsLobby(_display->Take()); });
    }

    void OpenWorks(Program& game) {
        _display->Click(kWorksTab.X, kWorksTab.Y);
        game.WaitFor("showed the works page", [&] { return ShowsWorks(_display->Take()); });
    }

    /// Zooms in about a point of the overview until a finger paints rather than pans.
    void ZoomIn(Program& game) {
        const QString x = QString::number(Between(kOverviewLeft, kOverviewRight));
        const QString y = QString::number(Between(kOverviewTop, kOverviewBottom));
        // The wheel does nothing while the preloader covers the field.
        game.WaitFor("let the field zoom", [&] {
            _display->Pointer({"mousemove", x, y, "click", "--repeat", "4", "--delay", "30", "4"});
            game.Pause(200ms);
            return _display->Take().At(kZoomOut.X, kZoomOut.Y) == kZoomOutButton;
        });
        _display->Pointer({"click", "--repeat", "10", "--delay", "20", "4"});
        game.Pause(300ms);
    }

    /// A press, a wandering drag across the field of about this many moves, and a release.
    QStringList Stroke(int moves) {
        int x = Between(kFieldLeft, kFieldRight), y = Between(kFieldTop, kFieldBottom);
        int dx = Between(-14, 14), dy = Between(-14, 14);
        QStringList commands{"mousemove", QString::number(x), QString::number(y), "mousedown", "1"};
        for (int move = 0; move < moves; ++move) {
            if (move % 25 == 0) {
                dx = Between(-14, 14);
                dy = Between(-14, 14);
            }
            if (x + dx < kFieldLeft || x + dx > kFieldRight) {
                dx = -dx;
            }
            if (y + dy < kFieldTop || y + dy > kFieldBottom || (x + dx > kZoomOut.X - 40 && y + dy > kZoomOut.Y - 40)) {
                dy = -dy;
            }
            x += dx;
            y += dy;
            commands << "mousemove" << QString::number(x) << QString::number(y) << "sleep" << "0.008";
        }
        return commands << "mouseup" << "1";
    }

    /// When each progress record was last replaced.
    std::map<std::string, std::filesystem::file_time_type> ProgressTimes() const {
        const std::string root = DataFolder() + "/Patterns/";
        std::map<std::string, std::filesystem::file_time_type> times;
        for (const std::string& name : Engine::Files::ListDirectories(root)) {
            std::error_code gone;
            const auto time =
                std::filesystem::last_write_time(root + name + "/" + PatternFolder::kProgress + ".json", gone);
            if (!gone) {
                times[name] = time;
            }
        }
        return times;
    }

    /// Kills the game at a random moment of a stroke on the newest work, after the stroke's first save, and tells
    /// whether the stroke was still on.
    bool KillWhilePainting(Program& game, std::map<int, int>& seen) {
        OpenWorks(game);
        _display->Click(kNewestWork.X, kNewestWork.Y);
        game.WaitForLine("Enter GameState");
        ZoomIn(game);
        const auto before = ProgressTimes();
        // The game saves after every twenty cells, so a stroke that painted fewer, or only panned, is followed by
        // another until one save has landed; a run that never saves must not hold the test up for good.
        auto stroke = std::make_unique<QProcess>();
        _display->StartPointer(*stroke, Stroke(Between(150, 400)));
        const auto end = Clock::now() + 30s;
        while (ProgressTimes() == before && Clock::now() < end) {
            if (!StillRunning(*stroke)) {
                stroke = std::make_unique<QProcess>();
                _display->StartPointer(*stroke, Stroke(Between(150, 400)));
            }
            game.Read(20ms);
        }
        game.Pause(std::chrono::milliseconds(Between(0, 1500)));
        // Only the progress record is replaced while painting, and each replacement is whole.
        seen = StoredCells();
        const bool midStroke = StillRunning(*stroke);
        game.Kill();
        stroke->waitForFinished();
        _display->Pointer({"mouseup", "1"});
        return midStroke;
    }

    /// Kills the game at a random moment after the photo is chosen, and tells whether the import had not yet led into
    /// the game.
    bool KillWhileImporting(Program& game) {
        _display->Click(kImport.X, kImport.Y);
        game.WaitFor("showed the file dialog",
                     [&] { return _display->Take().At(kFirstFile.X, kFirstFile.Y) == kSelectedFile; });
        _display->Pointer(
            {"mousemove", QString::number(kFirstFile.X), QString::number(kFirstFile.Y), "click", "--repeat", "2", "1"});
        // The game logs that the photo has come, then quantizes and stores it in well under a second.
        game.WaitForLine("on_import_click");
        game.Pause(std::chrono::milliseconds(Between(0, 700)));
        const bool midImport = !game.HasLogged("Enter GameState");
        game.Kill();
        return midImport;
    }

    /// The patterns that have lost their progress record and still have others, as a cut clearing leaves them, or a
    /// cut start.
    std::set<std::string> WithoutProgress() const {
        const std::string root = DataFolder() + "/Patterns/";
        std::set<std::string> found;
        for (const std::string& name : Engine::Files::ListDirectories(root)) {
            const std::string folder = root + name + "/";
            if (!Engine::Files::Exists(folder + PatternFolder::kProgress + ".json") &&
                (Engine::Files::Exists(folder + PatternFolder::kData + ".json") ||
                 Engine::Files::Exists(folder + PatternFolder::kMeta + ".json"))) {
                found.insert(name);
            }
        }
        return found;
    }

    /// Kills the game as soon as a press on a clear button has removed a progress record, or a little later, and
    /// tells whether the kill cut the clearing short.
    bool KillWhileClearing(Program& game, const std::map<int, int>& seen) {
        OpenWorks(game);
        const std::set<std::string> before = WithoutProgress();
        std::vector<std::filesystem::path> records;
        for (const auto& [id, cells] : seen) {
            records.emplace_back(DataFolder() + "/Patterns/" + std::to_string(id) + "/" + PatternFolder::kProgress +
                                 ".json");
        }
        const int column = Between(0, 3) == 0 ? 1 : 0;
        QProcess press;
        _display->StartPointer(press, {"mousemove", QString::number(kNewestClear.X + column * kWorkColumn),
                                       QString::number(kNewestClear.Y), "click", "1"});
        const auto end = Clock::now() + 500ms;
        while (Clock::now() < end && std::ranges::all_of(records, [](const auto& path) { return exists(path); })) {
        }
        const auto late = Clock::now() + std::chrono::microseconds(Between(0, 2000));
        while (Clock::now() < late) {
        }
        game.Kill();
        press.waitForFinished();
        return WithoutProgress() != before;
    }

    std::unique_ptr<VirtualDisplay> _display;
    std::mt19937 _random;
};

TEST_F(Kills, EveryPatternLoadsAfterTheProgramIsKilledAndNoneLosesWhatWasSaved) {
    AllowError("");
    // The program plays on today's date, and today's gift is taken already.
    Engine::Clock::Set(std::chrono::time_point_cast<Engine::TimeSpan>(std::chrono::system_clock::now()));
    LaunchIntoLobby();
    for (const int id : {100, 101, 102}) {
        Support::StoreProgress(*this, id, 10 * (id - 99));
    }
    Quit();
    std::map<int, int> saved = StoredCells();
    ASSERT_EQ(saved.size(), 3u);

    // A square photo of one colour makes a pattern whose every cell a stroke paints.
    const QTemporaryDir home;
    QImage photo(400, 400, QImage::Format_RGB32);
    photo.fill(QColor(48, 96, 192));
    ASSERT_TRUE(QDir(home.path()).mkpath("Pictures") && photo.save(home.path() + "/Pictures/photo.png"));
    _display = std::make_unique<VirtualDisplay>();

    const unsigned seed = Soak::Setting("STITCHERY_KILL_SEED", 1), kills = Soak::Setting("STITCHERY_KILLS", 4);
    std::cerr << "kills: seed " << seed << ", " << kills << " kills\n";
    _random.seed(seed);
    std::map<Action, int> landed, tried;
    int painted = 0;
    for (unsigned kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
        // A short run has each action once; then they come at random. A stroke needs an imported work, and a clearing
        // any.
        constexpr std::array kFirst{Action::Import, Action::Paint, Action::Clear};
        const int roll = Between(0, 9);
        Action action = kill <= kFirst.size() ? kFirst[kill - 1]
                        : roll == 0           ? Action::Start
                        : roll <= 5           ? Action::Paint
                        : roll <= 7           ? Action::Import
                                              : Action::Clear;
        if ((action == Action::Paint && !HasImport(saved)) || (action == Action::Clear && saved.empty())) {
            action = Action::Import;
        }
        ++tried[action];
        std::map<int, int> seen = saved;
        Program game(*_display, DataFolder(), home.path());
        if (action == Action::Start) {
            game.Pause(std::chrono::milliseconds(Between(20, 2500)));
            game.Kill();
            ++landed[action];
        } else {
            ReachLobby(game);
            const bool mid = action == Action::Paint    ? KillWhilePainting(game, seen)
                             : action == Action::Import ? KillWhileImporting(game)
                                                        : KillWhileClearing(game, seen);
            landed[action] += mid;
        }

        const std::map<int, int> now = StoredCells();
        int cleared = 0;
        for (const auto& [id, cells] : seen) {
            if (!now.contains(id)) {
                EXPECT_TRUE(action == Action::Clear && ++cleared == 1) << "The pattern " << id << " is gone";
            } else {
                EXPECT_GE(now.at(id), cells) << "The pattern " << id << " lost cells";
            }
        }
        if (action == Action::Paint) {
            for (const auto& [id, cells] : now) {
                painted += std::max(0, cells - (saved.contains(id) ? saved.at(id) : 0));
            }
        }
        saved = now;
    }

    std::cerr << "kills: " << landed[Action::Paint] << " of " << tried[Action::Paint] << " mid-stroke, "
              << landed[Action::Import] << " of " << tried[Action::Import] << " mid-import, " << landed[Action::Clear]
              << " of " << tried[Action::Clear] << " mid-clear, " << landed[Action::Start] << " during start-up; "
              << painted << " cells painted and kept\n";
    // Strokes that only ever panned would test nothing.
    EXPECT_TRUE(tried[Action::Paint] == 0 || painted > 0);
    // The game still starts after the last kill.
    Program game(*_display, DataFolder(), home.path());
    ReachLobby(game);
}

} // namespace
