#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A VideoSurface. It plays in real time, whatever the game's clock does.
class VideoPlayer : public Widget {
public:
    using Widget::Widget;

    std::string GetUrl() const { return Get("address").As<std::string>(); }
    void SetUrl(const std::string& url) const { Set("address", url); }

    /// From the beginning.
    void Play() const { Set("playing", true); }
    void Stop() const { Set("playing", false); }

    Event<>& OnEnded() const { return Signal("ended"); }
    Event<>& OnFailed() const { return Signal("failed"); }
    std::string GetError() const { return Get("error").As<std::string>(); }
};

} // namespace Engine
