/*
 * Runs the painter as a separate process on a small catalogue and checks its exit code, its error
 * text and the files it leaves. The fixture prepares a temporary folder with the inputs that stay
 * the same, and each run then writes its own catalogue there. Runs within one test share the
 * output folder, so bytes needed later must be read before the next run.
 */
#include "Content/BuiltContent.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Runs the painter on the real palettes and a catalogue of the test's own.
class Painter : public testing::Test {
protected:
    void SetUp() override {
        QDir(_folder.path()).mkdir("pictures");
        for (const QString name : {"palettes.txt", "title-data.json"}) {
            Write(name, ReadBytes(SOURCE_DIR "/content/" + name));
        }
        // The other picture lists are present but empty, so the catalogue is the one source of
        // pictures and faults.
        for (const QString name : {"books", "daily", "mystery"}) {
            Write("pictures/" + name + ".txt", "");
        }
    }

    // Returns the painter's exit code, or -1 after a crash, so that a crash can pass neither for
    // success nor for a reported fault.
    int Run(const QByteArray& catalogue) {
        Write("pictures/catalogue.txt", catalogue);
        QProcess painter;
        painter.start(PAINTER, {_folder.path(), _folder.filePath("out"), "1.0"});
        painter.waitForFinished(-1);
        _errors = painter.readAllStandardError().toStdString();
        return painter.exitStatus() == QProcess::NormalExit ? painter.exitCode() : -1;
    }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir _folder;
    std::string _errors;
};

TEST_F(Painter, APictureDependsOnItsOwnRecipeAlone) {
    ASSERT_EQ(Run("[pets]\n7 meadow day 🐈 🌷 🦋^"), 0) << _errors;
    const QByteArray alone = ReadBytes(_folder.filePath("out/images/7.png"));
    // Picture 7 now comes second and on another line; its file must still match byte for byte.
    ASSERT_EQ(Run("[pets]\n3 meadow day 🐕 🐈\n7 meadow day 🐈 🌷 🦋^"), 0) << _errors;
    EXPECT_EQ(ReadBytes(_folder.filePath("out/images/7.png")), alone);
}

TEST_F(Painter, AFaultyRecipeFailsTheBuildAndNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 meadow day 🐕", "another picture has this id"},
        {"2 meadow day", "a recipe needs"},
        {"2 moor day 🐕", "there is no backdrop 'moor'"},
        {"2 meadow noir 🐕", "there is no palette 'noir'"},
        {"2 meadow rose 🐕", "the backdrop needs a palette with the colour 'sky'"},
        {"2 meadow day dog", "'dog' is not an emoji"},
        {"2 meadow day 🐕 Ж", "the font has no Ж"},
    };
    for (const auto& [recipe, reason] : cases) {
        EXPECT_EQ(Run(QByteArray("[pets]\n1 meadow day 🐈\n") + recipe), 1) << recipe;
        EXPECT_THAT(_errors, testing::HasSubstr(std::string("catalogue.txt:3: ") + reason));
        EXPECT_FALSE(QFile::exists(_folder.filePath("out/title-data.json")));
    }
}

} // namespace
