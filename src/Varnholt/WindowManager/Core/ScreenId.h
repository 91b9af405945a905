#pragma once

#include <string>
#include <type_traits>

namespace Varnholt::WindowManager {

/// A value of a game's enumeration of screens, which converts to this by itself if a ToString stands beside it.
/// That keeps the window framework free of templates and of any one game's screens.
class ScreenId {
public:
    ScreenId() = default;

    template <class TId>
        requires std::is_enum_v<TId>
    ScreenId(TId id) : _name(ToString(id)) {}

    /// Also the key of the screen's template.
    const std::string& Name() const { return _name; }

    friend auto operator<=>(const ScreenId&, const ScreenId&) = default;

private:
    std::string _name;
};

} // namespace Varnholt::WindowManager
