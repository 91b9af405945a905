#pragma once

namespace Varnholt::Authentication {

/// The game signs in only as a guest.
enum class AuthType { Guest = 0, Facebook = 1, Apple = 2, Google = 3 };

} // namespace Varnholt::Authentication
