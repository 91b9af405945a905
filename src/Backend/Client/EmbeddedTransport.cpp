/*
 * Lets the client play against a backend inside its own process. Operations and file fetches both
 * become requests to the same workers, which answer through the handler they are given, so the
 * client needs no other code than for a server.
 */
#include "Backend/Client/Transports.h"
#include "Backend/Service/Workers.h"

namespace Backend {
namespace {

class EmbeddedTransport : public Transport {
public:
    EmbeddedTransport(const std::filesystem::path& databaseFile, const std::filesystem::path& contentFolder,
                      UnixClock clock)
        : _workers(databaseFile.string(), contentFolder, std::move(clock)) {}

    void Send(Request request, ResponseHandler onResponse) override {
        _workers.Submit(std::move(request), std::move(onResponse));
    }

    void Fetch(std::string path, std::size_t maxBytes, ResponseHandler onResponse) override {
        _workers.Submit({Method::Get, std::move(path)}, [maxBytes, onResponse = std::move(onResponse)](Response file) {
            // The size is known only once the whole file is there. With a limit of 1000 bytes,
            // 1000 pass and 1001 become kTooLarge; an error's body is passed on at any size.
            const bool isTooLarge = file.Status == Status::kOk && file.Body.size() > maxBytes;
            onResponse(isTooLarge ? ErrorResponse(Status::kTooLarge, "the file is too large") : std::move(file));
        });
    }

    // There is no connection that could be lost.
    bool IsReachable() const override { return true; }

    void WaitUntilIdle() override { _workers.WaitUntilIdle(); }

private:
    Workers _workers;
};

} // namespace

std::unique_ptr<Transport> MakeEmbeddedTransport(const std::filesystem::path& databaseFile,
                                                 const std::filesystem::path& contentFolder, UnixClock clock) {
    return std::make_unique<EmbeddedTransport>(databaseFile, contentFolder, std::move(clock));
}

} // namespace Backend
