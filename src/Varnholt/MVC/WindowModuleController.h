#pragma once

#include "Varnholt/MVC/ModuleController.h"

namespace Varnholt::MVC {

/// The base of a screen's controller: <View, Id>, or <View, Data, Id> for a screen that is opened with data.
template <class TView, class... Rest>
class WindowModuleController;

template <class TView, class TId>
class WindowModuleController<TView, TId> : public ModuleControllerOf<TView> {
public:
    explicit WindowModuleController(TId id) : Id(id) {}

    const TId Id;
};

template <class TView, class TData, class TId>
class WindowModuleController<TView, TData, TId> : public WindowModuleController<TView, TId> {
public:
    using WindowModuleController<TView, TId>::WindowModuleController;

    /// Null when the screen was opened without data, and from UnSubscribe on.
    std::shared_ptr<TData> Data() const { return this->template FindData<TData>(); }
};

} // namespace Varnholt::MVC
