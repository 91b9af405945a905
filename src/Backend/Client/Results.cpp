#include "Backend/Client/Results.h"

namespace Backend {

Result::~Result() = default;

} // namespace Backend
