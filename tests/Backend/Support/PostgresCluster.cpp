/*
 * Creates a PostgreSQL data folder, runs the server on it as a child process and stops it again.
 * The constructor prepares the folder's owner and the child's user before initdb, because the same
 * QProcess settings serve both programs. Start returns once the log reports readiness, and Restart
 * keeps folder and data, so Url stays valid across it.
 */
#include "Backend/Support/PostgresCluster.h"

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace Support {

// A socket's path may be about a hundred bytes long, which a folder of the user's choice could exceed.
PostgresCluster::PostgresCluster() : _folder("/tmp/stitchery-postgres-XXXXXX") {
    // PostgreSQL refuses to run as root.
    const passwd* user = getuid() == 0 ? getpwnam("nobody") : nullptr;
    const uid_t uid = user ? user->pw_uid : getuid();
    const gid_t gid = user ? user->pw_gid : getgid();
    // The child may run as another user, who could not write to a folder that root owns.
    if (chown(qPrintable(_folder.path()), uid, gid) != 0) {
        throw std::runtime_error("Cannot hand PostgreSQL its folder");
    }
    _process.setChildProcessModifier([uid, gid] {
        // The group has to change first: once the user is no longer root, changing the group would
        // be refused.
        if (setgid(gid) != 0 || setuid(uid) != 0) {
            _exit(EXIT_FAILURE);
        }
        // Comes after the change of user, because Linux clears this setting when the effective
        // user changes.
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
    });
    // The relative "data" in both command lines is resolved against this folder.
    _process.setWorkingDirectory(_folder.path());
    _process.setProcessChannelMode(QProcess::MergedChannels);

    Launch("initdb", {"-D", "data", "--username=test", "--auth=trust", "--encoding=UTF8", "--no-locale", "--no-sync"});
    if (!_process.waitForFinished(-1) || _process.exitCode() != 0) {
        throw std::runtime_error("initdb failed: " + (_process.errorString() + _process.readAll()).toStdString());
    }
    Start();
}

PostgresCluster::~PostgresCluster() {
    Stop();
}

std::string PostgresCluster::Url() const {
    return "postgresql://test@/postgres?port=5432&host=" + _folder.path().toStdString();
}

void PostgresCluster::Restart() {
    Stop();
    Start();
}

void PostgresCluster::Launch(const QString& program, const QStringList& arguments) {
    _process.start(STITCHERY_POSTGRES_BIN "/" + program, arguments);
}

void PostgresCluster::Start() {
    Launch("postgres", {"-D", "data", "-k", _folder.path(), "-p", "5432", "--listen_addresses=", "--fsync=off"});
    // Collects the output, since the awaited words may arrive split over two reads.
    QByteArray log;
    while (!log.contains("ready to accept connections")) {
        if (!_process.waitForReadyRead(-1)) {
            throw std::runtime_error("PostgreSQL did not start: " + log.toStdString());
        }
        log += _process.readAll();
    }
}

void PostgresCluster::Stop() {
    if (_process.state() != QProcess::NotRunning) {
        // SIGINT makes PostgreSQL disconnect its clients and shut down. With SIGTERM it would wait
        // for them to leave, and the servers under test keep theirs open.
        kill(static_cast<pid_t>(_process.processId()), SIGINT);
        _process.waitForFinished(-1);
    }
}

} // namespace Support
