#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <string>
#include <vector>

/// Serves a few files from the test's own event loop, and answers anything else with 404.
class LoopbackWebServer {
public:
    std::map<std::string, std::string> Files;
    std::vector<std::string> Requested;

    LoopbackWebServer() {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
        });
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + path;
    }

private:
    void Answer(QTcpSocket& socket) {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) {
            return;
        }
        const auto file = Files.find(Requested.emplace_back(socket.readAll().split(' ').value(1).toStdString()));
        // Without a length, the client learns the size only by receiving it.
        const std::string answer =
            file == Files.end() ? "HTTP/1.0 404 Not Found\r\n\r\n" : "HTTP/1.0 200 OK\r\n\r\n" + file->second;
        socket.write(QByteArray::fromStdString(answer));
        socket.disconnectFromHost();
    }

    QTcpServer _server;
};
