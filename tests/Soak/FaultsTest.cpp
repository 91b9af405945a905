#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Soak/WayBack.h"
#include "Soak/WriteFaults.h"
#include "Support/Painter.h"

#include <set>

using namespace Engine;
using PixelArtCore::Data::ProgressData;
namespace PatternFolder = PixelArtCore::Common::PatternFolder;

namespace {

/// The main road, walked again and again with one backend call or one file write failing each time.
class Faults : public Support::GameTest {
protected:
    void SetUp() override {
        // The failures are logged as errors, as they should be.
        AllowError("");
        LaunchIntoLobby();
    }

    /// From the lobby into the first pattern, a few cells painted, back to the lobby, and a restart.
    void WalkTheRoad() {
        Tap("catalogue/pattern");
        if (!WaitUntil([this] { return Find("field") && !Find("PreloaderWindow"); })) {
            throw std::runtime_error("The pattern did not open");
        }
        const Support::Painter::GameData game = Record<Support::Painter::GameData>();
        _pattern = game.TargetMeta->PatternId;
        Support::Painter painter(*this, game);
        for (std::size_t color = 0; color < game.TargetData->Palette.size(); ++color) {
            const auto cells = painter.UnpaintedCells(static_cast<int>(color));
            if (cells.size() > 3) {
                for (int cell = 0; cell < 3; ++cell) {
                    painter.PaintCell(cells[cell]);
                }
                break;
            }
        }
        Tap("back");
        WaitForState(StateType::LobbyState);
        Restart();
        WaitForState(StateType::LobbyState);
    }

    /// The cells that the pattern's stored records have painted.
    int StoredCells() const {
        const auto progress =
            PixelArtCore::Common::FileUtil::Load<ProgressData>(PatternFolder::Of(_pattern), PatternFolder::kProgress);
        return progress ? static_cast<int>(std::ranges::count_if(progress->Pixels, [](int p) { return p >= 0; })) : 0;
    }

    /// Walks the road with the fault, which must leave the player a way on, and then without it.
    void Survive(const std::string& fault, const std::function<void()>& mend) {
        SCOPED_TRACE(fault);
        const int cells = StoredCells();
        const int coins = Server.Player().Balance("CN");
        try {
            WalkTheRoad();
        } catch (const std::exception& error) {
            std::cerr << fault << ": the road broke off: " << error.what() << '\n';
        }
        // While the fault lasts, the lobby is in reach, or at least something on screen answers a tap.
        const bool onward = Soak::FindTheWayBack(*this, 10) || std::ranges::any_of(Soak::kWaysOut, [this](auto name) {
                                return std::ranges::any_of(FindAll(name), [this](auto c) { return IsReachable(c); });
                            });
        EXPECT_TRUE(onward) << "Nothing to tap while " << fault;
        mend();
        ASSERT_TRUE(Soak::FindTheWayBack(*this)) << "No way back once " << fault << " was mended";
        EXPECT_GE(StoredCells(), cells) << "Painted cells were lost";
        EXPECT_GE(Server.Player().Balance("CN"), coins) << "Coins were lost";
        ASSERT_NO_THROW(WalkTheRoad()) << "The road is closed after " << fault;
        EXPECT_GT(StoredCells(), cells);
    }

    int _pattern = 0;
};

TEST_F(Faults, EachCallAndEachWriteOfTheMainRoadMayFailAndThePlayerGoesOn) {
    const std::size_t callsBefore = Server.Calls().size(), writesBefore = Soak::WriteFaults::Written().size();
    WalkTheRoad();
    const std::set<std::string> calls(Server.Calls().begin() + static_cast<long>(callsBefore), Server.Calls().end());
    std::set<std::string> files;
    const auto written = Soak::WriteFaults::Written();
    for (auto path = written.begin() + static_cast<long>(writesBefore); path != written.end(); ++path) {
        files.insert(path->substr(path->find_last_of('/') + 1));
    }
    ASSERT_FALSE(calls.empty());
    ASSERT_FALSE(files.empty());

    for (const std::string& call : calls) {
        Server.Fail(call);
        Survive("the call " + call, [&] { Server.Restore(call); });
    }
    for (const std::string& file : files) {
        Soak::WriteFaults::FailFile(file);
        Survive("the write of " + file, [] { Soak::WriteFaults::FailFile(""); });
    }
    std::cerr << "faults: " << calls.size() << " calls and " << files.size() << " files failed in turn\n";
}

} // namespace
