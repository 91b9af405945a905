#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace Support {

/// A private PostgreSQL in a temporary folder. It listens on a socket in that folder only, so any number can run.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();

    std::string Url() const;
    /// Breaks every connection.
    void Restart();

private:
    void Launch(const QString& program, const QStringList& arguments);
    void Start();
    void Stop();

    QTemporaryDir _folder;
    QProcess _process;
};

} // namespace Support
