#include "Engine/Files.h"
#include "Support/EngineTest.h"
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
};

/// While it lives, no file of the process may grow beyond that many bytes, as on a disk that is nearly full.
class DiskRoom {
public:
    explicit DiskRoom(rlim_t bytes) : _oldSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        const rlimit limit{bytes, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskRoom() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldSignal);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    rlimit _oldLimit{};
    void (*_oldSignal)(int);
};

TEST_F(StorageData, AValueIsInItsFileAtOnceAndLastsUntilItIsDeleted) {
    StorageDataManager first;
    EXPECT_EQ(first.Get("id", 7), 7);
    EXPECT_FALSE(first.Has("id"));
    EXPECT_FALSE(first.Delete("id"));

    first.Set("id", 100000);
    EXPECT_EQ(Files::Read(FileOf("id")), "\x06\xA0\x86\x01\x00"s);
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
    EXPECT_EQ(first.Get("name", fallback), std::nullopt);
    EXPECT_EQ(StorageDataManager().Get("name", fallback), fallback);
}

TEST_F(StorageData, AnUnreadableFileGivesTheDefaultAndIsLeftAlone) {
    Files::Write(FileOf("id"), "rubbish");
    StorageDataManager storage;

    EXPECT_EQ(storage.Get("id", 1), 1);
    EXPECT_EQ(storage.Get("id", 2), 2);
    EXPECT_TRUE(storage.Has("id"));
    EXPECT_EQ(Files::Read(FileOf("id")), "rubbish");
}

TEST_F(StorageData, AFailedWriteIsLoggedAndTheRunKeepsTheValue) {
    AllowError("prefs_id");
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
        const DiskRoom room(3);
        storage.Set("id", 100000);
    }

    EXPECT_EQ(CountLogged("prefs_id"), 1);
    EXPECT_EQ(Files::Read(FileOf("id")), "\x02\x01");
    EXPECT_EQ(StorageDataManager().Get("id", 0), 1);
}

TEST_F(StorageData, ClearTakesOnlyTheKeysOfTheCurrentFolder) {
    StorageDataManager storage;
    storage.Set("outer", true);
    storage.ChangeSubPath("sub");
    storage.Set("inner", std::vector{1, 2});
    EXPECT_EQ(StorageDataManager().Get<std::vector<int>>("inner"), (std::vector{1, 2}));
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
    EXPECT_NE(storage.Get("key", 0), 0);
    EXPECT_EQ(StorageDataManager().Get("key", 0), storage.Get("key", 0));
}

TEST(LinkedQueue, KeepsItsOrderThroughRemovals) {
    LinkedQueue<int> queue;
    for (const int item : {1, 2, 3, 2, 4}) {
        queue.Enqueue(item);
    }
    EXPECT_TRUE(queue.Remove(2));
    queue.RemoveAt(1);
    EXPECT_FALSE(queue.Contains(3));
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(std::vector(queue.begin(), queue.end()), (std::vector{2, 4}));

    queue.Clear();
    EXPECT_THAT([&] { queue.Dequeue(); }, testing::ThrowsMessage<std::logic_error>("queue is empty"));
}

} // namespace
