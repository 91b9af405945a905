#pragma once

namespace Varnholt::MVC {

/// The base of what a caller hands to a screen that it opens.
struct WindowData {
    virtual ~WindowData() = default;
};

} // namespace Varnholt::MVC
