/*
 * Runs a short launch routine that branches on the stored consent. With consent it loads the main
 * scene; without it, a native alert offers two buttons, and the routine ends while the alert waits
 * for a callback. Accepting stores the consent and loads the start scene, so the launch runs again
 * and this time takes the first branch.
 */
#include "Engine/Component.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Scenes.h"
#include "Engine/Wait.h"
#include "Platform/Browser.h"
#include "Plugins/NativeAlerts/AndroidNativeAlert.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Varnholt/AppStart/SceneIndex.h"

using namespace Engine;
using namespace Game::Constants;
using namespace Plugins::NativeAlerts;

namespace Varnholt::AppStart {

/// Asks once for consent to the privacy policy, and then opens the main scene.
class AppStartComponent : public Component {
    // Accept writes this value and Launch compares with it, so changing it asks everyone again.
    static constexpr int kConsentGiven = 1;

    void Start() override { StartRoutine(Launch()); }

    static Task<> Launch() {
        co_await NextFrame();
        Log::Info("The app tracking transparency status is skipped: the platform is not iOS");
        AndroidNativeAlert::Initialize();
        if (Preferences::GetInt(AppConstants::kPolicyKey) == kConsentGiven) {
            Scenes::Load(kMainScene);
        } else {
            co_await CheckPrivacy();
        }
    }

    static Task<> CheckPrivacy() {
        co_await NextFrame();
        using Localization::Translate;
        // Learning more leaves the alert open, so the player can still accept after reading the
        // policy.
        AndroidNativeAlert::ShowTwoButtonAlert(
            Translate("gdrp_privacy_policy"), Translate("gdrp_description"),
            {.ButtonText = Translate("gdrp_accept"), .CloseAfterClick = true, .Callback = Accept},
            {.ButtonText = Translate("gdrp_learn_more"), .CloseAfterClick = false, .Callback = OpenPolicy});
    }

    static void Accept() {
        Preferences::SetInt(AppConstants::kPolicyKey, kConsentGiven);
        Scenes::Load(kStartScene);
    }

    static void OpenPolicy() { Platform::Browser::Current().OpenPage(AppConstants::kPrivacyLink); }
};

static const bool kRegistered = RegisterComponent<AppStartComponent>("AppStartComponent");

} // namespace Varnholt::AppStart
