#pragma once

#include "Engine/Object.h"

namespace Varnholt::UIExtensions {

/// Shows the first count objects and hides the rest.
inline void ShowFirst(const std::vector<Engine::Object>& objects, int count) {
    for (int index = 0; index < std::ssize(objects); ++index) {
        objects[index].SetActive(index < count);
    }
}

} // namespace Varnholt::UIExtensions
