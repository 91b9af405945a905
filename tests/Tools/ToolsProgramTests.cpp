/*
 * Tests the command-line tools from the outside: each test starts the built program as a process,
 * then checks its exit code, its printed text and the files it leaves. The fixture writes small
 * input files into a temporary home folder, which is also the working directory, so relative paths
 * mean the same to the test and to the program. Every test gets a fresh folder, while several runs
 * within one test build on each other's files.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Runs the real program in an empty home folder, without a display.
class ToolsProgram : public testing::Test {
protected:
    // Arguments are split at each space, so none can contain one. The environment holds just HOME
    // and LANG, which keeps the developer's own settings out.
    int Run(const QString& arguments) {
        QProcessEnvironment environment;
        environment.insert("HOME", _home.path());
        environment.insert("LANG", "C.UTF-8");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(_home.path());
        // Joins errors to normal output, so Output has both in one text.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(TOOLS_PROGRAM, arguments.split(' '));
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this method must
        // return an int.
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        Output = process.readAll().toStdString();
        return process.exitCode();
    }

    /// Creates its folder.
    QString Path(const QString& relative) const {
        // Makes the parent folders alone: for "out/cats" that is "out", and "cats" itself is left
        // to others.
        QDir().mkpath(QFileInfo(_home.filePath(relative)).path());
        return _home.filePath(relative);
    }

    /// Red, with a blue centred square whose top half is green.
    void WritePicture(const QString& file, int width, int height, const char* format) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        const int side = std::min(width, height);
        for (int y = 0; y < side; ++y) {
            // At 750x1000 the side is 750, so the square covers rows 125 to 874, and the first 375
            // of them are green.
            auto* row = reinterpret_cast<QRgb*>(image.scanLine((height - side) / 2 + y));
            std::fill_n(row + (width - side) / 2, side, y < side / 2 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
        }
        // The format is given apart from the name, so a .jpg file can hold PNG data.
        ASSERT_TRUE(image.save(Path(file), format));
    }

    void ExpectCentredSquare(const QString& file, int side) const {
        const QImage image(Path(file));
        ASSERT_EQ(image.size(), QSize(side, side)) << file.toStdString();
        // Red has neither green nor blue, so a cut that reaches beyond the square fails at one of
        // these corners. The limit of 200 leaves room for lossy compression and scaling.
        EXPECT_GT(qGreen(image.pixel(2, 2)), 200) << file.toStdString();
        EXPECT_GT(qBlue(image.pixel(side - 3, side - 3)), 200) << file.toStdString();
    }

    void WriteText(const QString& file, const QByteArray& text) const {
        QFile output(Path(file));
        ASSERT_TRUE(output.open(QIODevice::WriteOnly));
        output.write(text);
    }

    /// "name=content" for each file.
    std::vector<std::string> Contents(const QString& folder) const {
        std::vector<std::string> contents;
        // QDir sorts by name unless told otherwise, which gives the callers a fixed order to
        // compare with.
        for (const QFileInfo& entry : QDir(Path(folder)).entryInfoList(QDir::Files)) {
            QFile input(entry.filePath());
            input.open(QIODevice::ReadOnly);
            contents.push_back(entry.fileName().toStdString() + '=' + input.readAll().toStdString());
        }
        return contents;
    }

    std::string Output;

private:
    QTemporaryDir _home;
};

TEST_F(ToolsProgram, ConvertMakesCentredSquares) {
    WritePicture("in/cats/tall.jpg", 750, 1000, "JPEG");
    WritePicture("in/cats/wide.v2.jpg", 1000, 750, "PNG");
    WritePicture("in/cats/skipped.png", 10, 10, "PNG");

    ASSERT_EQ(Run("convert --input in --output out --category cats"), 0) << Output;
    // The .png input is not counted, and "wide.v2" keeps its inner dot.
    EXPECT_EQ(Output, "[1/2] tall.png\n[2/2] wide.v2.png\n-- Complete --\n");
    // Both sizes agree with a width of 140: 750x1000 leaves a square of 140, while 1000x750
    // shrinks to 140x105 and leaves 105.
    ExpectCentredSquare("out/cats/tall.png", 140);
    ExpectCentredSquare("out/cats/wide.v2.png", 105);

    ASSERT_EQ(Run("convert --input in --output out --category cats --just-cut"), 0) << Output;
    ExpectCentredSquare("out/cats/tall.png", 300);
    ExpectCentredSquare("out/cats/wide.v2.png", 300);
}

TEST_F(ToolsProgram, ABrokenFileStopsTheBatchAndIsNamed) {
    WritePicture("in/cats/a.jpg", 10, 10, "JPEG");
    WriteText("in/cats/b.jpg", "broken");
    WritePicture("in/cats/c.jpg", 10, 10, "JPEG");

    EXPECT_EQ(Run("convert --input in --output out --category cats"), 1);
    EXPECT_THAT(Output, HasSubstr("in/cats/b.jpg"));
    // The file before the broken one stays converted, and c.jpg is not reached.
    EXPECT_EQ(QDir(Path("out/cats")).entryList(QDir::Files), QStringList{"a.png"});
}

TEST_F(ToolsProgram, RenameNumbersThePicturesAndNeverReplacesOne) {
    WriteText("Desktop/Mystery/a.PNG", "a");
    WriteText("Desktop/Mystery/b.txt", "b");
    WriteText("Desktop/Mystery/c.jpeg", "c");
    EXPECT_EQ(Run("rename"), 0);
    EXPECT_THAT(Output, HasSubstr("Успешно переименовано файлов: 2"));

    // A newcomer that sorts first would want a number already taken. Both pictures must keep their
    // content, and the run must report failure.
    WriteText("Desktop/Mystery/0.png", "new");
    EXPECT_EQ(Run("rename --folder Desktop/Mystery"), 1);
    EXPECT_THAT(Output, HasSubstr("Не удалось переименовать файл Desktop/Mystery/0.png: "));
    EXPECT_THAT(Output, HasSubstr("Не удалось переименовать файл Desktop/Mystery/30000.png: "));
    EXPECT_THAT(Contents("Desktop/Mystery"), ElementsAre("0.png=new", "30000.jpeg=c", "30000.png=a", "b.txt=b"));
}

TEST_F(ToolsProgram, MistakesAreExplained) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"paint", "Usage"},
        {"convert --input in --category cats", "--output is required"},
        {"convert --input in --output out --category cats", "Folder 1 does not exist: in/cats"},
        {"rename --folder nowhere", "Папка не найдена: nowhere"},
        {"quantize", "PICTURE"},
        {"quantize missing.png", "missing.png"},
    };
    for (const auto& [arguments, explanation] : cases) {
        EXPECT_EQ(Run(arguments), 1) << arguments;
        EXPECT_THAT(Output, HasSubstr(explanation));
    }
}

} // namespace
