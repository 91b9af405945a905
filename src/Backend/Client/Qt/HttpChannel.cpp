#include "Backend/Client/Qt/HttpChannel.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace Backend {
namespace {

constexpr std::chrono::seconds kWatchInterval(3);

/// A request body that cannot be rewound. Qt silently sends a request again when its connection breaks, and a purchase
/// that had already arrived would be paid for twice.
class SingleUseBody : public QIODevice {
public:
    explicit SingleUseBody(std::string bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return std::ssize(_bytes); }
    bool reset() override { return pos() == 0; }

private:
    qint64 readData(char* data, qint64 most) override { return static_cast<qint64>(_bytes.copy(data, most, pos())); }
    qint64 writeData(const char*, qint64) override { return -1; }

    std::string _bytes;
};

Response TimedOut() {
    return ErrorResponse(Status::kNoAnswer, "the server did not answer in time");
}

/// A proxy answers 502 to 504 on behalf of a server that does not.
bool IsFromServer(int status) {
    return status != Status::kNoAnswer && (status < 502 || status > 504);
}

Response ReadResponse(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool isCutShort = status == Status::kOk && reply.error() != QNetworkReply::NoError;
    if (status == Status::kNoAnswer || isCutShort) {
        return ErrorResponse(Status::kNoAnswer, reply.errorString().toStdString());
    }
    return {status, reply.isOpen() ? reply.readAll().toStdString() : "",
            reply.header(QNetworkRequest::ContentTypeHeader).toString().toStdString()};
}

} // namespace

HttpChannel::HttpChannel(QUrl server, std::chrono::milliseconds timeout)
    : _server(std::move(server)), _timeout(timeout) {
    // Following a redirection would hand the session token to whoever it names.
    _network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    _network.setAutoDeleteReplies(true);
}

void HttpChannel::Enqueue(Exchange exchange) {
    _queue.push_back(std::move(exchange));
    if (_queue.size() == 1) {
        StartNextInQueue();
    }
}

void HttpChannel::StartNextInQueue() {
    for (; !_queue.empty() && _queue.front().Deadline.hasExpired(); _queue.pop_front()) {
        _isReachable = false;
        _queue.front().OnResponse(TimedOut());
    }
    if (_queue.empty()) {
        return;
    }
    const Exchange& next = _queue.front();
    Start({next.Request, next.MaxAnswerBytes, next.Deadline, [this](Response response) {
               _queue.front().OnResponse(std::move(response));
               _queue.pop_front();
               StartNextInQueue();
           }});
}

void HttpChannel::Start(Exchange exchange) {
    QNetworkReply* reply = Transmit(exchange.Request);

    // Aborting finishes the reply, which then reports why it was given up.
    const auto reason = std::make_shared<std::optional<Response>>();
    const auto giveUp = [reply, reason](Response why) {
        *reason = std::move(why);
        reply->abort();
    };
    const auto remaining = std::chrono::milliseconds(exchange.Deadline.remainingTime());
    QTimer::singleShot(remaining, Qt::PreciseTimer, reply, [giveUp] { giveUp(TimedOut()); });
    connect(reply, &QIODevice::readyRead, this, [reply, giveUp, most = exchange.MaxAnswerBytes] {
        if (std::cmp_greater(reply->bytesAvailable(), most)) {
            giveUp(ErrorResponse(Status::kTooLarge, "the file is too large"));
        }
    });
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, reason, onResponse = std::move(exchange.OnResponse)] {
            Response response = *reason ? **reason : ReadResponse(*reply);
            // A picture that fails on a slow line says little about the server.
            if (reply->operation() != QNetworkAccessManager::GetOperation) {
                _isReachable = IsFromServer(response.Status);
            }
            onResponse(std::move(response));
        },
        Qt::SingleShotConnection);
}

void HttpChannel::Watch() {
    // The cheapest question there is: it is turned away for having no session, and that is an answer.
    const Request question{Method::Post, std::string(kOperationPrefix) + "GetTime", "", "{}"};
    Start({question, kMostBodyBytes, QDeadlineTimer(_timeout),
           [this](const Response&) { QTimer::singleShot(kWatchInterval, this, &HttpChannel::Watch); }});
}

void HttpChannel::AbortDownloads() {
    for (QNetworkReply* reply : _network.findChildren<QNetworkReply*>()) {
        if (reply->operation() == QNetworkAccessManager::GetOperation) {
            reply->abort();
        }
    }
}

QNetworkReply* HttpChannel::Transmit(const Request& request) {
    QUrl url = _server;
    url.setPath(_server.path() + QString::fromStdString(request.Path));
    QNetworkRequest header(url);
    if (request.Method == Method::Get) {
        return _network.get(header);
    }

    // An operation does not wait behind a screenful of pictures.
    header.setPriority(QNetworkRequest::HighPriority);
    header.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!request.SessionToken.empty()) {
        header.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + request.SessionToken));
    }
    auto body = std::make_unique<SingleUseBody>(request.Body);
    QNetworkReply* reply = _network.post(header, body.get());
    body.release()->setParent(reply);
    return reply;
}

} // namespace Backend
