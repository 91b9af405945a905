// Turns the recipes, scores and pages in content/ into the files that the backend serves and the game plays.

#include "Content/Pictures/Painter.h"
#include "Content/Sounds/Synthesiser.h"
#include "Content/TitleData.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QThread>

#include <future>
#include <iostream>
#include <set>

namespace Content {
namespace {

// Ids name the picture files, so two recipes with one id would write to the same path, perhaps
// from two threads at once.
void CheckIdsAreUnique(const std::vector<Recipe>& recipes) {
    std::set<int> ids;
    for (const Recipe& recipe : recipes) {
        if (!ids.insert(recipe.Id).second) {
            recipe.Source.Fail("another picture has this id");
        }
    }
}

QByteArray EncodePng(const QImage& picture) {
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

void WritePictures(const std::vector<Recipe>& recipes, const QDir& source, const QDir& output) {
    const auto palettes = ReadPalettes(source.filePath("palettes.txt"));
    const Glyphs glyphs = LoadGlyphs(recipes);
    const QString folder = output.filePath("images/");
    // The workers share this counter: each fetch hands out one index, so no recipe is painted
    // twice, and a slow picture holds up only its own worker.
    std::atomic<size_t> next = 0;
    // Declared after all that the workers capture by reference. If an error leaves this function
    // early, the futures are destroyed first, and those from std::async wait for their threads.
    std::vector<std::future<void>> workers;
    for (int count = QThread::idealThreadCount(); count > 0; --count) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t i = next++; i < recipes.size(); i = next++) {
                const QImage picture = Paint(recipes[i], palettes, glyphs);
                WriteFile(folder + QString::number(recipes[i].Id) + ".png", EncodePng(picture));
            }
        }));
    }
    for (auto& worker : workers) {
        // Rethrows what the worker threw, so a failed picture fails the build.
        worker.get();
    }
}

// Catalogue and books are kept apart as well as merged, since the title data groups only these
// two, while pictures are painted for all four lists.
void Build(const QDir& source, const QDir& output, const QString& version) {
    const auto catalogue = ReadRecipes(source.filePath("pictures/catalogue.txt"));
    const auto books = ReadRecipes(source.filePath("pictures/books.txt"));
    std::vector<Recipe> recipes;
    for (const auto& group : {catalogue, books, ReadRecipes(source.filePath("pictures/daily.txt")),
                              ReadRecipes(source.filePath("pictures/mystery.txt"))}) {
        recipes.insert(recipes.end(), group.begin(), group.end());
    }
    // Must come before the pictures are written, and must see all lists together, because they
    // share one images folder.
    CheckIdsAreUnique(recipes);
    WritePictures(recipes, source, output);

    // The score's name up to its first dot names the sound: click.txt becomes click.wav.
    for (const QFileInfo& score : QDir(source.filePath("sounds")).entryInfoList({"*.txt"})) {
        WriteFile(output.filePath("sounds/" + score.baseName() + ".wav"), Synthesise(ReadScore(score.filePath())));
    }
    for (const QFileInfo& page : QDir(source.filePath("pages")).entryInfoList({"*.html"})) {
        WriteFile(output.filePath("pages/" + page.fileName()), ReadFile(page.filePath()));
    }
    // The build takes this file to mean that all is done, so it comes last.
    WriteFile(output.filePath("title-data.json"),
              BuildTitleData(ReadFile(source.filePath("title-data.json")), version, catalogue, books));
}

} // namespace
} // namespace Content

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application is constructed, so this has to be set
    // before. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the four. Wrong usage exits with 2, a failed
    // build with 1.
    if (arguments.size() != 4) {
        std::cerr << "Usage: stitchery-content SOURCE_FOLDER OUTPUT_FOLDER APP_VERSION\n";
        return 2;
    }
    try {
        Content::Build(QDir(arguments[1]), QDir(arguments[2]), arguments[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
