#pragma once

#include <QByteArray>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace Content {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A line of one of the text files in content/, split at white space.
struct Row {
    QString Place;   // File and line number, for error messages.
    QString Heading; // The last "[heading]" above the line.
    QStringList Words;

    [[noreturn]] void Fail(const QString& reason) const { throw Error(Place + ": " + reason); }
    double Number(const QString& text) const;
};

// Skips empty lines and those that start with '#'.
std::vector<Row> ReadRows(const QString& path);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace Content
