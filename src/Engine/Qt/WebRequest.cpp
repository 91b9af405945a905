/*
 * Fetches a picture from a file or from the web and makes a texture of it. GetTexture fills in the
 * address and starts a Download, which picks its route by the scheme. Both routes meet in Decode,
 * which runs on a job queue. Each outcome goes through Finish, which posts it to the main thread,
 * where the first one settles the request.
 */
#include "Engine/WebRequest.h"

#include "Engine/Jobs.h"
#include "Engine/Qt/Host.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QQmlEngine>

namespace Engine {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kStallTimeoutMs = 15'000;
constexpr const char* kTooLarge = "The picture is too large";

} // namespace

/// Gets the bytes and decodes them on a worker. Each step carries a copy of this.
class WebRequest::Download {
public:
    // The lambdas copy this object and with it the shared pointer, so the state lives until the
    // last step has finished, even if the caller has dropped the request.
    Download(std::shared_ptr<State> state, qint64 maxBytes, int maxSide)
        : _state(std::move(state)), _maxBytes(maxBytes), _maxSide(maxSide) {}

    void Start() const {
        const std::string& address = _state->Url;
        if (address.starts_with(kFileScheme)) {
            // On the queue of the writes, so that a file which is still being saved is read whole.
            const QString path = QString::fromStdString(address.substr(kFileScheme.size()));
            Jobs::Enqueue(Jobs::Queue::Files, [*this, path] { ReadFile(path); });
        } else if (const QUrl url(QString::fromStdString(address)); url.scheme() == "http" || url.scheme() == "https") {
            Fetch(url);
        } else {
            Finish(Result::ConnectionError, "Unsupported address");
        }
    }

private:
    void ReadFile(const QString& path) const {
        QFile file(path);
        // A folder is turned away here as well as a missing file.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            // The size is tested before reading, so too large a file is not loaded into memory.
            Finish(Result::ConnectionError, "The file cannot be opened");
        } else if (file.size() > _maxBytes) {
            Finish(Result::DataProcessingError, kTooLarge);
        } else {
            Decode(file.readAll());
        }
    }

    void Fetch(const QUrl& url) const {
        QNetworkRequest request(url);
        // The limit is on time without any transfer, so a slow download that keeps moving is not
        // cut off.
        request.setTransferTimeout(kStallTimeoutMs);
        QNetworkReply* reply = Host::Current().Qml().networkAccessManager()->get(request);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [*this, reply] {
            // Nothing is read before the end, so the bytes available are all that have arrived.
            // This holds the limit even when the server announces no length or a wrong one.
            if (reply->bytesAvailable() > _maxBytes) {
                // The first result is the one that counts, so the abort's own error is not seen.
                Finish(Result::DataProcessingError, kTooLarge);
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [*this, reply] {
            // The reply is still emitting its signal here, so it must not be deleted at once.
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError) {
                // The reply is read on its own thread; only the bytes go to the worker.
                Jobs::Enqueue(Jobs::Queue::Pool, [*this, bytes = reply->readAll()] { Decode(bytes); });
                return;
            }
            // A 404 is a ProtocolError. Without any answer the attribute is empty and counts as 0,
            // which makes a ConnectionError.
            const bool refused = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
            Finish(refused ? Result::ProtocolError : Result::ConnectionError, reply->errorString().toStdString());
        });
    }

    void Decode(const QByteArray& bytes) const {
        if (auto texture = Texture::Decode(std::string_view(bytes.constData(), bytes.size()), _maxSide)) {
            Finish(Result::Success, {}, std::move(texture));
        } else {
            Finish(Result::DataProcessingError, "The data is no picture, or too large a one");
        }
    }

    void Finish(Result result, std::string error, std::shared_ptr<Texture> content = nullptr) const {
        MainThread::Post([state = _state, result, error = std::move(error), content = std::move(content)] {
            // Since this test runs on the main thread for every outcome, two of them cannot both
            // pass it.
            if (!state->Completion.IsDone()) {
                // Error and content must be in place before Resolve, because whoever it wakes may
                // read them.
                state->Error = error;
                state->Content = content;
                state->Completion.Resolve(result);
            }
        });
    }

    std::shared_ptr<State> _state;
    qint64 _maxBytes;
    int _maxSide;
};

// To be called on the thread of the QML engine, whose network manager it uses. A bad address does
// not throw; it shows in the result.
WebRequest WebRequest::GetTexture(const std::string& url, std::size_t maxBytes, int maxSide) {
    WebRequest request;
    request._state->Url = url;
    Download(request._state, static_cast<qint64>(maxBytes), maxSide).Start();
    return request;
}

std::string_view ToString(WebRequest::Result result) {
    // The order must follow the enumerators of Result. A value beyond them makes at throw.
    constexpr std::array kNames{"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return kNames.at(static_cast<std::size_t>(result));
}

} // namespace Engine
