#pragma once

#include "Backend/Protocol/Message.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QUrl>

#include <atomic>
#include <deque>

namespace Backend {

/// The conversation with one server. It lives on a thread with an event loop, and only IsReachable may be called
/// from another.
class HttpChannel : public QObject {
public:
    struct Exchange {
        Backend::Request Request;
        std::size_t MaxAnswerBytes;
        QDeadlineTimer Deadline;
        ResponseHandler OnResponse;
    };

    HttpChannel(QUrl server, std::chrono::milliseconds timeout);

    /// Sends the exchange once those queued before it have ended.
    void Enqueue(Exchange exchange);
    /// Sends the exchange at once, beside any others.
    void Start(Exchange exchange);
    /// Asks whether the server answers, now and then every few seconds.
    void Watch();
    /// Fails the downloads under way.
    void AbortDownloads();

    bool IsReachable() const { return _isReachable; }

private:
    void StartNextInQueue();
    QNetworkReply* Transmit(const Request& request);

    QUrl _server;
    std::chrono::milliseconds _timeout;
    QNetworkAccessManager _network{this};
    /// The first is under way.
    std::deque<Exchange> _queue;
    /// A server is given the benefit of the doubt until something sent to it has ended.
    std::atomic<bool> _isReachable = true;
};

} // namespace Backend
