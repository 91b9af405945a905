/*
 * Starts the whole main scene and checks what is set up around it: the order in which services
 * run, the fit to the device's shape, focus and pause, session settings, rewarded videos, failing
 * online services and the developer console. Most tests launch the scene, reach a service or an
 * element and compare what it reports. Several quit or restart the game within one test, to show
 * what belongs to a single run and what a new one sets up again.
 */
#include "Engine/Application.h"
#include "Engine/TypeName.h"
#include "Platform/OnlineServices.h"
#include "Platform/RewardedVideo.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Constants/SessionKeys.h"
#include "Scripts/Game/Managers/SessionManager.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using Common::ContentRoot;
using Common::DeviceType;
using Game::Managers::SessionManager;

namespace {

using MainScene = Support::GameTest;

TEST(DeviceTypes, EachBeginsAtItsOwnAspect) {
    // The type does not simply follow the aspect from narrow to wide: Standard lies on both sides
    // of Tablet, and Long comes at both ends. 0.659 and 0.66 enclose one of the limits.
    const std::pair<float, DeviceType> cases[] = {
        {0.4615f, DeviceType::Long},  {0.56f, DeviceType::Standard}, {0.659f, DeviceType::Standard},
        {0.66f, DeviceType::Tablet},  {1.0f, DeviceType::Standard},  {1.3f, DeviceType::Tablet},
        {1.7f, DeviceType::Standard}, {2.0f, DeviceType::Long},
    };
    for (const auto& [aspect, type] : cases) {
        EXPECT_EQ(Common::DeviceTypeFor(aspect), type) << aspect;
    }
}

/// The classes of a role list, without their namespaces.
template <class Role>
std::vector<std::string> ClassesOf(const std::vector<Role*>& services) {
    std::vector<std::string> classes;
    for (const Role* service : services) {
        // Dereferencing gives the class of the object itself and not Role, provided that Role is
        // polymorphic; a null entry would throw.
        const std::string name = TypeName(typeid(*service));
        // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
        classes.push_back(name.substr(name.rfind('.') + 1));
    }
    return classes;
}

TEST_F(MainScene, EachRoleRunsInBindingOrder) {
    using testing::ElementsAre;
    LaunchIntoMainScene();
    // ElementsAre compares the order too, so moving a binding can fail this test even if no
    // service is added or removed. A service may have several roles, as NetHandler does here.
    EXPECT_THAT(ClassesOf(Locator().InitializableServices()),
                ElementsAre("SessionManager", "AuthenticationManager", "NetCommandMapper", "NetHandler",
                            "ModuleManager", "WindowManager", "AnalyticsManager", "StateMapper",
                            "StateMachineManager"));
    EXPECT_THAT(ClassesOf(Locator().TickableServices()),
                ElementsAre("AuthenticationManager", "NetHandler", "NotificationsManager", "TimerManager"));
    EXPECT_THAT(ClassesOf(Locator().DisposableServices()),
                ElementsAre("SessionManager", "NetHandler", "NotificationsManager", "WindowManager", "ShareManager",
                            "AnalyticsManager", "StateMachineManager", "TourneyManager"));
}

TEST_F(MainScene, TheUiFitsTheShapeOfTheDevice) {
    const struct {
        Vector2Int Window;
        DeviceType Type;
        Vector2 UiSize;
        float Scale;
    } cases[] = {
        {{540, 960}, DeviceType::Standard, {1080, 1920}, 2},
        {{432, 936}, DeviceType::Long, {1080, 2340 * 0.985f}, 1},
        {{720, 960}, DeviceType::Tablet, {1440, 1920}, 3},
    };
    for (const auto& [window, type, uiSize, scale] : cases) {
        SCOPED_TRACE(window.X);
        LaunchIntoMainScene({.WindowSize = window});
        auto& root = Service<ContentRoot>();
        root.UpdateSafeArea();
        EXPECT_EQ(root.GetDeviceType(), type);
        EXPECT_NEAR(root.GetRealScreenSize().X, uiSize.X, 1);
        EXPECT_NEAR(root.GetRealScreenSize().Y, uiSize.Y, 2);

        const Object rescaled = Instantiate(R"(Item { Attach { type: "TabletRescaleComponent"
            property real scaleLong: 1; property real scaleStandard: 2; property real scaleTablet: 3 } })");
        Step();
        // The scale shows which of the three properties was taken, as each has a value of its own.
        EXPECT_EQ(rescaled.GetScale(), scale);
        // Each window size needs a launch of its own.
        Quit();
    }
}

TEST_F(MainScene, FocusAndPauseArePassedOn) {
    LaunchIntoMainScene();
    std::vector<std::string> heard;
    Service<ContentRoot>().EventOnApplicationFocus.Add(this, [&](bool on) { heard.push_back(on ? "focus" : "blur"); });
    Service<ContentRoot>().EventOnApplicationPause.Add(this, [&](bool on) { heard.push_back(on ? "pause" : "go"); });
    // The two flags run opposite ways: losing focus is false, while being paused is true.
    Application::OnFocusChanged()(false);
    Application::OnPauseChanged()(true);
    EXPECT_THAT(heard, testing::ElementsAre("blur", "pause"));
    Quit();
}

TEST_F(MainScene, RunSettingsStartAfreshAfterARestart) {
    using Game::Constants::SessionKeys::kShowImportAds;
    LaunchIntoMainScene();
    Service<SessionManager>().SetSessionSetting(kShowImportAds, false);
    EXPECT_FALSE(Service<SessionManager>().GetSessionSetting(kShowImportAds, true));
    EXPECT_EQ(Service<SessionManager>().GetSessionSetting("unset", 7), 7);
    // The default also fixes the type asked for, and a stored bool is not converted to int.
    EXPECT_THROW(Service<SessionManager>().GetSessionSetting(kShowImportAds, 7), std::bad_any_cast);

    Restart();
    // The default passed here is false, so true shows that the new run sets the value itself and
    // does not merely forget the old one.
    EXPECT_TRUE(Service<SessionManager>().GetSessionSetting(kShowImportAds, false));
}

TEST_F(MainScene, AVideoEndsInTheLatestCallersCallback) {
    LaunchIntoMainScene();
    auto& video = Platform::RewardedVideo::Current();
    std::vector<std::string> outcomes;
    // No caller has registered yet, and the event must pass without effect.
    video.EventRewarded();

    Locator().ShowRewardedAd([&] { outcomes.push_back("replaced"); }, [&] { outcomes.push_back("replaced"); });
    // This replaces both callbacks of the first call, whichever way the video ends.
    Locator().ShowRewardedAd([&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("closed"); });
    video.EventClosedWithoutReward();
    video.EventRewarded();
    // The callbacks stay in place after use, so this second event gives a second "reward". After
    // the restart the event reaches neither of them.
    video.EventRewarded();
    Restart();
    video.EventRewarded();
    EXPECT_THAT(outcomes, testing::ElementsAre("closed", "reward", "reward"));
}

TEST_F(MainScene, StartsAlthoughTheOnlineServicesFail) {
    struct Broken : Platform::OnlineServices {
        Task<> Initialize() override {
            throw std::runtime_error("no online services");
            // Never reached, but it makes the function a coroutine, so the exception arises inside
            // the task and not as a plain throw from the call.
            co_return;
        }
    };
    AllowError("no online services");
    LaunchIntoMainScene();
    // Nothing hands this object over: it only has to exist when Restart begins, and the one logged
    // error shows that it was used.
    const Broken broken;
    Restart();
    EXPECT_EQ(CountLogged("no online services"), 1);
}

TEST_F(MainScene, OnlyADevelopmentBuildHasTheConsole) {
    LaunchIntoMainScene();
    EXPECT_FALSE(Find("devConsole"));
    Quit();

    LaunchIntoMainScene({.IsDevBuild = true});
    const auto textOf = [this](const char* name) { return Find(name).Get("text").As<std::string>(); };
    Log::Info("<color=red>a stitch in time</color>");
    // Gives the counters over a second of frames to measure before they are read.
    Wait(1.2);
    EXPECT_THAT(textOf("devConsole/fps"), testing::MatchesRegex("(59|60) FPS"));
    EXPECT_THAT(textOf("devConsole/memory"), testing::MatchesRegex("Memory [1-9][0-9]*/[0-9]+"));
    Tap("devConsole/counters");
    Step();
    // The text follows the bullet directly, so the colour tag must have been removed.
    EXPECT_THAT(textOf("devConsole/lines"), testing::HasSubstr("· a stitch in time"));
    EXPECT_THAT(textOf("devConsole/lines"), testing::HasSubstr("· Standard")) << "the start-up is logged too";
}

} // namespace
