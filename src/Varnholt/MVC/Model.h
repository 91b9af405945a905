#pragma once

namespace Varnholt::MVC {

/// The base of the values that a view shows.
struct Model {};

} // namespace Varnholt::MVC
