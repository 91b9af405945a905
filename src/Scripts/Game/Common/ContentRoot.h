#pragma once

#include "Engine/Component.h"
#include "Scripts/Game/Common/DeviceType.h"
#include "Scripts/Game/Common/SceneComponents.h"
#include "Varnholt/DIContainer/Roles.h"

namespace Common {

/// Knows the main scene's fixed parts and fits the UI to the shape of the device, which it decides once per run.
class ContentRoot : public Engine::Component, public Varnholt::DIContainer::IInitializable {
public:
    /// With true when the game has the focus.
    Engine::Event<bool> EventOnApplicationFocus;
    /// With true when the game is paused.
    Engine::Event<bool> EventOnApplicationPause;

    void Initialize() override;

    DeviceType GetDeviceType() const { return _currentDeviceType; }
    const SceneComponents& GetSceneComponents() const { return _sceneComponents; }

    /// The size of the UI root, in UI units.
    Engine::Vector2 GetRealScreenSize() const { return _rootRect.GetSize(); }

    /// Keeps the UI clear of the bottom edge on a long device.
    void UpdateSafeArea();

private:
    void Bind(Engine::Fields& fields) override;
    void Awake() override;

    SceneComponents _sceneComponents;
    Engine::Object _rootRect;
    DeviceType _currentDeviceType = DeviceType::Standard;
};

} // namespace Common
