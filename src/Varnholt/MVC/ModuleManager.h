#pragma once

#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/MVC/ModuleController.h"

#include <deque>

namespace Varnholt::MVC {

/// Attaches pooled controllers to the views of a screen. The pools end with the scene, because a controller holds
/// that scene's services.
class ModuleManager : public DIContainer::IInitializable {
public:
    void Initialize() override;

    /// Appends a subscribed controller for each view on the component's own object. The data may be null.
    void Subscribe(const Engine::Component& component, ControllerList& controllers,
                   const std::shared_ptr<WindowData>& data);

    /// Gives a controller back to its pool.
    void PopController(std::unique_ptr<ModuleController> controller);

private:
    /// Null when no controller is paired with this class of view.
    std::unique_ptr<ModuleController> TakeController(std::type_index view);

    std::unordered_map<std::type_index, std::deque<std::unique_ptr<ModuleController>>> _controllersPool;
};

} // namespace Varnholt::MVC
