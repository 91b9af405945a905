/*
 * Drives the window manager through a small scene of probe screens and checks loading, covering,
 * history, queue, input lock and release. A container in the scene provides the services, and the
 * fixture reaches them through Service. The probe screens write what happens to them into
 * probeJournal, a list shared by all tests, so the fixture empties it before each one. Opening
 * takes several frames: tests call the manager, let time pass with Settle or Step, and then look
 * at the journal, the layers' children or the registration.
 */
#include "Engine/Widgets/UiRaycaster.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Components/Layers.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Support/EngineTest.h"
#include "Support/ProbeScreens.h"
#include "Varnholt/DIContainer/Container.h"
#include "Varnholt/MVC/ModuleManager.h"
#include "Varnholt/ResourceLoad/ResourceLoadManager.h"
#include "Varnholt/WindowManager/Panel/APanelView.h"
#include "Varnholt/WindowManager/Panel/PanelPriorityLayerList.h"
#include "Varnholt/WindowManager/Window/AWindowView.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Support;
using Game::Managers::WindowManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Varnholt::DIContainer::Service;
using Varnholt::WindowManager::APanelView;
using Varnholt::WindowManager::AWindowView;
using Varnholt::WindowManager::PanelPriority;
using Varnholt::WindowManager::ScreenKind;

namespace {

// The scene's container: it receives the content root as a field and makes it and the managers
// available to Service.
class WindowContainer : public Varnholt::DIContainer::Container {
    void Bind(Fields& fields) override { fields.Get("contentRoot", _contentRoot); }

    void Awake() override {
        Container::Awake();
        Init();
    }

    void InstallBindings() override {
        Inject(*_contentRoot);
        // The qualification is needed: the Bind override above hides the base class's template of
        // the same name.
        Container::Bind<Varnholt::ResourceLoad::ResourceLoadManager>();
        Container::Bind<Varnholt::MVC::ModuleManager>();
        Container::Bind<WindowManager>();
    }

    Ref<Common::ContentRoot> _contentRoot;
};

/// A view that no controller serves.
struct UnpairedView : Varnholt::MVC::ModuleComponent {};

// Initialised before any test runs, so that the names are known by the time markup or a scene
// refers to them.
const bool kRegistered =
    RegisterComponent<WindowContainer>("WindowContainer") && RegisterComponent<UnpairedView>("UnpairedView");

class WindowManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Launch({.Scenes = {"WindowScene"}});
        // Both are shared by all tests in the process. Clearing after Launch also drops whatever
        // the scene's start may have written.
        probeJournal.clear();
        ProbeController::Created = 0;
    }

    static WindowManager& Windows() { return Service<WindowManager>(); }
    static auto Data(std::string text) { return std::make_shared<ProbeData>(std::move(text)); }
    // Empties the journal as it returns it, so each check sees only what happened since the one
    // before.
    static auto TakeJournal() { return std::exchange(probeJournal, {}); }
    static const Common::SceneComponents& Scene() { return Service<Common::ContentRoot>().GetSceneComponents(); }
    // Locking the screen means switching off the raycaster that finds the target of a touch.
    static bool IsLocked() { return !Scene().UiRaycaster.IsEnabled(); }

    // Long enough for a probe screen to load and play its opening clip, but not for the clip of
    // ClosingPopup to finish.
    void Settle() { Wait(0.4); }

    // Opens the screens one at a time, letting each settle, so the order of covering is fixed. The
    // journal is emptied at the end and holds only what the test does next.
    void Open(std::initializer_list<Probe> ids) {
        for (const Probe id : ids) {
            Windows().OpenWindow(id);
            Settle();
        }
        probeJournal.clear();
    }

    void Close(Probe id) {
        Windows().CloseWindowById(id);
        Settle();
    }

    /// The names of the layer's children that are switched on.
    std::vector<std::string> Shown(const std::string& layer) const {
        std::vector<std::string> names;
        for (const Object& child : Find(layer).GetChildren()) {
            if (child.IsActive() && !child.GetName().empty()) {
                names.push_back(child.GetName());
            }
        }
        return names;
    }
};

TEST_F(WindowManagerTest, AScreenLivesFromItsLoadToTheEndOfTheFrameThatClosesIt) {
    Windows().OpenWindow(Probe::Home, Data("hello"));
    // Opening only starts the load; the screen is registered once that is done.
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::Home));
    Settle();
    EXPECT_THAT(TakeJournal(), ElementsAre("ProbeHome model hello", "ProbeHome show"));
    EXPECT_EQ(Find("ProbeHome").Get("lastTrigger").As<std::string>(), "Show");

    // The view accepts the second model, but nothing is rendered again.
    Find("ProbeHome").GetComponent<ProbeView>()->Model(std::make_shared<ProbeModel>());
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "only the first model renders";

    Windows().CloseWindowById(Probe::Home);
    // Closing takes effect at the end of the frame, so the screen still counts as registered until
    // the step.
    EXPECT_TRUE(Windows().IsScreenRegistered(Probe::Home));
    Step();
    EXPECT_FALSE(Windows().HasRegisteredScreens());
    EXPECT_THAT(TakeJournal(), ElementsAre("ProbeHome hide", "ProbeHome unsubscribe", "ProbeHome dispose"));
}

TEST_F(WindowManagerTest, ControllersArePooledWithoutTheirDataForOneScene) {
    Windows().OpenWindow(Probe::Home, Data("old"));
    Settle();
    Close(Probe::Home);
    probeJournal.clear();
    Windows().OpenWindow(Probe::Home);
    Settle();
    // The controller is reused, as the count of 1 shows, and must not bring along the data of its
    // last use.
    EXPECT_EQ(TakeJournal().front(), "ProbeHome model none");
    EXPECT_EQ(ProbeController::Created, 1);

    Open({Probe::FirstPopup});
    // The first controller is still serving Home, so the popup needs one of its own.
    EXPECT_EQ(ProbeController::Created, 2);

    // Loading the scene again drops the pool: Home gets a third controller instead of one of the
    // earlier two.
    Scenes::Load(0);
    Step();
    Open({Probe::Home});
    EXPECT_EQ(ProbeController::Created, 3);
}

TEST_F(WindowManagerTest, AViewThatIsDisabledGetsNoController) {
    AllowError("Skip controller for view ProbeHome");
    // The screen is built straight from its template, without the manager, so that its view can be
    // disabled before Subscribe looks for controllers.
    const Object screen = Template::Find("ProbeHome").Instantiate();
    screen.GetComponent<ProbeView>()->SetEnabled(false);

    const auto view = screen.GetComponent<AWindowView>();
    EXPECT_THAT(view->Subscribe(Service<Varnholt::MVC::ModuleManager>(), nullptr), IsEmpty());
    view->Show();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(CountLogged("Skip controller for view "), 1);
}

TEST_F(WindowManagerTest, AViewOfAClassWithoutControllerIsSkippedAndTheOthersServed) {
    AllowError("Skip controller for view unpaired");
    // This screen has the probe view and, attached to it, one that has no controller. The missing
    // one is logged and must not stop the other from being served.
    const Object screen = Instantiate(R"(ProbeScreen { objectName: "unpaired"; Attach { type: "UnpairedView" } })");

    const auto view = screen.GetComponent<Varnholt::WindowManager::AWindowView>();
    const auto& controllers = view->Subscribe(Service<Varnholt::MVC::ModuleManager>(), nullptr);
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_TRUE(dynamic_cast<ProbeController*>(controllers.front().get()));
    EXPECT_EQ(CountLogged("Skip controller for view "), 1);
}

TEST_F(WindowManagerTest, AViewRendersItsFirstModelOnlyAndAControllerKeepsTheDataItFirstRead) {
    const Object screen = Template::Find("ProbeHome").Instantiate();
    const auto& controllers = screen.GetComponent<Varnholt::WindowManager::AWindowView>()->Subscribe(
        Service<Varnholt::MVC::ModuleManager>(), Data("first"));
    auto& controller = dynamic_cast<ProbeController&>(*controllers.front());
    EXPECT_THAT(TakeJournal(), ElementsAre("ProbeHome model first"));

    controller.Target->Model(std::make_shared<ProbeModel>(ProbeModel{.Text = "second"}));
    // The controller has already read "first" for its model, so data added later is not taken
    // over.
    controller.AddData(Data("second"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(controller.Target->Model()->Text, "second");
    EXPECT_EQ(controller.Data()->Text, "first");

    controller.UnSubscribe();
    EXPECT_EQ(controller.Data(), nullptr);
}

TEST_F(WindowManagerTest, ClosingAllPopupsTakesTheCoveredOnesTooAndLeavesTheFullWindow) {
    // The second popup hides the first, which waits in the history. Closing only the visible one
    // would bring it back.
    Open({Probe::Home, Probe::FirstPopup, Probe::SecondPopup});
    Windows().CloseAllPopups();
    Settle();
    EXPECT_THAT(Shown("windows"), ElementsAre("ProbeHome"));
    EXPECT_THAT(Shown("popups"), IsEmpty());
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::FirstPopup));
}

TEST_F(WindowManagerTest, AFullWindowReplacesTheLastAndLeavesThePopup) {
    Open({Probe::Home, Probe::FirstPopup, Probe::Other});
    EXPECT_THAT(Shown("windows"), ElementsAre("ProbeOther"));
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeFirstPopup"));
    // The replaced window is released, not hidden for a return as covered popups are.
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::Home));
}

TEST_F(WindowManagerTest, AFullWindowThatClosesBringsBackTheLatestCoveredPopup) {
    Open({Probe::Home, Probe::FirstPopup, Probe::SecondPopup});
    // The popup being shown is hidden in favour of the one it covered, although only the full
    // window was closed.
    Close(Probe::Home);
    EXPECT_THAT(Shown("windows"), IsEmpty());
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeFirstPopup"));
    EXPECT_TRUE(Windows().IsScreenRegistered(Probe::SecondPopup)) << "hidden and kept, not released";
}

TEST_F(WindowManagerTest, OpeningWhatIsShownChangesNothing) {
    AllowError("is already open! ");
    Open({Probe::Home, Probe::FirstPopup});
    // The data of a repeated request is dropped and the request logged, with a different prefix
    // for windows and popups.
    Windows().OpenWindow(Probe::Home, Data("late"));
    Windows().OpenWindow(Probe::FirstPopup, Data("late"));
    Settle();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(CountLogged("[ActiveWindow] The requested WindowId (ProbeHome) is already open! "), 1);
    EXPECT_EQ(CountLogged("[ActivePopup] The requested WindowId (ProbeFirstPopup) is already open! "), 1);
}

TEST_F(WindowManagerTest, APopupShownAgainComesToTheFrontAndReplaysItsShowTriggerWithoutALock) {
    Open({Probe::FirstPopup});
    const Object first = Find("ProbeFirstPopup");
    Open({Probe::SecondPopup});
    // Cleared so that the "Show" found below must come from the second showing.
    first.Set("lastTrigger", std::string());
    Windows().OpenWindow(Probe::FirstPopup, Data("late"));
    // One frame is enough since the popup is still loaded. No model entry follows in the journal,
    // so the new data is ignored as well.
    Step();
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(first.Get("lastTrigger").As<std::string>(), "Show");
    EXPECT_EQ(Find("popups").GetChildren().back(), first);
    EXPECT_THAT(TakeJournal(), ElementsAre("ProbeSecondPopup hide", "ProbeFirstPopup show"));
}

TEST_F(WindowManagerTest, APopupIsInTheHistoryAtMostOnce) {
    // The first popup is covered and then opened again. Its old history entry has to go, or
    // closing the second popup would bring up the first once more after it was closed.
    Open({Probe::FirstPopup, Probe::SecondPopup, Probe::FirstPopup});
    Close(Probe::FirstPopup);
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeSecondPopup"));
    Close(Probe::SecondPopup);
    EXPECT_THAT(Shown("popups"), IsEmpty());
    EXPECT_FALSE(Windows().HasRegisteredScreens());
}

TEST_F(WindowManagerTest, ClosingACoveredPopupOrClosingTwiceLeavesTheOthersAlone) {
    Open({Probe::ClearPopup, Probe::FirstPopup, Probe::SecondPopup});
    Close(Probe::FirstPopup);
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::FirstPopup));
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeSecondPopup"));

    // Closed twice within one frame. The second call must not hit ClearPopup, which comes back
    // from the history.
    Windows().CloseWindowById(Probe::SecondPopup);
    Close(Probe::SecondPopup);
    EXPECT_THAT(Shown("popups"), ElementsAre("ProbeClearPopup"));
    Close(Probe::ClearPopup);
    EXPECT_FALSE(Windows().HasRegisteredScreens());
}

TEST_F(WindowManagerTest, ACloseCancelsALoadAndASecondOpenIsDropped) {
    // The close comes before the load has finished, so the panel never appears and the journal
    // stays empty.
    Windows().OpenPanel(Probe::HudPanel);
    Windows().ClosePanelById(Probe::HudPanel);
    Settle();
    EXPECT_THAT(Shown("hud"), IsEmpty());
    EXPECT_FALSE(Find("ProbeHudPanel"));
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Windows().OpenPanel(Probe::HudPanel, Data("cancelled"));
    Windows().ClosePanelById(Probe::HudPanel);
    // The cancelled load does not block a new one for the same id. While that one is under way, a
    // further request and its data are dropped.
    Windows().OpenPanel(Probe::HudPanel, Data("wanted"));
    Windows().OpenPanel(Probe::HudPanel, Data("dropped"));
    Settle();
    EXPECT_THAT(TakeJournal(), ElementsAre("ProbeHudPanel model wanted", "ProbeHudPanel show"));
    EXPECT_EQ(FindAll("ProbeHudPanel").size(), 1u);
}

TEST_F(WindowManagerTest, OpeningAClosingScreenLoadsAFreshOne) {
    Open({Probe::FirstPopup});
    const Object closing = Find("ProbeFirstPopup");
    Windows().CloseWindowById(Probe::FirstPopup);
    // The old popup is still registered in this frame, but it is on its way out and must not be
    // reused. A new one is loaded, and the handle to the old one turns false.
    Windows().OpenWindow(Probe::FirstPopup, Data("fresh"));
    Settle();
    EXPECT_FALSE(closing);
    EXPECT_THAT(TakeJournal(), testing::Contains("ProbeFirstPopup model fresh"));
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeFirstPopup"));
}

TEST_F(WindowManagerTest, AnOpeningThatFailsLeavesNothingAndCanBeTriedAgain) {
    AllowError("ProbeMissing");
    AllowError("out of thread");
    // Four openings that come to nothing: an id without a screen, a panel opened as a window, data
    // that throws while it is being read, and data that closes the very window being opened. The
    // second attempt shows that no id is left marked as loading, since the errors are logged
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Windows().OpenWindow(Probe::Missing);
        Windows().OpenWindow(Probe::HudPanel);
        Windows().OpenWindow(Probe::FirstPopup,
                             std::make_shared<ProbeData>("", [] { throw std::runtime_error("out of thread"); }));
        Windows().OpenWindow(Probe::Home,
                             std::make_shared<ProbeData>("", [] { Windows().CloseWindowById(Probe::Home); }));
        Settle();
    }
    EXPECT_EQ(CountLogged("ProbeMissing"), 2);
    EXPECT_EQ(CountLogged("out of thread"), 2);
    EXPECT_THAT(FindAll("action"), IsEmpty());
    EXPECT_FALSE(Windows().HasRegisteredScreens());
}

TEST_F(WindowManagerTest, TheManagerTellsWhichLayerHoldsAnIdAndClosesEachLayerAlone) {
    Open({Probe::Home});
    Windows().OpenPanel(Probe::HudPanel);
    Settle();
    // The overload with a second argument also reports the kind, and sets it to None for an id
    // that is not registered. Each getter answers only for its own kind.
    for (const auto& [id, expected] :
         {std::pair{Probe::Home, ScreenKind::Window}, std::pair{Probe::HudPanel, ScreenKind::Panel},
          std::pair{Probe::Other, ScreenKind::None}}) {
        ScreenKind kind{};
        EXPECT_EQ(Windows().IsScreenRegistered(id, kind), expected != ScreenKind::None) << ToString(id);
        EXPECT_EQ(kind, expected) << ToString(id);
        EXPECT_EQ(Windows().GetWindowViewById(id) != nullptr, expected == ScreenKind::Window) << ToString(id);
        EXPECT_EQ(Windows().GetAPanelViewById(id) != nullptr, expected == ScreenKind::Panel) << ToString(id);
    }

    Windows().CloseAllPanels();
    Step();
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::HudPanel));
    EXPECT_TRUE(Windows().HasRegisteredScreens());

    Windows().OpenPanel(Probe::HudPanel);
    Settle();
    Windows().CloseAllWindows();
    Step();
    EXPECT_FALSE(Windows().HasRegisteredScreens()) << "panels do not count";
    EXPECT_TRUE(Windows().IsPanelOpen(Probe::HudPanel));
}

TEST_F(WindowManagerTest, ALayerLogsARequestThatMakesNoSenseAndChangesNothing) {
    AllowError("[AUILayerController]");
    AllowError("[WindowUILayer]");
    Open({Probe::Home});
    auto& windows = *Scene().WindowsLayer;
    // A panel that was never registered, used below wherever a wrong screen is needed.
    const auto stray = Template::Find("ProbeHudPanel").Instantiate().GetComponent<APanelView>();
    // The six calls match the six messages below in order, and each must be logged once.
    windows.RegisterScreen(Probe::Home, *stray);
    windows.ShowScreenById(Probe::Other, true);
    windows.HideScreenById(Probe::Other);
    Windows().UnregisterWindow(Probe::Other, *Windows().GetWindowViewById(Probe::Home));
    Windows().UnregisterPanel(Probe::Home, *stray);
    windows.SetContainer(*stray);

    for (const char* message : {
             "[AUILayerController] Screen controller already registered for id: ProbeHome",
             "[AUILayerController] Screen ID ProbeOther not registered to this layer!",
             "[AUILayerController] Could not hide Screen ID ProbeOther as it is not registered to this layer!",
             "[AUILayerController] Screen controller not registered for id: ProbeOther",
             "[AUILayerController] Screen controller not registered for id: ProbeHome",
             "[WindowUILayer] Screen ProbeHudPanel is not a Window!",
         }) {
        EXPECT_EQ(CountLogged(message), 1) << message;
    }
    EXPECT_EQ(windows.ActiveWindow(), Windows().GetWindowViewById(Probe::Home));
    EXPECT_EQ(stray->GetObject().GetParent(), Find("windows")) << "placed all the same";

    // With the id and the view that belong together, the same call does unregister.
    Windows().UnregisterWindow(Probe::Home, *Windows().GetWindowViewById(Probe::Home));
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::Home));
}

TEST(PanelPriorityLayerList, APriorityListedTwiceIsFaultySceneData) {
    // Building the list with the duplicate is accepted; the error comes when the lookup is asked
    // for.
    Varnholt::WindowManager::PanelPriorityLayerList list({{PanelPriority::Hud, {}}, {PanelPriority::Hud, {}}});
    EXPECT_THROW(list.ParaLayerLookup(), std::invalid_argument);
}

TEST_F(WindowManagerTest, TheLockIsOneSwitchThatTheFirstRoutineToEndLifts) {
    Windows().OpenWindow(Probe::FirstPopup);
    ASSERT_TRUE(WaitUntil([] { return IsLocked(); }));
    // The popups' routines overlap: about 0.31 seconds after its lock the first has ended and
    // lifted the lock, while the second has run for only 0.16.
    Wait(0.15);
    Windows().OpenWindow(Probe::SecondPopup);
    ASSERT_TRUE(WaitUntil([] { return Windows().IsScreenRegistered(Probe::SecondPopup); }));
    Wait(0.16);
    EXPECT_FALSE(IsLocked()) << "the first clip has ended, the second has not";

    // The second routine is still running and lifts this lock when it ends: at about 0.26 seconds
    // it is still on, at 0.36 it is gone.
    Windows().LockScreen();
    Wait(0.1);
    EXPECT_TRUE(IsLocked());
    Wait(0.1);
    EXPECT_FALSE(IsLocked()) << "the second routine ends an explicit lock too";
}

TEST_F(WindowManagerTest, PanelsStandSideBySideByPriorityAndNeverLock) {
    Windows().OpenPanel(Probe::HudPanel);
    Windows().OpenPanel(Probe::OverlayPanel);
    ASSERT_TRUE(WaitUntil([] { return Windows().IsPanelOpen(Probe::HudPanel); }));
    EXPECT_FALSE(IsLocked());
    Settle();
    EXPECT_THAT(Shown("hud"), ElementsAre("ProbeHudPanel"));
    // The hud layer is itself a child of the panels layer, while the overlay panel stands directly
    // in it.
    EXPECT_THAT(Shown("panels"), ElementsAre("hud", "ProbeOverlayPanel"));

    probeJournal.clear();
    // Neither call may change the open panel: the new data is dropped, and closing by id as a
    // window does not reach panels.
    Windows().OpenPanel(Probe::HudPanel, Data("late"));
    Windows().CloseWindowById(Probe::HudPanel);
    Settle();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Open({Probe::Home, Probe::FirstPopup, Probe::SecondPopup});
    Windows().CloseAll();
    Settle();
    EXPECT_THAT(FindAll("action"), IsEmpty());
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::FirstPopup)) << "a covered popup goes too";
    EXPECT_FALSE(Find("darkening"));
}

TEST_F(WindowManagerTest, AClosingClipPlaysBeforeTheWindowGoes) {
    Open({Probe::ClosingPopup});
    // Closing starts the clip, and the popup is still there after this wait. It goes only after
    // the second one.
    Close(Probe::ClosingPopup);
    EXPECT_EQ(Find("ProbeClosingPopup").Get("lastTrigger").As<std::string>(), "Close");
    Settle();
    EXPECT_FALSE(Windows().IsScreenRegistered(Probe::ClosingPopup));
}

TEST_F(WindowManagerTest, AClosingPopupBringsBackTheHistoryBeforeTheQueue) {
    Open({Probe::ClearPopup, Probe::FirstPopup});
    // With false the popup only joins the queue. It has to wait until the history is used up, so
    // ClearPopup returns first and the queued popup follows when that closes.
    Windows().AddToQueue({Probe::SecondPopup}, false);
    Close(Probe::FirstPopup);
    EXPECT_THAT(Shown("popups"), ElementsAre("ProbeClearPopup"));
    Close(Probe::ClearPopup);
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeSecondPopup"));

    // A popup from the queue covers without pushing, so the one below does not come back.
    Windows().AddToQueue({Probe::FirstPopup}, true);
    Settle();
    Close(Probe::FirstPopup);
    EXPECT_THAT(Shown("popups"), IsEmpty());
    // The covered popup stays registered although it is no longer shown and is not in the history.
    EXPECT_TRUE(Windows().IsScreenRegistered(Probe::SecondPopup));
}

TEST_F(WindowManagerTest, QueuedWindowsOpenOneAfterAnother) {
    Windows().AddToQueue({Probe::FirstPopup}, false);
    // With true the queue starts from its front, so the first popup opens and not the one passed
    // here. This one follows when that closes, with the data it was queued with.
    Windows().AddToQueue({Probe::SecondPopup, Data("queued")}, true);
    Settle();
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeFirstPopup"));
    Close(Probe::FirstPopup);
    EXPECT_THAT(Shown("popups"), ElementsAre("darkening", "ProbeSecondPopup"));
    EXPECT_THAT(TakeJournal(), testing::Contains("ProbeSecondPopup model queued"));
}

} // namespace
