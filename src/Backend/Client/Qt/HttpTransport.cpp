#include "Backend/Client/Qt/HttpChannel.h"
#include "Backend/Client/Transports.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace Backend {
namespace {

constexpr std::size_t kMostAnswerBytes = 16 * 1024 * 1024;

/// Keeps the channel on a thread of its own, so that calls go on while the main thread is busy or shutting down.
class HttpTransport : public Transport {
public:
    HttpTransport(QUrl server, std::chrono::milliseconds timeout)
        : _timeout(timeout), _channel(std::make_unique<HttpChannel>(std::move(server), timeout)) {
        _channel->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, [this] { _channel.reset(); });
        _thread.start();
        QMetaObject::invokeMethod(_channel.get(), &HttpChannel::Watch);
    }

    ~HttpTransport() override {
        QMetaObject::invokeMethod(_channel.get(), &HttpChannel::AbortDownloads);
        HttpTransport::WaitUntilIdle();
        _thread.quit();
        _thread.wait();
    }

    void Send(Request request, ResponseHandler onResponse) override {
        Hand(&HttpChannel::Enqueue, std::move(request), kMostAnswerBytes, std::move(onResponse));
    }

    void Fetch(std::string path, std::size_t maxBytes, ResponseHandler onResponse) override {
        Hand(&HttpChannel::Start, {Method::Get, std::move(path)}, maxBytes, std::move(onResponse));
    }

    bool IsReachable() const override { return _channel->IsReachable(); }

    void WaitUntilIdle() override {
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    void Hand(void (HttpChannel::*send)(HttpChannel::Exchange), Request request, std::size_t maxAnswerBytes,
              ResponseHandler onResponse) {
        {
            const std::lock_guard lock(_mutex);
            ++_unfinished;
        }
        // Shared, so that Qt's copies of the closure are not copies of what the handler captured.
        auto finish = [this, onResponse = std::make_shared<ResponseHandler>(std::move(onResponse))](Response response) {
            std::exchange(*onResponse, {})(std::move(response));
            const std::lock_guard lock(_mutex);
            --_unfinished;
            _finished.notify_all();
        };
        const HttpChannel::Exchange exchange{std::move(request), maxAnswerBytes, QDeadlineTimer(_timeout), finish};
        QMetaObject::invokeMethod(_channel.get(), [this, send, exchange] { (*_channel.*send)(exchange); });
    }

    std::chrono::milliseconds _timeout;
    QThread _thread;
    std::unique_ptr<HttpChannel> _channel;

    std::mutex _mutex;
    std::condition_variable _finished;
    std::size_t _unfinished = 0;
};

} // namespace

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, std::chrono::milliseconds timeout) {
    QUrl server(QString::fromStdString(url), QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty() || (server.scheme() != "http" && server.scheme() != "https")) {
        throw std::runtime_error("The backend's address must start with http:// or https://, but is " + url);
    }
    QString path = server.path();
    while (path.endsWith('/')) {
        path.chop(1);
    }
    server.setPath(path);
    return std::make_unique<HttpTransport>(std::move(server), timeout);
}

} // namespace Backend
