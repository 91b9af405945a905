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

    /// Null when the screen was opened without data of exactly this class, and from UnSubscribe on. The first read
    /// of an opening is kept, so data added later in the same opening is not seen.
    std::shared_ptr<TData> Data() {
        if (!_data) {
            _data = this->template FindData<TData>();
        }
        return _data;
    }

    void UnSubscribe() override {
        WindowModuleController<TView, TId>::UnSubscribe();
        _data.reset();
    }

private:
    std::shared_ptr<TData> _data;
};

} // namespace Varnholt::MVC
