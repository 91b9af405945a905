/*
 * Wraps Qt's file classes in functions that take and return standard strings. The functions that
 * read or change the disk report a failure through Fail, which throws a runtime error naming the
 * action, the path and, where there is one, Qt's reason. The checks and the listings do not throw:
 * for a missing folder they answer false or an empty list.
 */
#include "Engine/Files.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace Engine::Files {
namespace {

QString Path(const std::string& path) {
    return QString::fromStdString(path);
}

[[noreturn]] void Fail(const char* action, const std::string& path, const QString& reason = {}) {
    throw std::runtime_error(std::string("Cannot ") + action + " " + path + (reason.isEmpty() ? "" : ": ") +
                             reason.toStdString());
}

// Gives bare names, not paths, sorted by name. Hidden entries are left out, since the filter does
// not ask for them.
std::vector<std::string> List(const std::string& directory, QDir::Filters kind) {
    std::vector<std::string> names;
    for (const QString& name : QDir(Path(directory)).entryList(kind | QDir::NoDotAndDotDot, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

} // namespace

std::string Combine(std::string_view first, std::string_view second) {
    // An absolute second path replaces the first: "/data" and "/tmp/a" give "/tmp/a", while
    // "/data" and "a" give "/data/a".
    if (first.empty() || second.starts_with('/')) {
        return std::string(second);
    }
    return std::string(first) + (first.ends_with('/') ? "" : "/") + std::string(second);
}

bool Exists(const std::string& file) {
    return QFileInfo(Path(file)).isFile();
}

bool DirectoryExists(const std::string& directory) {
    return QFileInfo(Path(directory)).isDir();
}

std::string Read(const std::string& file) {
    QFile input(Path(file));
    if (input.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = input.readAll();
        // readAll() also returns what it got before an error, so without this check a partly read
        // file would pass for a whole one.
        if (input.error() == QFile::NoError) {
            return bytes.toStdString();
        }
    }
    Fail("read", file, input.errorString());
}

void Write(const std::string& file, std::string_view bytes) {
    QSaveFile output(Path(file));
    const auto size = static_cast<qint64>(bytes.size());
    // Unbuffered, so that a short write shows in write()'s result: commit() overlooks one that happens while it
    // flushes a buffer, and would put the cut-short file in place of the old one.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || output.write(bytes.data(), size) != size ||
        !output.commit()) {
        Fail("write", file, output.errorString());
    }
}

void CreateDirectory(const std::string& directory) {
    // Makes missing parents too, and succeeds if the folder is already there.
    if (!QDir().mkpath(Path(directory))) {
        Fail("create the folder", directory);
    }
}

void Move(const std::string& from, const std::string& to) {
    // QFile does not overwrite, so a file already at the target makes this fail.
    if (QFile file(Path(from)); !file.rename(Path(to))) {
        Fail("move a file to", to, file.errorString());
    }
}

void Delete(const std::string& file) {
    // A file that is already gone counts as deleted.
    if (QFile victim(Path(file)); victim.exists() && !victim.remove()) {
        Fail("delete", file, victim.errorString());
    }
}

void DeleteDirectory(const std::string& directory) {
    // The check also keeps an empty path from meaning the working folder.
    if (DirectoryExists(directory) && !QDir(Path(directory)).removeRecursively()) {
        Fail("delete the folder", directory);
    }
}

std::vector<std::string> ListFiles(const std::string& directory) {
    return List(directory, QDir::Files);
}

std::vector<std::string> ListDirectories(const std::string& directory) {
    return List(directory, QDir::Dirs);
}

} // namespace Engine::Files
