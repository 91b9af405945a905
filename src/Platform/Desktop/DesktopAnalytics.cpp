/*
 * Turns analytics and attribution events into timestamped lines of one local log file. Record
 * stamps the line on the caller's thread and queues the writing, and Append does the file work and
 * keeps the size bounded. LogEvent writes only while collection is switched on, which it is not at
 * the start.
 */
#include "Platform/Desktop/DesktopAnalytics.h"

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/Files.h"
#include "Engine/Format.h"
#include "Engine/Jobs.h"
#include "Engine/Log.h"

#include <QDateTime>
#include <QFile>

using namespace Engine;

namespace Platform::Desktop {

namespace {

std::string LogPath() {
    return Files::Combine(Application::PersistentDataPath(), "analytics.log");
}

void Append(const std::string& path, const std::string& line) {
    QFile file(QString::fromStdString(path));
    // The size is read from the path without opening the file, and a file that does not exist
    // counts as 0 bytes.
    if (file.size() + line.size() > DesktopAnalytics::kMaxFileBytes) {
        const std::string old = Files::Read(path);
        const std::size_t kept = std::min(old.size(), DesktopAnalytics::kMaxFileBytes / 2);
        // The cut can fall inside a line, so the text kept starts after the next line break. With
        // 262100 old bytes and a new line of 60, the sum passes 262144; 131072 bytes are to be
        // kept, and the search starts at offset 131028. Without a line break there, only the new
        // line remains.
        const std::size_t lineEnd = old.find('\n', old.size() - kept);
        Files::Write(path, (lineEnd == std::string::npos ? "" : old.substr(lineEnd + 1)) + line);
    } else if (!file.open(QIODevice::Append) || file.write(line.data(), std::ssize(line)) < 0 || !file.flush()) {
        Log::Warning("Cannot write " + path + ": " + file.errorString().toStdString());
    }
}

void Record(const std::string& text) {
    // Taken here rather than in the job, so the line carries the time of the event and not of the
    // write.
    const auto now = QDateTime::fromMSecsSinceEpoch(Clock::Now().time_since_epoch().count(), Qt::UTC);
    const std::string line = Format("{0} {1}\n", now.toString(Qt::ISODate).toStdString(), text);
    Jobs::Enqueue(Jobs::Queue::Files, [path = LogPath(), line] { Log::Catching([&] { Append(path, line); }); });
}

} // namespace

Future<AnalyticsClient::DependencyStatus> DesktopAnalytics::CheckDependencies() {
    const auto check = [path = QString::fromStdString(LogPath())] {
        // Opening for append creates a missing file and leaves existing content as it is, so the
        // check loses nothing.
        const bool writable = QFile(path).open(QIODevice::Append);
        return DependencyStatus{writable, writable ? "Available" : "LogNotWritable"};
    };
    return Jobs::Run(check, Jobs::Queue::Files);
}

void DesktopAnalytics::LogEvent(const std::string& name) {
    if (_collecting) {
        Record("analytics " + name);
    }
}

void DesktopAnalytics::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string text = "attribution " + name;
    for (const auto& [key, value] : values) {
        text += Format(" {0}={1}", key, value);
    }
    Record(text);
}

} // namespace Platform::Desktop
