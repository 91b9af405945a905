/*
 * Follows a pattern from the tap on its cell, or from the import of a photo, to the running game,
 * and checks what is stored on the way. The fixture draws photos, places them where the file
 * dialog will find them, and reads the id of the pattern that is played. Many tests damage or hold
 * back something and then try again, because a failed or interrupted start must leave the lobby
 * usable. Imported photos take ids from 100000 upwards.
 */
#include "Play/LobbyTest.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Support/Painter.h"
#include "Support/StoredProgress.h"

#include <limits>

using namespace Engine;
using namespace Game::Constants;
using namespace std::string_literals;
using Game::Windows::GameWindow::Data::GameData;
using Varnholt::StorageData::StorageDataManager;
namespace PatternFolder = PixelArtCore::Common::PatternFolder;

namespace {

class PatternStartTest : public LobbyTest {
public:
    // Waits for the game to begin before reading its record, so a test can call it straight after
    // the tap.
    int PlayedId() {
        WaitForState(StateType::GameState);
        return Record<GameData>().TargetMeta->PatternId;
    }

    /// Blue, with red ends that lie outside the centred square.
    void ChoosePhoto(int width, int height) {
        Texture photo(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Doubled distances avoid halves at the centre. In a photo of 108 by 192 the
                // square covers rows 42 to 149, and red begins at row 39 and at row 153, which
                // leaves a narrow blue margin. A square photo has no red at all.
                const bool isEnd =
                    std::max(std::abs(2 * x - width), std::abs(2 * y - height)) > std::min(width, height) + 4;
                photo.SetPixel(x, y, isEnd ? Color32{220, 0, 0, 255} : Color32{0, 0, 220, 255});
            }
        }
        ChooseFile(photo.EncodeToPng());
    }

    void ChooseFile(const std::string& bytes) {
        Outside->ChosenFile = DataFolder() + "/photo.png";
        Files::Write(Outside->ChosenFile, bytes);
    }

    // For imports that must fail: the waiting panel has to appear and go away again. It does not
    // look for a toast, since a cancelled pick shows none.
    void ImportInVain() {
        Tap("import");
        ASSERT_TRUE(Appears("PendingPanel"));
        ASSERT_TRUE(WaitUntil([&] { return !Find("PendingPanel"); }));
    }
};

TEST_F(PatternStartTest, AFirstTapMakesTheRecordsAndStartsTheGame) {
    LaunchIntoLobby();
    Tap(CellOf(kFirstPattern));
    ASSERT_TRUE(Appears("PreloaderWindow"));
    // The records must already exist while the flow is still in the lobby, before the game reads
    // them.
    EXPECT_TRUE(PatternFolder::IsStarted(kFirstPattern));
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));

    EXPECT_EQ(PlayedId(), kFirstPattern);
    const GameData& game = Record<GameData>();
    EXPECT_EQ(game.TargetData->Width, 140);
    EXPECT_LE(game.TargetData->Palette.size(), 32u);
    // The picture that is played has been reduced to the palette, so a pixel and the colour of its
    // index agree exactly.
    EXPECT_EQ(game.TargetTexture->GetPixel(70, 70), game.TargetData->Palette[game.TargetData->GetPixel(70, 70)]);
}

TEST_F(PatternStartTest, AStartedPatternGoesOnAndACompleteOneIsOnlyShown) {
    LaunchIntoLobby();
    StoreProgress(*this, kFirstPattern, 100);
    StoreProgress(*this, kSecondPattern, 40);

    // A new launch makes the lobby read the progress that was just stored.
    LaunchIntoLobby();
    Tap(CellOf(kFirstPattern));
    EXPECT_TRUE(Appears("PatternCompleteWindow"));
    // Leaves time for a wrongly started game to show itself.
    Wait(0.7);
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));

    LaunchIntoLobby();
    Tap(CellOf(kSecondPattern));
    EXPECT_EQ(PlayedId(), kSecondPattern);
    EXPECT_EQ(Record<GameData>().TargetProgressData->Percents, 40);
}

TEST_F(PatternStartTest, TapsDuringAStartAreIgnored) {
    // Held downloads keep the first start open, so that the later taps and the import fall within
    // it.
    Server.Hold("Download");
    LaunchIntoLobby();
    Tap(CellOf(kFirstPattern));
    Tap(CellOf(kFirstPattern));
    Tap(CellOf(kSecondPattern));
    Tap("import");
    Server.Restore("Download");

    EXPECT_EQ(PlayedId(), kFirstPattern);
    Wait(1);
    EXPECT_TRUE(Flow().IsIn(StateType::GameState));
    // A missing folder shows that the tap on the second pattern was dropped and not kept for
    // later.
    EXPECT_FALSE(PatternFolder::IsStarted(kSecondPattern));
    EXPECT_TRUE(Outside->FileDialogs.empty());
}

TEST_F(PatternStartTest, AStartCutShortByARestartDoesNotBlockTheNext) {
    LaunchIntoLobby();
    Tap(CellOf(kFirstPattern));
    // Interrupts the start before it can finish. Whatever marks a start as running must not
    // outlive the restart.
    Restart();
    WaitForState(StateType::LobbyState);

    Tap(CellOf(kSecondPattern));
    EXPECT_EQ(PlayedId(), kSecondPattern);
}

TEST_F(PatternStartTest, AMissingPictureEndsInAToastAndCanBeTriedAgain) {
    // Without its first letter the text matches the message with either a capital or a small p.
    AllowError("attern 100");
    Server.Fail("images/100.png");
    LaunchIntoLobby();
    Tap(CellOf(kFirstPattern));
    EXPECT_TRUE(TextAppears("This pattern could not be opened"));
    // The cell's own preview needs the same picture, so it is still waiting as well.
    EXPECT_TRUE(PartOf(CellOf(kFirstPattern), "loading"));

    Server.Restore("images/100.png");
    Tap(CellOf(kFirstPattern));
    EXPECT_EQ(PlayedId(), kFirstPattern);
}

TEST_F(PatternStartTest, DamagedRecordsEndInAToastAndCanBeCleared) {
    AllowError("");
    LaunchIntoLobby();
    StoreProgress(*this, kFirstPattern, 40);
    // A lone brace is no complete JSON. The relaunch that follows makes the records come from the
    // file.
    Files::Write(PatternFolder::Of(kFirstPattern) + "/Data.json", "{");
    LaunchIntoLobby();

    Tap(CellOf(kFirstPattern));
    EXPECT_TRUE(TextAppears("This pattern could not be opened"));
    Tap(PartOf(CellOf(kFirstPattern), "clear"));
    Tap(CellOf(kFirstPattern));
    EXPECT_EQ(PlayedId(), kFirstPattern);
}

TEST_F(PatternStartTest, ADamagedPictureIsFetchedAgainButADamagedPhotoCanOnlyBeCleared) {
    AllowError("has no picture");
    LaunchIntoLobby();
    ChoosePhoto(20, 20);
    Tap("import");
    const int photo = PlayedId();
    // Both pictures are damaged alike, but only the catalogue pattern has a server to fetch it
    // from again. The photo's sole copy is the stored one.
    for (const int id : {photo, kFirstPattern}) {
        Files::Write(PatternFolder::PicturePath(id), "damaged");
    }

    LaunchIntoLobby();
    Tap("myWorkTab");
    Tap("works/pattern");
    EXPECT_TRUE(TextAppears("This pattern could not be opened"));
    Tap(PartOf(Cells("works/pattern").at(0), "clear"));
    EXPECT_FALSE(Files::DirectoryExists(PatternFolder::Of(photo)));

    Tap("catalogTab");
    Tap(CellOf(kFirstPattern));
    EXPECT_EQ(PlayedId(), kFirstPattern);
    EXPECT_NE(Texture::Decode(Files::Read(PatternFolder::PicturePath(kFirstPattern))), nullptr);
}

TEST_F(PatternStartTest, ThePhotosCentredSquareBecomesAPattern) {
    int expectedId = 100000;
    // A tall, a wide and an extremely narrow photo, all with a shorter side below 140, so the
    // square must be enlarged each time.
    for (const Vector2Int size : {Vector2Int{108, 192}, {3000, 60}, {2, 4000}}) {
        LaunchIntoLobby();
        ChoosePhoto(size.X, size.Y);
        Tap("import");

        EXPECT_EQ(PlayedId(), expectedId);
        EXPECT_FALSE(Find("PendingPanel"));
        const GameData& game = Record<GameData>();
        EXPECT_EQ(game.TargetData->Pixels.size(), 140u * 140u);
        // A single blue entry proves that no red from outside the square got into the pattern.
        ASSERT_EQ(game.TargetData->Palette.size(), 1u);
        EXPECT_GT(game.TargetData->Palette[0].B, 200);
        const auto stored = Texture::Decode(Files::Read(PatternFolder::PicturePath(expectedId++)));
        // The stored picture must match the played one, because a later start reads it back from
        // the file.
        EXPECT_TRUE(stored->GetPixels() == game.TargetTexture->GetPixels());
    }
    EXPECT_TRUE(WasReported(AnalyticsConstants::kOnImportClickEvent));
}

TEST_F(PatternStartTest, AnImportedPhotoIsPlayedAndListedAmongTheWorks) {
    LaunchIntoLobby();
    ChoosePhoto(20, 20);
    Tap("import");
    const int id = PlayedId();
    // The preloader blocks what lies beneath it, so painting has to wait until it is gone.
    ASSERT_TRUE(WaitUntil([&] { return !Find("PreloaderWindow"); }));
    Support::Painter(*this, Record<GameData>()).PaintCell({70, 70});
    Tap("GameWindow/back");
    WaitForState(StateType::LobbyState);

    LaunchIntoLobby();
    Tap("myWorkTab");
    Tap("pattern");
    EXPECT_EQ(PlayedId(), id);
    // The plain blue photo has one colour, so the painted cell holds index 0.
    EXPECT_EQ(Record<GameData>().TargetProgressData->Map(70, 70), 0);
}

TEST_F(PatternStartTest, ACancelledOrUnreadablePickUsesNoId) {
    AllowError("The photo is no picture");
    LaunchIntoLobby();
    // No file has been chosen yet, which stands for a cancelled dialog. It must end without a
    // toast.
    ImportInVain();
    Wait(0.2);
    EXPECT_FALSE(Find("NotificationPanel"));

    ChooseFile("a shopping list");
    ImportInVain();
    EXPECT_TRUE(TextAppears("This photo could not be imported"));
    EXPECT_FALSE(Service<StorageDataManager>().Has(StorageKeys::kLastImportedId));

    ChoosePhoto(20, 20);
    Tap("import");
    EXPECT_EQ(PlayedId(), 100000);
    // The s suffix makes a string of full length, as a plain literal would end the comparison at
    // its zero byte.
    EXPECT_EQ(StoredValues().at(StorageKeys::kLastImportedId), "\x06\xA0\x86\x01\x00"s);
}

TEST_F(PatternStartTest, AnImportThatCannotBeStoredEndsInAToast) {
    AllowError("");
    LaunchIntoLobby();
    Files::CreateDirectory(PatternFolder::Root());
    // A file at the path of the next id's folder prevents the folder from being made.
    Files::Write(PatternFolder::Of(100000), "a file where the folder belongs");
    ChoosePhoto(20, 20);
    ImportInVain();

    EXPECT_TRUE(TextAppears("This photo could not be imported"));
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));
}

TEST_F(PatternStartTest, ADamagedLastIdNeverLeadsToAPatternInUse) {
    int expectedId = 100000;
    // The first import takes 100000. With -7 stored that id is already in use, so 100001 follows.
    // A stored 100000 points to 100001, also in use, and gives 100002. The largest int must not
    // overflow and gives 100003.
    for (const int lastId : {0, -7, 100000, std::numeric_limits<int>::max()}) {
        LaunchIntoLobby();
        Service<StorageDataManager>().Set(StorageKeys::kLastImportedId, lastId);
        ChoosePhoto(20, 20);
        Tap("import");
        EXPECT_EQ(PlayedId(), expectedId++);
    }
}

} // namespace
