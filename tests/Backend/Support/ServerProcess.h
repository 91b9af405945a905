#pragma once

#include <QProcess>

#include <string>

namespace Support {

/// The real server program, on a free port.
class ServerProcess {
public:
    /// Returns once it listens or has exited.
    ServerProcess(const std::string& database, const std::string& contentFolder);
    ~ServerProcess();

    /// HOST:PORT, or empty when it did not start.
    const std::string& Address() const { return _address; }

    /// Sends the signal and returns the exit code, or -1 when the signal killed it.
    int End(int signal);
    std::string Errors();

private:
    QProcess _process;
    std::string _address;
};

} // namespace Support
