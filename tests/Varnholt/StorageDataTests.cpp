/*
 * Checks a key-value store that writes each value to a file of its own as soon as it is set. Tests
 * compare the exact bytes, then read through a fresh manager, which has nothing cached and must
 * rely on the file. Failure cases use a damaged file, a directory in the file's place and a limit
 * on file size. The linked queue at the end is tested by itself.
 */
#include "Engine/Files.h"
#include "Scripts/Game/Constants/StorageKeys.h"
#include "Support/EngineTest.h"
#include "Varnholt/Authentication/AuthType.h"
#include "Varnholt/StorageData/StorageDataManager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

using namespace Engine;
using namespace std::string_literals;
using Varnholt::StorageData::LinkedQueue;
using Varnholt::StorageData::StorageDataManager;

namespace {

/// Each new manager stands for a new run.
class StorageData : public Support::EngineTest {
protected:
    StorageData() { Launch(); }

    std::string FileOf(const std::string& key) const { return DataFolder() + "/prefs_" + key + ".bytes"; }

    /// Stores the value in one run and reads it in the next.
    template <class T>
    void ExpectStoredAs(const std::string& key, const T& value, const std::string& bytes) {
        // Each temporary manager is gone at the end of its statement, so the read below can't be
        // served from the writer's memory.
        StorageDataManager().Set(key, value);
        EXPECT_EQ(Files::Read(FileOf(key)), bytes) << key;
        EXPECT_EQ(StorageDataManager().Get<T>(key), value) << key;
    }
};

/// While it lives, no file of the process may grow beyond that many bytes, as on a disk that is nearly full.
class DiskRoom {
public:
    // Exceeding the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets the
    // write fail with an error instead, so it has to be set before the limit is lowered.
    explicit DiskRoom(rlim_t bytes) : _oldSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        // Only the soft limit drops. The hard one stays as it was, since an ordinary process
        // couldn't raise it again.
        const rlimit limit{bytes, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskRoom() {
        // The limit goes back first, so that the old signal handling is never in force while the
        // low limit still applies.
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldSignal);
    }
    // Both settings belong to the whole process, and a copy would restore them a second time.
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    rlimit _oldLimit{};
    void (*_oldSignal)(int);
};

TEST_F(StorageData, AValueIsInItsFileAtOnceAndLastsUntilItIsDeleted) {
    StorageDataManager first;
    EXPECT_EQ(first.Get("id", 7), 7);
    // Asking with a default doesn't store that default.
    EXPECT_FALSE(first.Has("id"));
    EXPECT_FALSE(first.Delete("id"));

    first.Set("id", 100000);
    // 100000 is 0x000186A0, written lowest byte first after one leading byte. The s suffix keeps
    // the final zero byte, which a plain literal would lose in the comparison.
    EXPECT_EQ(Files::Read(FileOf("id")), "\x06\xA0\x86\x01\x00"s);
    // A value isn't converted to another type; asking for the wrong one throws.
    EXPECT_THROW(first.Get<bool>("id"), std::bad_any_cast);

    StorageDataManager second;
    EXPECT_TRUE(second.Has("id"));
    EXPECT_EQ(second.Get("id", 7), 100000);
    EXPECT_TRUE(second.Delete("id"));
    EXPECT_FALSE(second.Has("id"));
    EXPECT_FALSE(Files::Exists(FileOf("id")));
}

TEST_F(StorageData, NullIsAValueOnlyInTheRunThatSetIt) {
    const std::optional<std::string> fallback = "fallback";
    StorageDataManager first;
    first.Set("name", nullptr);

    EXPECT_EQ(Files::Read(FileOf("name")), "\x11");
    // The run that set null gets null back, while a new run that reads the file gets the fallback.
    EXPECT_EQ(first.Get("name", fallback), std::nullopt);
    EXPECT_EQ(StorageDataManager().Get("name", fallback), fallback);
}

TEST_F(StorageData, AnUnreadableFileGivesTheDefaultAndIsLeftAlone) {
    Files::Write(FileOf("id"), "rubbish");
    StorageDataManager storage;

    EXPECT_EQ(storage.Get("id", 1), 1);
    // A different default on the second call shows that the first one wasn't remembered as the
    // value. Has still answers true, because the file exists.
    EXPECT_EQ(storage.Get("id", 2), 2);
    EXPECT_TRUE(storage.Has("id"));
    EXPECT_EQ(Files::Read(FileOf("id")), "rubbish");
}

TEST_F(StorageData, AFailedWriteIsLoggedAndTheRunKeepsTheValue) {
    AllowError("prefs_id");
    // A directory at the file's path makes the write fail.
    Files::CreateDirectory(FileOf("id"));
    StorageDataManager storage;
    storage.Set("id", 5);

    EXPECT_EQ(CountLogged("prefs_id"), 1);
    EXPECT_EQ(storage.Get("id", 0), 5);
}

TEST_F(StorageData, AWriteThatRunsOutOfRoomLeavesTheOldValue) {
    AllowError("prefs_id");
    StorageDataManager storage;
    storage.Set("id", 1);
    {
        // The stored 1 takes two bytes and fits, but 100000 needs five. The block ends before the
        // checks, so they run with the limit restored.
        const DiskRoom room(3);
        storage.Set("id", 100000);
    }

    EXPECT_EQ(CountLogged("prefs_id"), 1);
    EXPECT_EQ(Files::Read(FileOf("id")), "\x02\x01");
    EXPECT_EQ(StorageDataManager().Get("id", 0), 1);
}

TEST_F(StorageData, TheGameKeysKeepTheirFilesAndBytes) {
    namespace Keys = Game::Constants::StorageKeys;
    // Each key is part of a file name, so respelling one would leave the values already stored
    // under it unread.
    EXPECT_THAT((std::vector<std::string_view>{Keys::kSettings, Keys::kAuthType, Keys::kAppleUserToken,
                                               Keys::kFacebookUserToken, Keys::kMyWorkCategoriesData,
                                               Keys::kImportItems, Keys::kLastImportedId, Keys::kTutorialCompleted,
                                               Keys::kAudioData, Keys::kEnergyHint}),
                testing::ElementsAre("settings", "auth_type", "apple_user_token", "facebook_user_token",
                                     "my_work_categories_data", "import_items", "last_imported_id",
                                     "tutorial_colmpleted", "audio_data", "energy_hint"));

    using Varnholt::Authentication::AuthType;
    ExpectStoredAs(Keys::kAuthType, AuthType::Guest, "\x13\x02\x00"s);
    ExpectStoredAs(Keys::kAuthType, AuthType::Google, "\x13\x02\x03"s);
    ExpectStoredAs(Keys::kTutorialCompleted, true, "\x01\x01"s);
    ExpectStoredAs(Keys::kEnergyHint, 1, "\x02\x01"s);
    ExpectStoredAs(Keys::kLastImportedId, 100000, "\x06\xA0\x86\x01\x00"s);
    // After the leading byte comes the count, 2, in four bytes with the lowest first, then each
    // number in the same form that it has when stored alone.
    ExpectStoredAs(Keys::kImportItems, std::vector{100000, 100001},
                   "\x10\x02\x00\x00\x00\x06\xA0\x86\x01\x00\x06\xA1\x86\x01\x00"s);
}

TEST_F(StorageData, ClearTakesOnlyTheKeysOfTheCurrentFolder) {
    StorageDataManager storage;
    storage.Set("outer", true);
    storage.ChangeSubPath("sub");
    storage.Set("inner", std::vector{1, 2});
    // A new manager finds the value without being told the folder, so the sub path isn't private
    // to the manager that changed it.
    EXPECT_EQ(StorageDataManager().Get<std::vector<int>>("inner"), (std::vector{1, 2}));
    // This file belongs to no key, so Clear must leave it in place.
    Files::Write(DataFolder() + "/sub/other.bytes", "");

    storage.Clear();
    EXPECT_FALSE(storage.Has("inner"));
    EXPECT_THAT(Files::ListFiles(DataFolder() + "/sub"), testing::ElementsAre("other.bytes"));
    storage.ChangeSubPath("");
    EXPECT_TRUE(storage.Has("outer"));
}

TEST_F(StorageData, ThreadsLeaveTheFileEqualToTheCache) {
    StorageDataManager storage;
    {
        std::vector<std::jthread> threads;
        for (int thread = 1; thread <= 4; ++thread) {
            threads.emplace_back([&storage, thread] {
                for (int round = 0; round < 10; ++round) {
                    storage.Delete("key");
                    storage.Get("key", 0);
                    storage.Set("key", thread);
                }
            });
        }
    }
    // The inner block has joined all threads. Each ends with a Set, so whichever acts last leaves
    // a number from 1 to 4, never a deleted key.
    EXPECT_NE(storage.Get("key", 0), 0);
    EXPECT_EQ(StorageDataManager().Get("key", 0), storage.Get("key", 0));
}

TEST(LinkedQueue, KeepsItsOrderThroughRemovals) {
    LinkedQueue<int> queue;
    for (const int item : {1, 2, 3, 2, 4}) {
        queue.Enqueue(item);
    }
    // Only the first 2 goes, leaving 1, 3, 2, 4. RemoveAt then takes the 3 and Dequeue the 1, so 2
    // and 4 remain.
    EXPECT_TRUE(queue.Remove(2));
    queue.RemoveAt(1);
    EXPECT_FALSE(queue.Contains(3));
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(std::vector(queue.begin(), queue.end()), (std::vector{2, 4}));

    queue.Clear();
    EXPECT_THAT([&] { queue.Dequeue(); }, testing::ThrowsMessage<std::logic_error>("queue is empty"));
}

} // namespace
