#pragma once

#include "Engine/Future.h"
#include "Engine/Texture.h"

#include <string>

namespace Engine {

/// The download of one picture. Copies share it, and it goes on whether or not anyone waits for it.
class WebRequest {
public:
    enum class Result {
        InProgress,
        Success,
        /// The address cannot be reached, or the file cannot be opened.
        ConnectionError,
        /// The server answered with an error status.
        ProtocolError,
        /// What arrived is too large, or is no picture.
        DataProcessingError,
    };

    static constexpr std::size_t kDefaultMaxBytes = 32 << 20;

    /// Starts at once and finishes in a later frame. The address is http, https, or "file://" and a plain path.
    static WebRequest GetTexture(const std::string& url, std::size_t maxBytes = kDefaultMaxBytes,
                                 int maxSide = Texture::kMaxDecodedSide);

    /// Resolves with the result, and never fails.
    Future<Result> Completion() const { return _state->Completion; }

    Result GetResult() const { return _state->Completion.IsDone() ? _state->Completion.Get() : Result::InProgress; }
    const std::string& GetUrl() const { return _state->Url; }
    const std::string& GetError() const { return _state->Error; }

    /// Null unless the request has succeeded.
    const std::shared_ptr<Texture>& GetContent() const { return _state->Content; }

private:
    struct State {
        std::string Url;
        std::string Error;
        std::shared_ptr<Texture> Content;
        Future<Result> Completion;
    };

    class Download;

    WebRequest() = default;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

std::string_view ToString(WebRequest::Result result);

} // namespace Engine
