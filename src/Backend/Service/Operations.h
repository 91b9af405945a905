#pragma once

#include "Backend/Protocol/Message.h"
#include "Backend/Service/ContentFolder.h"
#include "Backend/Service/Database.h"

namespace Backend {

/// Carries a Post out inside the open transaction and returns the body of its answer. Throws CallError.
std::string RunOperation(Database& database, const ContentFolder& content, const Request& request, std::int64_t now);

} // namespace Backend
