/*
 * Fits the UI to the device in two steps. Initialize derives the shape from the screen's aspect,
 * keeps it and sets the scaler's match. UpdateSafeArea later looks the profile up again from the
 * kept shape and moves the root's bottom anchor. Both need the references that Bind fills in,
 * while Awake only passes the application's focus and pause changes on to the component's own
 * events.
 */
#include "Scripts/Game/Common/ContentRoot.h"

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Screen.h"
#include "Scripts/Game/Components/AppReviewComponent.h"
#include "Scripts/Game/Components/Layers.h"
#include "Scripts/Game/Constants/AppConstants.h"

using namespace Engine;

namespace Common {

static const bool kRegistered = RegisterComponent<ContentRoot>("ContentRoot");

namespace {

struct DeviceProfile {
    const char* Name;
    float ScalerMatch;
    float BottomAnchor;
};

// Only a long device gets a raised bottom anchor, 0.015. The default case also covers Standard,
// whose match of 0.5 lies halfway between the other two.
DeviceProfile ProfileOf(DeviceType type) {
    switch (type) {
    case DeviceType::Tablet:
        return {"Tablet", 1, 0};
    case DeviceType::Long:
        return {"Long", 0, Game::Constants::AppConstants::kIphoneMinSafeArea};
    default:
        return {"Standard", 0.5f, 0};
    }
}

} // namespace

void ContentRoot::Initialize() {
    _currentDeviceType = DeviceTypeFor(Screen::Aspect());
    const DeviceProfile profile = ProfileOf(_currentDeviceType);
    Log::Info(profile.Name);
    _sceneComponents.UiScaler.SetMatch(profile.ScalerMatch);
}

// Must follow Initialize: until then the shape is Standard, and the anchor would be set to 0 even
// on a long device.
void ContentRoot::UpdateSafeArea() {
    _rootRect.Set("bottomAnchor", ProfileOf(_currentDeviceType).BottomAnchor);
}

void ContentRoot::Bind(Fields& fields) {
    fields.Get("mainCamera", _sceneComponents.MainCamera);
    fields.Get("uiRaycaster", _sceneComponents.UiRaycaster);
    fields.Get("panelsLayer", _sceneComponents.PanelsLayer);
    fields.Get("windowsLayer", _sceneComponents.WindowsLayer);
    fields.Get("uiScaler", _sceneComponents.UiScaler);
    fields.Get("appReviewComponent", _sceneComponents.AppReviewComponent);
    fields.Get("rootRect", _rootRect);
}

void ContentRoot::Awake() {
    Application::OnFocusChanged().Add(this, [this](bool hasFocus) { EventOnApplicationFocus(hasFocus); });
    Application::OnPauseChanged().Add(this, [this](bool isPaused) { EventOnApplicationPause(isPaused); });
}

} // namespace Common
