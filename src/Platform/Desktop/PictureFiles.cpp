/*
 * Saves encoded pictures without replacing a file, and makes texts fit to be file names.
 * WriteNewPicture tells the format from the bytes, settles the extension, lets OpenNew claim a
 * free name and then writes; its failures leave through Fail, which throws.
 */
#include "Platform/Desktop/PictureFiles.h"

#include "Engine/Format.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>

namespace Platform::Desktop {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw std::runtime_error(Engine::Format("Cannot save {0}: {1}", path.toStdString(), reason.toStdString()));
}

/// The test for a taken name is the creation itself, so that nothing can slip in between.
void OpenNew(QFile& file, const QString& stem, const QString& suffix) {
    for (int number = 1;; ++number) {
        // The first try has no number: "cat.png" is followed by "cat (2).png".
        file.setFileName(stem + (number == 1 ? "" : QString(" (%1)").arg(number)) + '.' + suffix);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return;
        }
        // The name is free and yet cannot be opened, as in a missing folder. Another number would
        // not help, and the loop would never end.
        if (!file.exists()) {
            Fail(file.fileName(), file.errorString());
        }
    }
}

} // namespace

std::string WriteNewPicture(const std::string& wantedPath, std::string_view bytes) {
    // This does not copy, so the bytes must stay alive until the write is done.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QString stem = QString::fromStdString(wantedPath);
    const QMimeType type = QMimeDatabase().mimeTypeForData(data);
    if (!type.name().startsWith("image/")) {
        Fail(stem, "it is no picture");
    }

    QString suffix = QFileInfo(stem).suffix();
    // Only an extension that fits the format comes off, and it keeps its spelling. For a PNG,
    // "cat.PNG" is split into "cat" and "PNG", while "cat.v2" stays whole and becomes
    // "cat.v2.png".
    if (type.suffixes().contains(suffix, Qt::CaseInsensitive)) {
        stem.chop(suffix.size() + 1);
    } else {
        suffix = type.preferredSuffix();
    }

    QFile file;
    OpenNew(file, stem, suffix);
    if (file.write(data) != data.size() || !file.flush()) {
        // Taken before the removal of the unfinished file, which resets the error.
        const QString reason = file.errorString();
        file.remove();
        Fail(file.fileName(), reason);
    }
    return file.fileName().toStdString();
}

std::string ToFileName(std::string text) {
    constexpr std::string_view kReserved = R"(/\:*?"<>|)";
    std::ranges::replace_if(text, [&](char letter) { return kReserved.find(letter) != kReserved.npos; }, '-');
    // A leading dot would hide the file, or name the folder above.
    if (text.empty() || text.front() == '.') {
        // An empty text becomes "_", and ".." becomes "_..".
        text.insert(0, "_");
    }
    return text;
}

} // namespace Platform::Desktop
