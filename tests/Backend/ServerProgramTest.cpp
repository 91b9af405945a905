/*
 * Runs the real server program as a separate process and checks what is left after it ends: stored
 * statistics, exit codes and error output. PlayUntilSignal loads a server with sixteen players on
 * threads of their own, ends it with a signal and hands back how many calls each player saw
 * answered. Two tests then open a second server on the same database file and compare its
 * statistics with those counts. The others start the server on unusable arguments, or on a content
 * folder that the test writes, and read its errors once it has ended.
 */
#include "Backend/Support/Fixtures.h"
#include "Backend/Support/HttpPeer.h"
#include "Backend/Support/Player.h"
#include "Backend/Support/ServerProcess.h"
#include "Support/BookPictures.h"

#include <QDir>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <latch>

namespace {

using namespace Support;
using testing::HasSubstr;

constexpr int kPlayers = 16;

/// Lets every player complete patterns without pause, and sends the server the signal in the thick of it.
/// Returns how many completions each was told of.
std::vector<int> PlayUntilSignal(ServerProcess& server, int signal) {
    // A call that fails its check below is counted all the same, so each thread still reaches the
    // latch and the wait for it ends.
    constexpr int kCallsBeforeSignal = 20;
    std::vector<int> acknowledged(kPlayers);
    std::latch underWay(kPlayers);
    std::vector<std::jthread> threads;
    for (int number = 0; number < kPlayers; ++number) {
        // The capture builds the player on the calling thread, so each one is signed in before its
        // own thread starts.
        threads.emplace_back([&, player = Player(ConnectTo(server.Address()), number), number] {
            int& count = acknowledged[number];
            for (; count < kCallsBeforeSignal; ++count) {
                EXPECT_EQ(player.Try("PatternCompleteHandler"), 200);
            }
            underWay.count_down();
            // The first status other than 200, which a broken connection also gives, ends the loop
            // and is not counted.
            while (player.Try("PatternCompleteHandler") == 200) {
                ++count;
            }
        });
    }
    underWay.wait();
    EXPECT_EQ(server.End(signal), signal == SIGKILL ? -1 : 0) << server.Errors();
    // Clearing the vector joins the threads. Until then they may still write to the counts through
    // their references.
    threads.clear();
    return acknowledged;
}

TEST(ServerProgram, EveryAcknowledgedCallSurvivesAKill) {
    const TemporaryDatabase file;
    ServerProcess killed(file.Path(), kBackendContent);
    const auto acknowledged = PlayUntilSignal(killed, SIGKILL);

    const ServerProcess server(file.Path(), kBackendContent);
    for (int number = 0; number < kPlayers; ++number) {
        // The same device number leads back to the account that played before the kill.
        const Player player(ConnectTo(server.Address()), number);
        const int stored = player.Statistic("PatternsCompleted");
        // The call that was cut off may have been committed, but only as a whole.
        EXPECT_THAT(stored - acknowledged[number], testing::AnyOf(0, 1));
        const int levelsLeft = player.Statistic("CurrentLevel") - 1;
        // Ties level, experience and count together, so a completion stored in part would break
        // it. With 20 completions it holds at level 8 with 250 experience: 25 * 7 * 10 + 250 =
        // 2000.
        EXPECT_EQ(25 * levelsLeft * (levelsLeft + 3) + player.Statistic("CurrentExperience"), 100 * stored);
    }
}

TEST(ServerProgram, ACleanStopAnswersEveryCallThatItCarriesOut) {
    const TemporaryDatabase file;
    ServerProcess stopped(file.Path(), kBackendContent);
    // Holds a connection open without calling, under a number that none of the sixteen others
    // uses. The stop must end with code 0 in spite of it.
    const Player idle(ConnectTo(stopped.Address()), kPlayers);
    const auto acknowledged = PlayUntilSignal(stopped, SIGTERM);

    const ServerProcess server(file.Path(), kBackendContent);
    for (int number = 0; number < kPlayers; ++number) {
        // Stricter than after a kill: a call that was stored but not answered would make the
        // statistic one too high.
        EXPECT_EQ(Player(ConnectTo(server.Address()), number).Statistic("PatternsCompleted"), acknowledged[number]);
    }
}

TEST(ServerProgram, WhatCannotBeOpenedIsNamedAndLeftAlone) {
    const TemporaryDatabase file;
    const std::string diary(5000, 'x');
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // server looks at it.
    std::ofstream(file.Path()) << diary;

    // In the last case the database file is still the diary, yet the complaint expected is the one
    // about the title data. The password in the URL must not appear in the errors.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {file.Path(), kBackendContent, "Cannot open the database " + file.Path()},
        {"", kBackendContent, "Cannot open the database"},
        {"postgresql://ann:hunter2@/game?host=/nowhere", kBackendContent, "Cannot open the database on PostgreSQL"},
        {file.Path(), "/nowhere", "Cannot read the title data"},
    };
    for (const auto& [database, content, message] : cases) {
        ServerProcess server(database, content);
        // A server that had started would stop with 0 on this signal, so 1 shows that it gave up
        // by itself.
        EXPECT_EQ(server.End(SIGTERM), 1);
        EXPECT_THAT(server.Errors(), AllOf(HasSubstr(message), Not(HasSubstr("hunter2"))));
    }
    std::ifstream kept(file.Path());
    EXPECT_EQ(std::string(std::istreambuf_iterator(kept), {}), diary);
}

TEST(ServerProgram, NamesEachBookPictureBeyondAPatternsBoundsAndLeavesItUnserved) {
    const TemporaryDatabase file;
    const QTemporaryDir content;
    QDir(content.path()).mkdir("images");
    // Pattern 24 is listed but gets no picture file, and the server must start and serve the
    // others regardless.
    std::ofstream(content.filePath("title-data.json").toStdString())
        << R"({"BooksList": {"Books": [{"Id": 2, "OrderId": 1, "Name": "empty", "PreviewId": 23},
                                      {"Id": 1, "OrderId": 0, "Name": "b", "PreviewId": 21,
                                          "ImageIds": [21, 22, 23, 24, 25]}]}})";

    const BookPictures pictures;
    struct Case {
        int Id;
        std::string Bytes;
        /// What the server says of it, or empty when it serves it.
        std::string Line;
    };
    // The refused pictures lie one past a limit: 141 cells against 140, or 33 colours against 32.
    const Case cases[] = {
        {21, pictures.TooWide, "The picture of book pattern 21 is not served: it is 141 x 2, over 140 cells on a side"},
        {22, pictures.TooColorful, "The picture of book pattern 22 is not served: it has 33 colours, over 32"},
        {23, pictures.Within, ""},
        {25, pictures.TooTall, "The picture of book pattern 25 is not served: it is 2 x 141, over 140 cells on a side"},
        // Not a book's, so the game quantizes it.
        {30, pictures.TooWide, ""},
    };
    for (const Case& picture : cases) {
        std::ofstream(content.filePath(QString("images/%1.png").arg(picture.Id)).toStdString(), std::ios::binary)
            << picture.Bytes;
    }

    ServerProcess server(file.Path(), content.path().toStdString());
    HttpPeer peer(server.Address());
    for (const Case& picture : cases) {
        const Backend::Response served = peer.Send({Backend::Method::Get, fmt::format("/images/{}.png", picture.Id)});
        EXPECT_EQ(served.Status, picture.Line.empty() ? 200 : 404) << picture.Id;
        // Compares in both directions: a served picture arrives byte for byte, and a refusal does
        // not carry the picture.
        EXPECT_EQ(served.Body == picture.Bytes, picture.Line.empty()) << picture.Id;
    }
    // Ending the server first makes its error output complete before it is read.
    EXPECT_EQ(server.End(SIGTERM), 0);
    const std::string errors = server.Errors();
    for (const Case& picture : cases) {
        if (picture.Line.empty()) {
            // The space after the number keeps a pattern whose number merely begins with these
            // digits from matching.
            EXPECT_THAT(errors, Not(HasSubstr(fmt::format("book pattern {} ", picture.Id))));
        } else {
            EXPECT_THAT(errors, HasSubstr(picture.Line + "\n"));
        }
    }
}

} // namespace
