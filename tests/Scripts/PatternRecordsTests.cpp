/*
 * Checks how pattern records are created, saved, loaded, refused and cleared on disk, and how
 * their JSON is parsed. The fixture launches the engine and keeps one component in Records, which
 * answers from memory for a pattern it has created; a test that wants the files read asks
 * NewComponent for another one. Tests compare exact file text, damage files through Edit, or start
 * work and cut across it with a quit or a removal. Pattern records lie under Patterns in the data
 * folder, in a folder named after the id.
 */
#include "Engine/Clock.h"
#include "Engine/Files.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace PixelArtCore::Common;
using namespace PixelArtCore::Data;
using Game::Managers::ProgressComponent;
using testing::ElementsAre;

namespace {

class PatternRecords : public Support::EngineTest {
protected:
    PatternRecords() { Start(); }

    // Also called after Quit in the middle of a test. Records must then be fetched anew, since the
    // old component belonged to the engine run that ended.
    void Start() {
        Launch();
        Records = NewComponent();
    }

    // The result holds no patterns in memory yet, so its first GetGameData for an id has to go
    // through the files.
    Ref<ProgressComponent> NewComponent() {
        return Instantiate(R"(Item { Attach { type: "ProgressComponent" } })").GetComponent<ProgressComponent>();
    }

    /// Its last two pixels differ in alpha alone.
    static std::shared_ptr<Texture> Picture() {
        return std::make_shared<Texture>(
            2, 2, std::vector<Color32>{{9, 8, 7, 255}, {1, 1, 1, 0}, {9, 8, 7, 255}, {9, 8, 7, 6}});
    }

    std::string Path(const std::string& relative) const { return DataFolder() + "/Patterns/" + relative; }

    // Replaces the first occurrence only. If the text is absent, find gives npos and replace
    // throws std::out_of_range, so an edit that no longer matches the file format fails the test
    // instead of silently changing nothing.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Files::Read(Path(file));
        Files::Write(Path(file), text.replace(text.find(from), from.size(), to));
    }

    Ref<ProgressComponent> Records;
};

TEST_F(PatternRecords, ANewPatternWritesItsThreeFiles) {
    EXPECT_EQ(Await(Records->GetGameData(12)), nullptr);
    EXPECT_FALSE(Files::DirectoryExists(Path("12")));

    // This many seconds does not fit into 32 bits, so the SaveDate expected below also proves that
    // the time is not cut short.
    Clock::Set(DateTime(std::chrono::seconds(5'000'000'000)));
    const auto game = Await(Records->CreateData(12, Picture()));

    EXPECT_EQ(Files::Read(Path("12/Meta.json")), R"({"PatternId":12,"Width":2,"Height":2})");
    // Alpha counts when colours are compared, so 9,8,7 gets two palette entries. The pixel with
    // alpha 0 becomes -1 whatever its colour, which gives 0,-1,0,1.
    EXPECT_EQ(Files::Read(Path("12/Data.json")),
              R"({"Palette":[{"r":9,"g":8,"b":7,"a":255},{"r":9,"g":8,"b":7,"a":6}],)"
              R"("Width":2,"Height":2,"Pixels":[0,-1,0,1]})");
    EXPECT_EQ(Files::Read(Path("12/Progress.json")),
              R"({"Pixels":[-1,-1,-1,-1],"Width":2,"Height":2,"Percents":0,"SaveDate":5000000000,"ActiveStyleId":0,)"
              R"("UnlockedStyleIds":[0],"ClaimedReward_25":false,"ClaimedReward_50":false,"ClaimedReward_75":false,)"
              R"("ClaimedReward_100":false})");
    EXPECT_EQ(Await(Records->GetGameData(12)), game);

    // A clear picture gives a pattern without colours, which still loads.
    Await(Records->CreateData(13, std::make_shared<Texture>(2, 1)));
    const auto clear = Await(NewComponent()->GetGameData(13));
    EXPECT_THAT(clear->TargetData->Palette, testing::IsEmpty());
    EXPECT_THAT(clear->TargetData->Pixels, ElementsAre(-1, -1));
}

TEST_F(PatternRecords, TheLastSaveBeforeQuittingIsLoadedOnceForEveryone) {
    const auto game = Await(Records->CreateData(12, Picture()));
    ProgressData& progress = *game->TargetProgressData;
    progress.Pixels[3] = 1;
    progress.ActiveStyleId = 8;
    progress.UnlockedStyleIds = {0, 8};
    progress.ClaimedReward_50 = true;
    // Twenty writes to the same file are started without waiting, with Percents 0 to 19. The loop
    // leaves 20 behind, and the decrement after it brings progress back to what the last write
    // holds.
    for (progress.Percents = 0; progress.Percents < 20; ++progress.Percents) {
        FileUtil::WriteAsync(progress, Path("12/"), "Progress");
    }
    --progress.Percents;
    // Requested while writes may still be pending, yet it must return the last of them. This call
    // takes a folder relative to the data folder, while the writes got the full path.
    const auto readBehindTheWrites = FileUtil::LoadDataAsync<ProgressData>("Patterns/12", "Progress");
    EXPECT_EQ(*Await(readBehindTheWrites), progress);

    progress.Percents = 33;
    FileUtil::WriteAsync(progress, Path("12/"), "Progress");
    // Nothing awaits the write of 33, so it has to reach the disk as part of quitting.
    Quit();
    Start();

    // The second request is made before the first is awaited. Both must end in the same object, or
    // two callers would change separate copies of the progress.
    const auto first = Records->GetGameData(12);
    const auto second = Records->GetGameData(12);
    EXPECT_EQ(Await(first), Await(second));
    EXPECT_EQ(*first.Get()->TargetMeta, *game->TargetMeta);
    EXPECT_EQ(*first.Get()->TargetData, *game->TargetData);
    EXPECT_EQ(*first.Get()->TargetProgressData, progress);
}

TEST_F(PatternRecords, DamagedRecordsFailToLoadAndAreLeftAlone) {
    AllowError("cannot be loaded");
    // Each row names a record, the text to find and its replacement. The target pixels are
    // 0,-1,0,1 with two colours, so progress may not hold 2, nor 1 at the first pixel, nor 0 at
    // the second. 4294967297 and 4294967295 would wrap to the valid values 1 and -1 in 32 bits.
    // Sizes 4x1 and -2x-2 still multiply to four pixels, so checking the product alone would miss
    // them.
    const std::vector<std::array<std::string, 3>> damages{
        {"Meta", "}", ""},
        {"Meta", "12", "13"},
        {"Meta", R"("Width":2,"Height":2)", R"("Width":4,"Height":1)"},
        {"Data", "[0,-1,0,1]", "[0,-1,0]"},
        {"Data", "[0,-1,0,1]", "[0,-1,0,2]"},
        {"Data", "[0,-1,0,1]", "[0,-2,0,1]"},
        {"Data", "[0,-1,0,1]", "[0,-1,0,4294967297]"},
        {"Data", "255", "256"},
        {"Progress", "[-1,", "[2,"},
        {"Progress", "[-1,", "[1,"},
        {"Progress", "[-1,-1,", "[-1,0,"},
        {"Progress", "[-1,", "[1e300,"},
        {"Progress", "[-1,", "[4294967295,"},
        {"Progress", "-1]", "-1,]"},
        {"Progress", R"("Width":2,"Height":2)", R"("Width":-2,"Height":-2)"},
    };
    for (const auto& [record, from, to] : damages) {
        const std::string file = "12/" + record + ".json";
        // Creating the pattern again overwrites the damage of the previous row, so each round
        // tests one fault.
        Await(Records->CreateData(12, Picture()));
        Edit(file, from, to);
        const std::string damaged = Files::Read(Path(file));

        EXPECT_THROW(Await(NewComponent()->GetGameData(12)), std::runtime_error) << damaged;
        EXPECT_EQ(Files::Read(Path(file)), damaged);
    }
    EXPECT_EQ(CountLogged("Pattern 12 cannot be loaded"), damages.size());

    Await(Records->CreateData(12, Picture()));
    const auto later = NewComponent();
    // The same component is asked again once the file is back, which shows that a failed load is
    // not remembered.
    Files::Move(Path("12/Data.json"), Path("12/Away"));
    EXPECT_THROW(Await(later->GetGameData(12)), std::runtime_error);
    Files::Move(Path("12/Away"), Path("12/Data.json"));
    // Style 9 is not in the unlocked list [0], so the load falls back to 0 instead of failing. The
    // file keeps the 9, as the next edit relies on finding it there.
    Edit("12/Progress.json", R"("ActiveStyleId":0)", R"("ActiveStyleId":9)");
    EXPECT_EQ(Await(later->GetGameData(12))->TargetProgressData->ActiveStyleId, 0);
    Edit("12/Progress.json", R"("ActiveStyleId":9)", R"("ActiveStyleId":-1)");
    EXPECT_EQ(Await(NewComponent()->GetGameData(12))->TargetProgressData->ActiveStyleId, 0);
}

TEST(RecordJson, AProgressRecordMayBeReformattedButNotCutShort) {
    ProgressData progress(2, 1);
    progress.Pixels[1] = 31;
    // Key order and spaces are free, the unknown key is ignored, and missing keys take the values
    // of a new record.
    EXPECT_EQ(RecordJson::Parse<ProgressData>(R"({"Pixels":[-1, 31], "Height": 1, "New": 0, "Width": 2})"), progress);

    const std::string whole = RecordJson::Write(progress);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_ANY_THROW(RecordJson::Parse<ProgressData>(whole.substr(0, length))) << length;
    }
}

TEST_F(PatternRecords, ClearingKeepsADownloadedPictureButNotAnImportedOne) {
    int clears = 0;
    Records->OnClearClick.Add(this, [&] { ++clears; });
    // The two ids sit on either side of the border: 99999 is the last downloaded picture and
    // 100000 the first imported one.
    for (const int id : {99999, 100000}) {
        const auto game = Await(Records->CreateData(id, Picture()));
        Files::Write(PatternFolder::PicturePath(id), "picture");
        Files::Write(PatternFolder::Of(id) + "/PreviewQ.png", "preview");
        // Left unawaited on purpose: a write still pending when the pattern is removed must not
        // put Progress.json back.
        FileUtil::WriteAsync(*game->TargetProgressData, PatternFolder::Of(id), "Progress");

        Records->RemoveItem(id);
        Step();
        EXPECT_EQ(Await(Records->GetGameData(id)), nullptr);
    }
    EXPECT_THAT(Files::ListDirectories(Path("")), ElementsAre("99999"));
    EXPECT_THAT(Files::ListFiles(Path("99999")), ElementsAre("99999.jpg"));
    EXPECT_TRUE(Records->Cleared);
    EXPECT_EQ(clears, 2);
}

TEST_F(PatternRecords, WorkUnderWayDoesNotBringAClearedPatternBack) {
    // Pattern 1 is made by another component, so that Records has to load it and the removal
    // arrives while that load is under way.
    Await(NewComponent()->CreateData(1, Picture()));
    const auto loading = Records->GetGameData(1);
    const auto creating = Records->CreateData(2, Picture());
    Records->RemoveItem(1);
    Records->RemoveItem(2);

    EXPECT_EQ(Await(loading), nullptr);
    EXPECT_THROW(Await(creating), std::runtime_error);
    EXPECT_THAT(Files::ListFiles(Path("2")), testing::IsEmpty());
}

TEST_F(PatternRecords, ACreationFinishesUnawaitedAndAFailedOneLeavesThePatternUnstarted) {
    // A folder that occupies the file's name makes writing Data.json fail.
    Files::CreateDirectory(Path("2/Data.json"));
    Records->CreateData(1, Picture());
    EXPECT_THROW(Await(Records->CreateData(2, Picture())), std::runtime_error);

    Step(3);
    EXPECT_TRUE(PatternFolder::IsStarted(1));
    // The failed creation reads as null, like a pattern never begun, and not as a damaged one that
    // throws.
    EXPECT_EQ(Await(Records->GetGameData(2)), nullptr);
}

TEST_F(PatternRecords, TheBlockingAndCallbackFormsReadTheSameFiles) {
    const PatternMeta meta{1, 2, 3};
    FileUtil::Write(meta, "Some/Folder", "Meta");
    std::shared_ptr<PatternMeta> delivered;
    FileUtil::LoadData<PatternMeta>("Some/Folder", "Meta", [&](auto record) { delivered = record; });

    ASSERT_TRUE(WaitUntil([&] { return delivered != nullptr; }));
    EXPECT_EQ(*delivered, meta);
    EXPECT_EQ(*FileUtil::Load<PatternMeta>("Some/Folder", "Meta"), meta);
    // With the third argument set, the same folder and name that just loaded give null and no
    // exception.
    EXPECT_EQ(FileUtil::Load<PatternMeta>("Some/Folder", "Meta", true), nullptr);
}

} // namespace
