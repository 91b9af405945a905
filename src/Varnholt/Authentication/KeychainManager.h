#pragma once

#include <string>

namespace Varnholt::Authentication {

/// The place for a platform's secure store. A guest has nothing to keep there.
class KeychainManager {};

struct UserIdModel {
    std::string userId;
    std::string uuid;
};

} // namespace Varnholt::Authentication
