#pragma once

#include "Backend/Service/Arguments.h"
#include "Backend/Service/Caller.h"

namespace Backend {

/// Runs the named function that grants or spends, and returns the body of the answer.
nlohmann::json ExecuteFunction(const Caller& caller, const Arguments& request);

} // namespace Backend
