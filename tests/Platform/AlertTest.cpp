/*
 * Checks the alert dialog and the watch that raises one when the network is lost. An alert blocks
 * the scene beneath it and goes away with that scene, and its buttons decide whether a press
 * closes it. The watch looks at the network from time to time, so the tests flip IsNetworkUp and
 * let game time pass between checks. One test replaces the Java side with a recorder to see the
 * calls an alert makes.
 */
#include "Engine/Localization.h"
#include "Platform/DevicesTest.h"
#include "Platform/JavaBridge.h"
#include "Plugins/NativeAlerts/AndroidNativeAlert.h"
#include "Varnholt/InternetConnection/InternetConnectionComponent.h"

using namespace Engine;
using Plugins::NativeAlerts::AndroidNativeAlert;
using Varnholt::InternetConnection::InternetConnectionComponent;

namespace {

using Alerts = DevicesTest;

TEST_F(Alerts, EachButtonRunsItsOwnActionAndClosesOnlyWhenToldTo) {
    std::string presses;
    // A button is its text, whether a press closes the alert, and its action. The tags in the
    // message must appear as typed, not as bold text.
    AndroidNativeAlert::ShowTwoButtonAlert("Title", "<b>Message</b>", {"Yes", true, [&] { presses += 'y'; }},
                                           {"More", false, [&] { presses += 'm'; }});
    for (const char* text : {"Title", "<b>Message</b>", "Yes", "More"}) {
        EXPECT_TRUE(FindText(text)) << text;
    }

    // The negative button does not close, so it can be pressed twice; the positive one then ends
    // the alert.
    Tap("AlertDialog/negative");
    Tap("AlertDialog/negative");
    Tap("AlertDialog/positive");

    EXPECT_EQ(presses, "mmy");
    EXPECT_FALSE(Find("AlertDialog"));
}

TEST_F(Alerts, BlocksTheSceneAndIgnoresItsInputLock) {
    const Object button = Instantiate("PillButton { x: 0; y: 0 }");
    ASSERT_TRUE(IsReachable(button));

    // An empty action is allowed: the press just closes.
    AndroidNativeAlert::ShowOneButtonAlert("Title", "Message", {"OK", true, {}});
    EXPECT_FALSE(IsReachable(button));
    EXPECT_FALSE(Find("AlertDialog/negative"));

    // A canvas without raycasts locks the scene's input, yet the alert must still answer or the
    // player would be stuck.
    Instantiate("UiCanvas { raycasts: false }");
    Tap("AlertDialog/positive");
    EXPECT_FALSE(Find("AlertDialog"));
}

TEST_F(Alerts, GoesWithItsScene) {
    // Nobody presses the button, so its action fails the test if the reload were to run it.
    AndroidNativeAlert::ShowOneButtonAlert("Title", "Message", {"OK", false, [] { ADD_FAILURE(); }});
    ReloadScene();
    EXPECT_FALSE(Find("AlertDialog"));
}

TEST_F(Alerts, ThePluginIsMadeAndGivenTheActivityOnce) {
    // No call registers this bridge: constructing it is enough for the alert code to find it.
    struct RecordingBridge : Platform::JavaBridge {
        struct Plugin : Platform::JavaObject {
            Platform::JavaValue Call(const std::string& method, const Platform::JavaArguments&) override {
                Calls.push_back(method);
                return {};
            }
            std::vector<std::string> Calls;
        };

        // Class, static field and new object are all the same Instance, so the calls made on them
        // end up in one list in order.
        Platform::JavaRef FindClass(const std::string&) override { return Instance; }
        Platform::JavaValue GetStatic(const Platform::JavaRef&, const std::string&) override { return Instance; }
        Platform::JavaRef New(const std::string& className) override {
            // Noting the class name makes the construction visible among the calls.
            Instance->Calls.push_back(className);
            return Instance;
        }
        std::shared_ptr<Plugin> Instance = std::make_shared<Plugin>();
    } bridge;

    AndroidNativeAlert::Initialize();
    ReloadScene();
    // A second Initialize in a new scene must reuse the plugin, so one construction and one
    // receiveHostActivity are expected.
    AndroidNativeAlert::Initialize();
    AndroidNativeAlert::ShowOneButtonAlert("Title", "Message", {});

    EXPECT_THAT(bridge.Instance->Calls, testing::ElementsAre("com.tarnwick.nativealerts.NativeAlerts",
                                                             "receiveHostActivity", "createOneButtonAlert"));
}

class ConnectivityWatch : public DevicesTest {
protected:
    void StartWatch() {
        Instantiate("Item { Attach { type: 'InternetConnectionComponent' } }");
        // The first check runs within this frame, so a network that is already down raises the
        // alert at once.
        Step();
    }
};

TEST_F(ConnectivityWatch, NoticesOnlyALossThatLastsUntilTheNextCheck) {
    StartWatch();
    IsNetworkUp = false;
    // The first loss ends before a check sees it. The second starts at 5.5 seconds and is still
    // unseen at 9.5, but a check before 10.5 finds it.
    Wait(4.5);
    IsNetworkUp = true;
    Wait(1);
    IsNetworkUp = false;
    Wait(4);
    EXPECT_FALSE(Find("AlertDialog"));

    Wait(1);
    EXPECT_TRUE(FindText(Localization::Translate("internet_connection_title")));
}

TEST_F(ConnectivityWatch, AlertsOncePerSceneWhoeverAsksAndItsButtonRestarts) {
    IsNetworkUp = false;
    StartWatch();
    ASSERT_TRUE(Find("AlertDialog"));
    for (const char* term :
         {"internet_connection_title", "internet_connection_description", "internet_connection_button"}) {
        EXPECT_TRUE(FindText(Localization::Translate(term))) << term;
    }
    // Neither a direct call nor six more seconds without a network may stack a second alert on the
    // first.
    InternetConnectionComponent::ShowPopup();
    Wait(6);
    EXPECT_EQ(FindAll("AlertDialog").size(), 1u);

    // This handle expires with the scene, which tells a real restart from an alert that merely
    // closed.
    const Lifetime scene = Scenes::Lifetime();
    Tap("AlertDialog/positive");
    Step();
    EXPECT_TRUE(scene.expired());
    EXPECT_FALSE(Find("AlertDialog"));

    // The limit of one alert counts per scene, so the new scene may show its own.
    InternetConnectionComponent::ShowPopup();
    EXPECT_TRUE(Find("AlertDialog"));
}

} // namespace
