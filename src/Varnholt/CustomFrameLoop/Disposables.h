/*
 * Gathers shared handles and disposes them in the order in which they were added.
 */
#pragma once

#include "Varnholt/DIContainer/Roles.h"

#include <memory>
#include <utility>
#include <vector>

namespace Varnholt::CustomFrameLoop {

/// Handles that end together.
class Disposables {
public:
    Disposables& operator+=(std::shared_ptr<DIContainer::IDisposable> handle) {
        _disposables.push_back(std::move(handle));
        return *this;
    }

    void Dispose() {
        // Emptied before the loop, so a second call does nothing and a handle added meanwhile is
        // kept for the next.
        for (const auto& handle : std::exchange(_disposables, {})) {
            handle->Dispose();
        }
    }

private:
    std::vector<std::shared_ptr<DIContainer::IDisposable>> _disposables;
};

} // namespace Varnholt::CustomFrameLoop
