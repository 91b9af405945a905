#include "Backend/Protocol/Message.h"

#include <nlohmann/json.hpp>

namespace Backend {

Response ErrorResponse(int status, std::string_view message) {
    const nlohmann::json body = {{"Error", message}};
    return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

} // namespace Backend
