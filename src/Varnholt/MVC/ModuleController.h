#pragma once

#include "Varnholt/MVC/ModuleComponent.h"
#include "Varnholt/MVC/WindowData.h"

#include <typeindex>
#include <unordered_map>

namespace Varnholt::MVC {

class IModuleController {
public:
    virtual ~IModuleController() = default;

    /// When the screen opens, after AddData. An override calls its base first.
    virtual void Subscribe(ModuleComponent& view) = 0;
    /// When the screen is destroyed. An override calls its base first, then removes what Subscribe added.
    virtual void UnSubscribe() = 0;
    virtual void Dispose() = 0;
    /// Each time the screen is about to be shown, which includes a popup coming back.
    virtual void ShowStart() = 0;
    virtual void HideStart() = 0;
    virtual void AddData(std::shared_ptr<WindowData> data) = 0;
};

/// Controllers are pooled: one serves many openings of its screen, and its fields are not reset in between.
class ModuleController : public Engine::Trackable, public IModuleController {};

template <class TView>
class ModuleControllerOf : public ModuleController {
public:
    using View = TView;

    void Subscribe(ModuleComponent& view) override { Target = &dynamic_cast<TView&>(view); }
    void UnSubscribe() override { _datasMap.clear(); }
    void Dispose() override {}
    void ShowStart() override {}
    void HideStart() override {}

    void AddData(std::shared_ptr<WindowData> data) override {
        const WindowData* record = data.get();
        _datasMap[typeid(*record)] = std::move(data);
    }

    /// Work that outlasts the screen keeps a copy: this one moves on to the view of the next opening.
    Engine::Ref<TView> Target;

protected:
    /// The data of exactly this class, or null.
    template <class TData>
    std::shared_ptr<TData> FindData() const {
        const auto entry = _datasMap.find(typeid(TData));
        return entry == _datasMap.end() ? nullptr : std::static_pointer_cast<TData>(entry->second);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<WindowData>> _datasMap;
};

using ControllerList = std::vector<std::unique_ptr<ModuleController>>;
using ControllerFactory = std::unique_ptr<ModuleController> (*)();

bool RegisterControllerFactory(std::type_index view, std::type_index controller, ControllerFactory factory);

/// Pairs a controller with its view's class. Called once, from the controller's own source file:
///     static const bool kRegistered = RegisterController<ShopWindowController>();
template <class T>
bool RegisterController() {
    return RegisterControllerFactory(typeid(typename T::View), typeid(T),
                                     [] { return std::unique_ptr<ModuleController>(std::make_unique<T>()); });
}

} // namespace Varnholt::MVC
