#pragma once

#include "Engine/Color.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/Relay.h"
#include "Engine/Scenes.h"
#include "Support/Printers.h"

#include <gtest/gtest.h>

namespace Engine {
class Host;
class Texture;
} // namespace Engine

namespace Support {

struct LaunchOptions {
    Engine::Vector2Int WindowSize{540, 960};
    std::string Language = "en";
    /// Template keys by scene index. The default is one bare canvas.
    std::vector<std::string> Scenes{"EmptyScene"};
    bool IsDevBuild = false;
};

/// The real engine on a virtual clock, with a fixed seed and a temporary data folder.
/// A QML warning fails the test, and so does a logged error or exception that the test has not allowed.
///
/// Templates that only tests use are <key>.qml in tests/Templates/.
class EngineTest : public testing::Test, public Engine::Trackable {
public:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    // ---- The process ----

    /// Opens the window and loads scene 0. A second launch is a restart on the same data folder.
    void Launch(const LaunchOptions& options = {});
    /// As closing the window does.
    void Quit();
    const std::string& DataFolder() const;

    // ---- Time ----

    /// Worker jobs finish between two frames, so a test runs the same way every time.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// One frame that comes this many seconds after the last, as after the game was held up: the device's clock and the
    /// real time move by all of it, the game time by no more than a frame may. Step makes frames of a sixtieth.
    void Stall(double seconds);
    /// Steps until the condition holds, for at most this much game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Steps until the task or future is done, and gives its result or throws its exception.
    template <class Awaitable>
    auto Await(Awaitable awaitable) {
        Engine::Future<decltype(awaitable.await_resume())> outcome;
        Engine::TaskScope scope;
        scope.Run(Engine::Relay(std::move(awaitable), outcome));
        if (!WaitUntil([&] { return outcome.IsDone(); })) {
            throw std::runtime_error("The awaited work did not finish");
        }
        return outcome.Get();
    }

    // ---- Finding what is on screen ----

    /// Makes an object in the scene from QML text. QtQuick, Stitchery.Engine and the controls are imported.
    Engine::Object Instantiate(const std::string& qml);

    /// The active objects of that objectName, from the bottom one up. "ShopWindow/close" looks inside the first name.
    std::vector<Engine::Object> FindAll(const std::string& path) const;
    /// The topmost of them, or an empty object.
    Engine::Object Find(const std::string& path) const;
    /// The topmost active label that shows exactly this text, or an empty object.
    Engine::Object FindText(const std::string& text) const;
    /// In screen pixels from the lower-left corner, as all points here are.
    Engine::Vector2 CenterOf(const Engine::Object& object) const;

    // ---- Touching it, through the window's real input path. Each call steps at least one frame. ----

    /// Waits until the control is on screen and nothing covers it, then taps it. Throws when that never happens.
    void Tap(const std::string& path);
    void Tap(const Engine::Object& control);
    /// Taps the point at once, whatever lies there.
    void TapAt(Engine::Vector2 point);
    /// Whether a touch on the control's centre would reach it now.
    bool IsReachable(const Engine::Object& control) const;

    void TouchDown(Engine::Vector2 point, int finger = 0);
    void TouchMove(Engine::Vector2 point, int finger = 0);
    void TouchUp(int finger = 0);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
    void Pinch(Engine::Vector2 center, float fromDistance, float toDistance, int frames = 10);

    void MouseDown(Engine::Vector2 point);
    void MouseMove(Engine::Vector2 point);
    void MouseUp();
    void Wheel(Engine::Vector2 point, int steps);
    /// Two fingers on a touchpad spread apart until what lies between them is growth times as big.
    void TouchpadPinch(Engine::Vector2 point, float growth);
    /// Types into whatever has the focus; '\b' is the backspace key.
    void Type(const std::string& text);

    // ---- Looking at it ----

    /// Drawing is most of a frame's cost, so only every so many frames are drawn. All are laid out, and the functions
    /// below always draw afresh.
    int DrawInterval = 120;

    /// The window's pixels. Shaders draw only under a display: see stitchery_tests in tests/CMakeLists.txt.
    std::shared_ptr<Engine::Texture> Grab();
    Engine::Color32 PixelAt(Engine::Vector2 point);
    void SaveScreenshot(const std::string& file);

    // ---- The log ----

    /// How many lines so far contain the text.
    int CountLogged(std::string_view text) const;
    /// Errors and exceptions that contain the text no longer fail the test. An empty text allows them all.
    void AllowError(std::string text);

protected:
    void TearDown() override { Quit(); }

    /// With the window open, before the first scene loads.
    virtual void BeforeFirstScene() {}
    /// Between any two frames, to let other threads finish what they were asked.
    virtual void BetweenFrames() {}
    /// With the scene unloaded, before the window closes.
    virtual void AfterLastScene() {}

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Support
