#include "Varnholt/InternetConnection/InternetConnectionComponent.h"

#include "Engine/Localization.h"
#include "Engine/Scenes.h"
#include "Engine/Time.h"
#include "Platform/Reachability.h"
#include "Plugins/NativeAlerts/AndroidNativeAlert.h"
#include "Varnholt/CustomFrameLoop/Loops.h"

using namespace Engine;
using Localization::Translate;

namespace Varnholt::InternetConnection {

static const bool kRegistered = RegisterComponent<InternetConnectionComponent>("InternetConnectionComponent");

namespace {

constexpr int kStartScene = 0;

/// The scene in which the alert was last shown.
Lifetime alertedScene;

bool PopupShowed() {
    return !alertedScene.expired();
}

bool IsConnected() {
    return Platform::Reachability::Current().IsReachable();
}

} // namespace

void InternetConnectionComponent::ShowPopup() {
    if (PopupShowed()) {
        return;
    }
    alertedScene = Scenes::Lifetime();
    Plugins::NativeAlerts::AndroidNativeAlert::ShowOneButtonAlert(
        Translate("internet_connection_title"), Translate("internet_connection_description"),
        {Translate("internet_connection_button"), true, [] { Scenes::Load(kStartScene); }});
}

void InternetConnectionComponent::Start() {
    if (IsConnected()) {
        _disposable = CustomFrameLoop::Loops::Update().Start(Guarded(GetLifetime(), [this] { CheckPeriodically(); }));
    } else {
        ShowPopup();
    }
}

void InternetConnectionComponent::OnDestroy() {
    if (_disposable) {
        _disposable->Dispose();
    }
}

void InternetConnectionComponent::CheckPeriodically() {
    if (PopupShowed()) {
        return;
    }
    _timer += Time::DeltaTime();
    if (_timer < kCheckConnectionInterval) {
        return;
    }
    _timer = 0;
    if (!IsConnected()) {
        ShowPopup();
    }
}

} // namespace Varnholt::InternetConnection
