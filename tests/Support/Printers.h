/*
 * Lets GoogleTest print vectors and colours readably in failure messages; it finds PrintTo through
 * the argument's namespace.
 */
#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"

#include <ostream>

namespace Engine {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << '(' << v.X << ", " << v.Y << ')';
}

inline void PrintTo(Color32 c, std::ostream* out) {
    *out << "rgba(" << +c.R << ", " << +c.G << ", " << +c.B << ", " << +c.A << ')';
}

} // namespace Engine
