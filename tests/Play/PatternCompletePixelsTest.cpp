/*
 * Checks pixel by pixel that the pictures saved and shared from the completion window are exact
 * enlargements of the pattern. Finished makes records with every cell painted, the window is
 * reached by playing or opened directly, and Save fetches the written file for comparison with the
 * source. Thumbnails are requested beforehand in an outdated state, so that a picture taken from
 * them would show. The last test covers a failing save.
 */
#include "Engine/Files.h"
#include "Engine/Localization.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Platform/AppSettings.h"
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowData.h"
#include "Support/StartPattern.h"

using namespace Engine;
using namespace Game::Windows;
using PatternCompleteWindow::PatternCompleteWindowData;
using GameData = Support::Painter::GameData;

namespace {

/// Four colours, laid out so that no cell matches a neighbour and no flip or shift of the picture matches it.
std::shared_ptr<Texture> Weave(int width, int height) {
    constexpr Color32 kColors[] = {{200, 30, 60, 255}, {20, 160, 90, 255}, {40, 60, 220, 255}, {250, 200, 10, 255}};
    auto picture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The first term changes with each step sideways or up, so direct neighbours differ.
            // The second picks the pair of colours in an uneven rhythm. At x = 3, y = 1 it gives 4
            // % 2 + 12 / 7 % 2 * 2 = 2, the third colour, and at x = 4 it gives 1 + 0 = 1, the
            // second.
            picture->SetPixel(x, y, kColors[(x + y) % 2 + (x * x + 3 * y) / 7 % 2 * 2]);
        }
    }
    return picture;
}

testing::AssertionResult IsEnlargementOf(const Texture& actual, const Texture& cells, int scale) {
    // The size is checked first, which keeps the cell lookups below within the smaller picture.
    if (actual.GetWidth() != cells.GetWidth() * scale || actual.GetHeight() != cells.GetHeight() * scale) {
        return testing::AssertionFailure() << "The size is " << actual.GetWidth() << " x " << actual.GetHeight();
    }
    for (int y = 0; y < actual.GetHeight(); ++y) {
        for (int x = 0; x < actual.GetWidth(); ++x) {
            // Whole-number division maps each block of pixels to one cell: at scale 8, pixel (17,
            // 9) belongs to cell (2, 1).
            if (actual.GetPixel(x, y) != cells.GetPixel(x / scale, y / scale)) {
                return testing::AssertionFailure() << "Pixel " << x << ", " << y << " is not its cell's colour";
            }
        }
    }
    return testing::AssertionSuccess();
}

class PatternCompletePixels : public Support::GameTest {
protected:
    /// Records in which every cell is painted.
    std::shared_ptr<GameData> Finished(int patternId, const std::shared_ptr<Texture>& picture) {
        auto game = Await(Locator().ProgressComponent->CreateData(patternId, picture));
        // A cell counts as painted when its progress holds the target's index, so copying all of
        // them finishes the pattern.
        game->TargetProgressData->Pixels = game->TargetData->Pixels;
        return game;
    }

    static void AskForThumbnail(const GameData& game) {
        // The result is dropped, because the call matters only for making the cache prepare a
        // thumbnail in the state of these records.
        Locator().TextureCach->GetProgress(game.TargetMeta, game.TargetData, game.TargetProgressData);
    }

    /// Taps the save button, and takes the picture out of the album again.
    std::shared_ptr<Texture> Save() {
        const std::string album = Outside->PicturesFolder() + "/Patterns";
        Tap("PatternCompleteWindow/save");
        Step(10);
        const std::string file = Files::Combine(album, Files::ListFiles(album).at(0));
        EXPECT_TRUE(file.starts_with(album + "/Pattern_")) << file;
        auto picture = Texture::Decode(Files::Read(file));
        // Emptying the album lets the next call take the first file again and be sure that it is
        // the new one.
        Files::Delete(file);
        return picture;
    }

    // Either mark is enough, so a false result means that both are absent.
    bool ShowsMarks() const { return Find("PatternCompleteWindow/experience") || Find("PatternCompleteWindow/energy"); }
};

TEST_F(PatternCompletePixels, TheLastCellOfAGameIsInTheSavedAndTheSharedPicture) {
    // From here one pattern brings no new level, and so no second panel.
    Server.Player().SetLevel(10);
    LaunchIntoLobby();
    const auto picture = Weave(100, 100);
    const auto game = Finished(7, picture);
    // Column 50 of row 60, in rows of 100 cells, is index 6050. It is the one cell left to paint.
    game->TargetProgressData->Pixels[50 + 60 * 100] = PixelArtCore::Data::ProgressData::kUnpainted;
    // With 9,999 of 10,000 cells painted the game starts beyond 75 percent, so that reward is
    // marked as claimed and a single claim remains for the end.
    game->TargetProgressData->ClaimedReward_75 = true;
    // The thumbnail is asked for while the cell is still missing. Saving that picture enlarged
    // would fail the comparison.
    AskForThumbnail(*game);

    Support::Painter(*this, *Support::StartPattern(*this, 7, picture)).PaintCell({50, 60});
    Tap("ProgressRewardPanel/claim");
    EXPECT_TRUE(ShowsMarks());

    EXPECT_TRUE(IsEnlargementOf(*Save(), *picture, 8));
    EXPECT_TRUE(FindText(Localization::Translate("saved_to_gallery")));

    // The shared picture goes to a file chosen here, apart from the name that the program
    // suggests, which is checked separately.
    Outside->ChosenFile = DataFolder() + "/shared.png";
    Tap("PatternCompleteWindow/share");
    ASSERT_TRUE(WaitUntil([&] { return bool(Find("ShareSheet")); }));
    EXPECT_TRUE(FindText(Localization::Translate("share_text")));
    EXPECT_TRUE(FindText(Platform::AppSettings::Current().StoreAddress));
    Tap("ShareSheet/save");
    EXPECT_EQ(Outside->SuggestedFile, Outside->PicturesFolder() + "/Image.png");
    Tap("PatternCompleteWindow/back");
    EXPECT_TRUE(IsEnlargementOf(*Texture::Decode(Files::Read(Outside->ChosenFile)), *picture, 8));
    WaitForState(StateType::LobbyState);
}

TEST_F(PatternCompletePixels, EverySizeIsSavedCellForCellWhateverTheThumbnailHeld) {
    LaunchIntoLobby();
    int patternId = 0;
    // The widths lie just below and at 100 and 200, where the expected scale falls from 10 to 8
    // and from 8 to 5.
    for (const auto [width, height, scale] : {std::array{99, 37, 10}, {100, 151, 8}, {199, 20, 8}, {200, 63, 5}}) {
        const auto picture = Weave(width, height);
        const auto game = Finished(++patternId, picture);

        // The fill of an unpainted thumbnail queues behind others, and arrives when the window is already open.
        GameData unpainted = *game;
        // The copy shares its other records with the game, but clearing this pointer affects the
        // copy alone.
        unpainted.TargetProgressData = nullptr;
        for (int other = 1; other <= 24; ++other) {
            GameData busywork = unpainted;
            // The meta needs a copy of its own, or the new id would also change the game's
            // pattern.
            busywork.TargetMeta = std::make_shared<PixelArtCore::Data::PatternMeta>(*game->TargetMeta);
            // The ids stay apart between rounds: the first uses 9101 to 9124, the second 9201 to
            // 9224.
            busywork.TargetMeta->PatternId = 9000 + 100 * patternId + other;
            AskForThumbnail(busywork);
        }
        AskForThumbnail(unpainted);

        Windows().OpenWindow(WindowId::PatternCompleteWindow, std::make_shared<PatternCompleteWindowData>(game));
        // Two saves are compared, one right after opening and one later, so a late fill cannot
        // replace the finished picture unnoticed.
        EXPECT_TRUE(IsEnlargementOf(*Save(), *picture, scale)) << width;
        EXPECT_TRUE(IsEnlargementOf(*Save(), *picture, scale)) << width << ", once the old fill has arrived";
        EXPECT_FALSE(ShowsMarks());
        Tap("PatternCompleteWindow/back");
        EXPECT_FALSE(Find("PatternCompleteWindow"));
        EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));
    }
}

TEST_F(PatternCompletePixels, ANarrowGameShowsNoMarksAndAFailedSaveNoToast) {
    LaunchIntoLobby();
    // With a file in the folder's place the album cannot be created, which makes the save fail.
    Files::Write(Outside->PicturesFolder(), "A file stands where the folder should be.");
    const auto data = std::make_shared<PatternCompleteWindowData>(Finished(7, Weave(99, 10)));
    // IsGame is set here, unlike in the test above, so the missing marks are due to the narrow
    // picture.
    data->IsGame = true;
    Windows().OpenWindow(WindowId::PatternCompleteWindow, data);

    Tap("PatternCompleteWindow/save");
    Step(10);
    EXPECT_FALSE(ShowsMarks());
    EXPECT_FALSE(Find("NotificationPanel"));
}

} // namespace
