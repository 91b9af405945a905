/*
 * Runs the installed program as a separate process and judges it by its output, its exit code and
 * the files it leaves. GameProcess sets up a surrounding without a display and collects what is
 * printed, and ExpectRefusal checks that a start ends with code 1 and one line that gives the
 * reason. Each test uses a folder of its own for data, so copies meet only where a test wants them
 * to.
 */
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

constexpr int kPatienceMs = 60'000;

/// The installed program, started from a folder that is not its own.
class GameProcess : public QProcess {
public:
    explicit GameProcess(const QStringList& arguments, const QString& platform = "offscreen") {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.remove("DISPLAY");
        setProcessEnvironment(environment);
        // Error messages and normal output arrive in one stream, so one search covers both.
        setProcessChannelMode(MergedChannels);
        setWorkingDirectory(QDir::rootPath());
        start(QCoreApplication::applicationDirPath() + "/stitchery", arguments);
    }

    bool WaitForOutput(const char* text) {
        while (Output().find(text) == std::string::npos) {
            // The limit applies to each wait for more output and not to the whole loop. A program
            // that ends without the text also leads to false.
            if (!waitForReadyRead(kPatienceMs)) {
                return false;
            }
        }
        return true;
    }

    /// -1 when it crashed or never ended.
    int ExitCode() { return waitForFinished(kPatienceMs) && exitStatus() == NormalExit ? exitCode() : -1; }

    // Adds what has arrived since the last call, so text that was read once stays available to
    // later searches.
    const std::string& Output() { return _output += readAll().toStdString(); }

private:
    std::string _output;
};

void ExpectRefusal(GameProcess&& game, const char* reason) {
    // Asked first, because it waits for the end of the process and thereby makes the output
    // complete.
    EXPECT_EQ(game.ExitCode(), 1) << reason;
    EXPECT_THAT(game.Output(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair("--help", "--data-dir"), std::pair("--version", "Stitchery 1.")}) {
        // The xcb platform needs a display and none is given, so the answer must come before the
        // program sets up its windows.
        GameProcess game({option}, "xcb");
        EXPECT_EQ(game.ExitCode(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST(Program, RefusesWhatItCannotDoInOneLine) {
    const QTemporaryDir folder;
    ExpectRefusal(GameProcess({"--sise", "540x960"}), "sise");
    ExpectRefusal(GameProcess({"--size", "540"}), "--size");
    ExpectRefusal(GameProcess({"--size", "0x960"}), "--size");
    ExpectRefusal(GameProcess({"play"}), "'play'");
    // No folder can be made below /dev/null, which is no folder itself, while /proc exists but
    // takes no new files.
    ExpectRefusal(GameProcess({"--data-dir", "/dev/null/stitchery"}), "Cannot write");
    ExpectRefusal(GameProcess({"--data-dir", "/proc"}), "Cannot write");
    ExpectRefusal(GameProcess({"--data-dir", folder.path()}, "xcb"), "display");
    ExpectRefusal(GameProcess({"--data-dir", folder.path(), "--backend", "ftp://example.org"}), "http://");
}

TEST(Program, LeavesADamagedDatabaseAlone) {
    const QTemporaryDir folder;
    const QByteArray damaged(4096, 'x');
    QFile database(folder.filePath("backend.sqlite"));
    // Unbuffered writing puts the bytes in the file before the program opens it, and the later
    // read sees the file as it then is.
    ASSERT_TRUE(database.open(QFile::ReadWrite | QFile::Unbuffered));
    database.write(damaged);

    ExpectRefusal(GameProcess({"--data-dir", folder.path()}), "Cannot open the database");
    database.seek(0);
    EXPECT_EQ(database.readAll(), damaged);
}

TEST(Program, OneCopyHasTheDataFolderUntilItEnds) {
    const QTemporaryDir folder;
    // Neither of the two folders exists yet, so the first copy has to make them.
    const QStringList arguments{"--data-dir", folder.filePath("new/data")};
    const char* const started = "tracking transparency";

    GameProcess first(arguments);
    ASSERT_TRUE(first.WaitForOutput(started)) << first.Output();
    ExpectRefusal(GameProcess(arguments), "Another copy");
    // Killing gives the program no chance to tidy up. The next copy must start all the same, so
    // the claim on the folder has to end with the process.
    first.kill();
    first.waitForFinished();

    GameProcess next(arguments);
    ASSERT_TRUE(next.WaitForOutput(started)) << next.Output();
    // Unlike kill, this asks the program to end, and it must do so with code 0.
    next.terminate();
    EXPECT_EQ(next.ExitCode(), 0) << next.Output();
}

} // namespace
