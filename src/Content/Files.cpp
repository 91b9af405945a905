/*
 * Reads and writes whole files, and cuts text files into rows of words. ReadRows carries the last
 * heading down to the rows below it, and gives each row its place so that later failures can name
 * file and line. A failure to open or write throws Error with the system's reason.
 */
#include "Content/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Content {

double Row::Number(const QString& text) const {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber) {
        Fail("'" + text + "' is not a number");
    }
    return number;
}

std::vector<Row> ReadRows(const QString& path) {
    std::vector<Row> rows;
    QString heading;
    int number = 0;
    for (const QString& text : QString::fromUtf8(ReadFile(path)).split('\n')) {
        ++number;
        // Also strips a carriage return and joins runs of white space, so the split below yields
        // no empty words.
        const QString line = text.simplified();
        if (line.startsWith('[') && line.endsWith(']')) {
            heading = line.mid(1, line.size() - 2);
        } else if (!line.isEmpty() && !line.startsWith('#')) {
            rows.push_back({path + ":" + QString::number(number), heading, line.split(' ')});
        }
    }
    return rows;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error("Cannot read " + path + ": " + file.errorString());
    }
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Writing may only fill a buffer, so a full disk can first show at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw Error("Cannot write " + path + ": " + file.errorString());
    }
}

} // namespace Content
