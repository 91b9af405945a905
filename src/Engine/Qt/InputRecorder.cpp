/*
 * Turns Qt events, which come at any moment between frames, into one fixed picture of the input
 * per frame. The event filter adds to the pending state, ReadInput moves it into the frame state,
 * and the getters of Input read just that, so their answers hold until the next ReadInput. Fingers
 * are reported one phase a frame, so a tap that starts and ends between two frames is still seen.
 * Both states are shared by the whole file and cleared when a recorder is made.
 */
#include "Engine/Qt/InputRecorder.h"

#include "Engine/FrameSteps.h"
#include "Engine/Input.h"
#include "Engine/Qt/Items.h"

#include <QTouchEvent>

#include <deque>

namespace Engine {
namespace {

constexpr int kMouseId = -1;
constexpr float kAngleOfOneNotch = 120;

struct Finger {
    int Id;
    Vector2 DownAt;
    Vector2 Latest;
    // Empty while the finger is down. A finger with an end stays queued until that end has been
    // reported.
    std::optional<TouchPhase> End;
    /// What the previous frame was told.
    std::optional<Touch> Reported;
};

/// What has happened since the last frame.
struct Pending {
    std::deque<Finger> Fingers;
    Vector2 Pointer;
    float WheelSteps = 0;
    float PinchScale = 1;
} pending;

struct Frame {
    std::vector<Touch> Touches;
    Vector2 Pointer;
    float WheelSteps = 0;
    float PinchScale = 1;
} frame;

void NotePoint(int id, const QEventPoint& point, QEventPoint::State state) {
    const Vector2 position = pending.Pointer = ToScreen(point.position());
    // Ended fingers are passed over, because the same id can be pressed again while its earlier
    // tap still waits to be reported.
    const auto finger = std::ranges::find_if(pending.Fingers, [&](const Finger& f) { return f.Id == id && !f.End; });
    if (finger != pending.Fingers.end()) {
        finger->Latest = position;
        if (state == QEventPoint::Released) {
            finger->End = TouchPhase::Ended;
        }
    } else if (state == QEventPoint::Pressed) {
        // A move or release with no known press adds no finger, so a hovering mouse changes just
        // the pointer.
        pending.Fingers.push_back({id, position, position});
    }
}

void NoteMouse(const QMouseEvent& event) {
    // Qt repeats a touch that no item took as mouse events.
    if (event.source() != Qt::MouseEventNotSynthesized) {
        return;
    }
    const bool pressed = event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton;
    const bool held = event.buttons().testFlag(Qt::LeftButton);
    // Another button pressed while the left one is held counts as a move of the same finger.
    NotePoint(kMouseId, event.points().front(),
              pressed ? QEventPoint::Pressed : (held ? QEventPoint::Updated : QEventPoint::Released));
}

/// One step of the finger's story: its last move comes a frame before its end, so that neither is lost.
Touch NextReport(const Finger& finger) {
    if (!finger.Reported) {
        return {TouchPhase::Began, finger.DownAt};
    }
    // A finger pressed at (10, 10) and lifted at (10, 30) before any frame gives Began at (10,
    // 10), then Moved by (0, 20), then Ended at (10, 30).
    const Vector2 delta = finger.Latest - finger.Reported->Position;
    return {delta != Vector2() ? TouchPhase::Moved : finger.End.value_or(TouchPhase::Stationary), finger.Latest, delta};
}

} // namespace

InputRecorder::InputRecorder() {
    pending = {};
    frame = {};
}

bool InputRecorder::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        NoteMouse(static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent&>(*event).points()) {
            NotePoint(point.id(), point, point.state());
        }
        break;
    case QEvent::TouchCancel:
        for (Finger& finger : pending.Fingers) {
            // A finger that was lifted before the cancel keeps its Ended.
            finger.End = finger.End.value_or(TouchPhase::Canceled);
        }
        break;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(*event);
        pending.Pointer = ToScreen(wheel.position());
        // Fine wheels send parts of a notch, which add up: four deltas of 30 make one step.
        pending.WheelSteps += static_cast<float>(wheel.angleDelta().y()) / kAngleOfOneNotch;
        break;
    }
    case QEvent::NativeGesture:
        if (const auto& gesture = static_cast<QNativeGestureEvent&>(*event);
            gesture.gestureType() == Qt::ZoomNativeGesture) {
            pending.Pointer = ToScreen(gesture.position());
            // Scales multiply: two gestures of 0.1 in one frame give 1.21.
            pending.PinchScale *= 1 + static_cast<float>(gesture.value());
        }
        break;
    default:
        break;
    }
    return false;
}

void FrameSteps::ReadInput() {
    frame.Touches.clear();
    bool gestureEnded = false;
    for (Finger& finger : pending.Fingers) {
        // A new press waits until the previous lift has been reported, or two quick taps would look like a pinch.
        if (gestureEnded && !finger.Reported) {
            break;
        }
        finger.Reported = NextReport(finger);
        frame.Touches.push_back(*finger.Reported);
        // The end counts even while an earlier phase is being reported, so two taps without
        // movement come out over four frames as Began, Ended, Began, Ended.
        gestureEnded = gestureEnded || finger.End.has_value();
    }
    // An empty end equals no phase, so a finger still down is kept.
    std::erase_if(pending.Fingers, [](const Finger& f) { return f.Reported && f.Reported->Phase == f.End; });

    frame.Pointer = frame.Touches.empty() ? pending.Pointer : frame.Touches.front().Position;
    // Each goes back to its neutral value, 0 for a sum and 1 for a product, so nothing is counted
    // in two frames.
    frame.WheelSteps = std::exchange(pending.WheelSteps, 0);
    frame.PinchScale = std::exchange(pending.PinchScale, 1);
}

const std::vector<Touch>& Input::Touches() {
    return frame.Touches;
}

Vector2 Input::PointerPosition() {
    return frame.Pointer;
}

float Input::WheelSteps() {
    return frame.WheelSteps;
}

float Input::PinchScale() {
    return frame.PinchScale;
}

} // namespace Engine
