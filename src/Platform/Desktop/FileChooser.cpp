/*
 * Asks the player for a file through a dialog template and hands the answer to a callback. Show
 * opens the component, stores the callback, connects the "finished" signal and only then lets the
 * dialog ask. Finish turns the chosen URL into a local path and passes it on.
 */
#include "Platform/Desktop/FileChooser.h"

#include "Engine/Files.h"
#include "Platform/Url.h"

#include <QDir>
#include <QImageReader>
#include <QUrl>

using namespace Engine;

namespace Platform::Desktop {

static const bool kRegistered = RegisterComponent<FileChooser>("FileChooser");

namespace {

/// Cameras write their extensions in capitals.
std::string ReadablePatterns() {
    QByteArrayList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // The format "png" gives "*.png *.PNG".
        patterns << "*." + format << "*." + format.toUpper();
    }
    return patterns.join(' ').toStdString();
}

} // namespace

void FileChooser::Show(const std::string& title, const std::filesystem::path& folder,
                       const std::filesystem::path& fileName, Outside::FileChosen onChosen) {
    // The folder may not exist yet, and then the dialog starts in the home folder.
    const std::filesystem::path start =
        Files::DirectoryExists(folder) ? folder.string() : QDir::homePath().toStdString();
    FileChooser& chooser = *Open<FileChooser>("FileChooser");
    chooser._onChosen = std::move(onChosen);
    const Object& dialog = chooser.GetObject();
    dialog.Signal("finished").Add(&chooser, &FileChooser::Finish);
    if (fileName.empty()) {
        dialog.Call("askToOpen", {title, Url::FromFile(start), ReadablePatterns()});
    } else {
        dialog.Call("askToSave", {title, Url::FromFile(start), Url::FromFile(start / fileName)});
    }
}

void FileChooser::Finish() {
    if (IsOpen()) {
        // Read before Close, which destroys the object that holds it. An empty URL gives an empty
        // path, which tells the caller that the player cancelled.
        const QUrl chosen(QString::fromStdString(GetObject().Get("chosen").As<std::string>()));
        Close();
        _onChosen(chosen.toLocalFile().toStdString());
    }
}

} // namespace Platform::Desktop
