/*
 * Turns screen points into window positions and sends them to the window as touch, mouse, wheel,
 * gesture and key events, each call stepping the engine so that it can react. The fingers that are
 * down are remembered between calls, because every touch event has to list them all; a finger must
 * therefore go down before it can move or lift. Both forms of Tap first wait for a control that
 * can be touched, and then tap its centre like any other point.
 */
#include "Engine/Qt/Items.h"
#include "Support/EngineTestParts.h"

#include <QNativeGestureEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>

using namespace Engine;

namespace Support {
namespace {

QQuickWindow* Window() {
    return &Host::Current().Window();
}

/// QTest's touch events, without the millisecond that QTest sleeps before each to part its time from the last one's:
/// timed frames of a drag would count that sleep. The time here moves on by itself instead.
class TouchSequence : public QTest::QTouchEventSequence {
public:
    // The false turns off the commit on destruction. That one would run in the base destructor,
    // where this class's override no longer applies.
    TouchSequence(QWindow* window, QPointingDevice* device) : QTouchEventSequence(window, device, false) {}

    bool commit(bool /*processEvents*/) override {
        static ulong lastTime = 0;
        // Time has to grow with each event even within one millisecond: if the last event was at
        // 500 and the clock still says 500, this one gets 501.
        lastTime = std::max<ulong>(QWindowSystemInterfacePrivate::eventTime.elapsed(), lastTime + 1);
        const bool accepted = QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
            targetWindow, lastTime, device,
            QWindowSystemInterfacePrivate::toNativeTouchPoints(points.values(), targetWindow));
        previousPoints = std::exchange(points, {});
        return accepted;
    }
};

using FingerChange = std::function<void(QTest::QTouchEventSequence&)>;

/// One touch event: the change, with the other fingers resting where they are.
void SendTouch(const std::map<int, QPoint>& resting, const FingerChange& change) {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    TouchSequence event(Window(), touchScreen);
    for (const auto& [finger, position] : resting) {
        // A new sequence knows no earlier positions, so move sets the place and stationary then
        // corrects the state.
        event.move(finger, position).stationary(finger);
    }
    // Comes after the resting fingers, so that a finger that is in the list already ends up moved
    // or released, not stationary.
    change(event);
    event.commit(false);
}

} // namespace

bool EngineTest::IsReachable(const Object& control) const {
    if (!control.IsActive()) {
        return false;
    }
    const QQuickItem* item = ItemOf(control);
    const QQuickItem* target = PointerTargetAt(ToWindow(CenterOf(control)));
    // An item inside the control may be what takes the touch, such as a button's own touch area.
    // Anything else on top makes the control unreachable.
    return target && (target == item || item->isAncestorOf(target));
}

void EngineTest::Tap(const std::string& path) {
    Object control;
    // Searches again every frame, so the control may appear while this waits. Of several with the
    // same name it takes the lowest that is not covered.
    const auto findReachable = [&] {
        const auto candidates = FindAll(path);
        const auto reachable = std::ranges::find_if(candidates, [&](const Object& c) { return IsReachable(c); });
        control = reachable == candidates.end() ? Object() : *reachable;
        return static_cast<bool>(control);
    };
    if (!WaitUntil(findReachable)) {
        throw std::runtime_error(path + (Find(path) ? " is covered or off screen" : " is not shown"));
    }
    Tap(control);
}

void EngineTest::Tap(const Object& control) {
    // A player, too, lets a control come to rest first.
    std::optional<Vector2> lastSeenAt;
    // At rest means less than 4 pixels from where it was last seen. The first look has nothing to
    // compare with, so at least one frame passes before the tap.
    const auto isAtRest = [&] {
        if (!IsReachable(control)) {
            return false;
        }
        const auto before = std::exchange(lastSeenAt, CenterOf(control));
        return before && (*lastSeenAt - *before).Length() < 4;
    };
    if (!WaitUntil(isAtRest)) {
        throw std::runtime_error("The control " + control.GetName() + " cannot be reached");
    }
    TapAt(CenterOf(control));
}

void EngineTest::TapAt(Vector2 point) {
    TouchDown(point);
    TouchUp();
}

void EngineTest::TouchDown(Vector2 point, int finger) {
    const QPoint position = ToWindow(point).toPoint();
    SendTouch(_parts->Fingers, [&](auto& event) { event.press(finger, position); });
    _parts->Fingers[finger] = position;
    Step();
}

void EngineTest::TouchMove(Vector2 point, int finger) {
    // The position is stored first because the next events repeat it. at() throws for a finger
    // that is not down.
    const QPoint position = _parts->Fingers.at(finger) = ToWindow(point).toPoint();
    SendTouch(_parts->Fingers, [&](auto& event) { event.move(finger, position); });
    Step();
}

void EngineTest::TouchUp(int finger) {
    SendTouch(_parts->Fingers, [&](auto& event) { event.release(finger, _parts->Fingers.at(finger)); });
    _parts->Fingers.erase(finger);
    Step();
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    TouchDown(from);
    for (int i = 1; i <= frames; ++i) {
        // With 10 frames the finger moves a tenth of the way each time and ends exactly at the
        // target, where it lifts one frame later.
        TouchMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    TouchUp();
}

void EngineTest::Pinch(Vector2 center, float fromDistance, float toDistance, int frames) {
    const auto spread = [&](int frame) {
        const Vector2 half{Lerp(fromDistance, toDistance, static_cast<float>(frame) / static_cast<float>(frames)) / 2,
                           0};
        // Replaces all remembered fingers, so no other touch should be under way. From a distance
        // of 100, the fingers start 50 to the left and right of the centre.
        _parts->Fingers = {{0, ToWindow(center - half).toPoint()}, {1, ToWindow(center + half).toPoint()}};
    };
    const auto& at = _parts->Fingers;

    spread(0);
    // Both fingers change in one event, so the point between them stays put. The resting list is
    // empty because the change names them both.
    SendTouch({}, [&](auto& event) { event.press(0, at.at(0)).press(1, at.at(1)); });
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        spread(frame);
        SendTouch({}, [&](auto& event) { event.move(0, at.at(0)).move(1, at.at(1)); });
        Step();
    }
    SendTouch({}, [&](auto& event) { event.release(0, at.at(0)).release(1, at.at(1)); });
    _parts->Fingers.clear();
    Step();
}

void EngineTest::MouseDown(Vector2 point) {
    _parts->Mouse = ToWindow(point).toPoint();
    QTest::mousePress(Window(), Qt::LeftButton, {}, _parts->Mouse);
    Step();
}

void EngineTest::MouseMove(Vector2 point) {
    _parts->Mouse = ToWindow(point).toPoint();
    QTest::mouseMove(Window(), _parts->Mouse);
    Step();
}

void EngineTest::MouseUp() {
    // Releases where the mouse was last pressed or moved to.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, _parts->Mouse);
    Step();
}

void EngineTest::Wheel(Vector2 point, int steps) {
    const QPointF position = ToWindow(point);
    QWheelEvent event(position, Window()->mapToGlobal(position), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
    Step();
}

void EngineTest::TouchpadPinch(Vector2 point, float growth) {
    const QPointF position = ToWindow(point);
    QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, position, position,
                              Window()->mapToGlobal(position), growth - 1, {});
    QCoreApplication::sendEvent(Window(), &event);
    Step();
}

void EngineTest::Type(const std::string& text) {
    // Goes by UTF-16 units, so a character beyond the basic plane arrives as two key events. One
    // frame follows the whole text, not each key.
    for (const QChar character : QString::fromStdString(text)) {
        const bool erases = character == '\b';
        QTest::sendKeyEvent(QTest::Click, Window(), erases ? Qt::Key_Backspace : Qt::Key_unknown,
                            erases ? QString() : QString(character), {});
    }
    Step();
}

} // namespace Support
