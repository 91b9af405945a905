#include "PixelArtCore/Scripts/Data/RecordJson.h"
#include "Soak/Setting.h"
#include "Support/StoredProgress.h"

#include <QCoreApplication>
#include <QProcess>

#include <iostream>
#include <random>

namespace PatternFolder = PixelArtCore::Common::PatternFolder;

namespace {

/// The real program, killed without warning again and again on one data folder with patterns under way.
class Kills : public Support::GameTest {
protected:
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
};

TEST_F(Kills, EveryPatternLoadsAfterTheProgramIsKilledAndNoneLosesWhatWasSaved) {
    AllowError("");
    LaunchIntoLobby();
    for (const int id : {100, 101, 102}) {
        Support::StoreProgress(*this, id, 10 * (id - 99));
    }
    Quit();
    std::map<int, int> saved = StoredCells();
    ASSERT_EQ(saved.size(), 3u);

    const unsigned seed = Soak::Setting("STITCHERY_KILL_SEED", 1), kills = Soak::Setting("STITCHERY_KILLS", 6);
    std::cerr << "kills: seed " << seed << ", " << kills << " kills\n";
    std::mt19937 random(seed);
    for (unsigned kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
        QProcess game;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(QCoreApplication::applicationDirPath() + "/stitchery",
                   {"--data-dir", QString::fromStdString(DataFolder())});
        ASSERT_TRUE(game.waitForStarted());
        game.waitForFinished(std::uniform_int_distribution(20, 2500)(random));
        game.kill();
        game.waitForFinished();

        const std::map<int, int> now = StoredCells();
        for (const auto& [id, cells] : saved) {
            EXPECT_GE(now.at(id), cells) << "The pattern " << id << " lost cells";
        }
        saved = now;
    }
}

} // namespace
