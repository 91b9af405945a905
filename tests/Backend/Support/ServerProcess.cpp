/*
 * Starts the server program that lies beside the test executable, learns its address from its
 * first line of output and ends it by signal. The constructor blocks until that line or the end of
 * the process.
 */
#include "Backend/Support/ServerProcess.h"

#include <QCoreApplication>
#include <sys/prctl.h>

#include <csignal>

namespace Support {

ServerProcess::ServerProcess(const std::string& database, const std::string& contentFolder) {
    // Linux ties this signal to the thread that started the child, so that thread must outlast the
    // server.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Port 0 lets the system choose, and the greeting tells which port it became.
    _process.start(QCoreApplication::applicationDirPath() + "/stitchery-server",
                   {"--listen", "127.0.0.1:0", "--database", database.c_str(), "--content", contentFolder.c_str()});
    while (!_process.canReadLine() && _process.waitForReadyRead(-1)) {
    }
    const QByteArray greeting = "listening on ";
    if (const QByteArray line = _process.readLine(); line.startsWith(greeting)) {
        _address = line.mid(greeting.size()).trimmed().toStdString();
    }
}

ServerProcess::~ServerProcess() {
    End(SIGTERM);
}

int ServerProcess::End(int signal) {
    // A second End, such as the destructor's, sends nothing and returns the same result.
    if (_process.state() != QProcess::NotRunning) {
        kill(static_cast<pid_t>(_process.processId()), signal);
        _process.waitForFinished(-1);
    }
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

std::string ServerProcess::Errors() {
    // Reading empties the buffer, so a later call returns just what came after.
    return _process.readAllStandardError().toStdString();
}

} // namespace Support
