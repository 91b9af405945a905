#include "Varnholt/MVC/ModuleManager.h"

#include "Engine/Log.h"

using namespace Engine;

namespace Varnholt::MVC {

namespace {

struct Pairing {
    std::type_index Controller;
    ControllerFactory Create;
};

/// By the class of the view.
std::unordered_map<std::type_index, Pairing>& ControllersMap() {
    static std::unordered_map<std::type_index, Pairing> map;
    return map;
}

} // namespace

bool RegisterControllerFactory(std::type_index view, std::type_index controller, ControllerFactory factory) {
    ControllersMap().insert_or_assign(view, Pairing{controller, factory});
    return true;
}

void ModuleManager::Initialize() {
    _controllersPool.clear();
}

void ModuleManager::Subscribe(const Component& component, ControllerList& controllers,
                              const std::shared_ptr<WindowData>& data) {
    for (Component* sibling : component.GetObject().GetComponents()) {
        auto* view = dynamic_cast<ModuleComponent*>(sibling);
        if (!view) {
            continue;
        }
        auto controller = view->IsEnabled() ? TakeController(typeid(*view)) : nullptr;
        if (!controller) {
            Log::Error("Skip controller for view " + view->ToString());
            continue;
        }
        if (data) {
            controller->AddData(data);
        }
        controller->Subscribe(*view);
        controllers.push_back(std::move(controller));
    }
}

void ModuleManager::PopController(std::unique_ptr<ModuleController> controller) {
    const ModuleController* idle = controller.get();
    _controllersPool[typeid(*idle)].push_back(std::move(controller));
}

std::unique_ptr<ModuleController> ModuleManager::TakeController(std::type_index view) {
    const auto pairing = ControllersMap().find(view);
    if (pairing == ControllersMap().end()) {
        return nullptr;
    }
    auto& pool = _controllersPool[pairing->second.Controller];
    if (pool.empty()) {
        return pairing->second.Create();
    }
    auto controller = std::move(pool.front());
    pool.pop_front();
    return controller;
}

} // namespace Varnholt::MVC
