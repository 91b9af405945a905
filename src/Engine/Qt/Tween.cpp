/*
 * Moves tweens along by seeking each one to the game time that has passed since it was made. The
 * Tween methods edit a shared State. A new tween enters the global list at once, and joining a
 * sequence takes it out again, after which the sequence seeks it. StepTweens walks a copy of the
 * list, so callbacks may start or kill tweens meanwhile; ended ones are erased afterwards.
 */
#include "Engine/Tween.h"

#include "Engine/FrameSteps.h"
#include "Engine/Log.h"
#include "Engine/Time.h"

#include <QEasingCurve>

namespace Engine {

struct Tween::State {
    struct Part {
        double StartsAt;
        std::shared_ptr<State> Tween;
    };

    double TotalDuration() const { return Duration * Loops; }

    void Seek(double time) {
        // With the tolerance, a tween of 1 s ends at 0.999995 s and does not need one more frame.
        const bool atEnd = Loops != kForever && time >= TotalDuration() - Time::kTolerance;
        // Begin runs at the first seek and not at creation, so a part of a sequence sees its
        // target as the earlier parts left it. The exchange makes sure that it runs once.
        if (Begin) {
            Apply = std::exchange(Begin, {})();
        }
        if (Apply) {
            Apply(atEnd ? EndProgress() : ProgressAt(time));
        }
        for (const Part& part : Parts) {
            // Ended is tested again for each part because a part's callback may kill this tween.
            // At the end, parts that have not finished are taken to their own ends, even those not
            // yet begun.
            if (!Ended && !part.Tween->Ended && (atEnd || time >= part.StartsAt)) {
                part.Tween->Seek(atEnd ? part.Tween->TotalDuration() : time - part.StartsAt);
            }
        }
        // Ended is set before the callback runs, so a Kill from inside it passes this tween over.
        // A tween that was killed on the way does not report completion.
        if (atEnd && !std::exchange(Ended, true) && OnComplete) {
            OnComplete();
        }
    }

    // With a Duration of 2, time 2.5 gives 1.25: loop 1, progress 0.25. Restart feeds 0.25 to the
    // curve, Yoyo 0.75, since its odd loops run backwards.
    float ProgressAt(double time) const {
        double loop = 0;
        const double progress = std::modf(time / Duration, &loop);
        const bool backwards = Looping == LoopType::Yoyo && std::fmod(loop, 2) == 1;
        return static_cast<float>(Curve.valueForProgress(backwards ? 1 - progress : progress));
    }

    // An even number of Yoyo loops ends where it began: 2 loops give 0, 3 give 1.
    float EndProgress() const { return Looping == LoopType::Yoyo && Loops % 2 == 0 ? 0 : 1; }

    Object Target;
    // Tells a tween made without a target, which runs on, from one whose target has gone, which
    // must end.
    bool HasTarget = false;
    double Duration = 0;
    std::function<Step()> Begin;
    Step Apply;
    QEasingCurve Curve = QEasingCurve::OutQuad;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    std::function<void()> OnComplete;
    std::vector<Part> Parts;
    // Where Join puts the next part: beside the one appended last.
    double LastPartStartsAt = 0;
    double StartTime = Time::Now();
    bool Ended = false;
    // Heeded by KillAll alone; DropTweens ends these tweens too.
    bool Spared = false;
};

namespace {

/// The tweens that are no part of a sequence, oldest first, so that the newest has the last word on a property.
std::vector<std::shared_ptr<Tween::State>> tweens;

} // namespace

// The values fill State's first fields in the order of their declaration, so those fields must
// keep it.
Tween::Tween(const Object& target, float duration, std::function<Step()> begin)
    : _state(std::make_shared<State>(State{target, static_cast<bool>(target), duration, std::move(begin)})) {
    tweens.push_back(_state);
}

Tween Tween::Scale(const Object& target, float end, float duration) {
    return To(target, std::bind_front(&Object::GetScale, target), std::bind_front(&Object::SetScale, target), end,
              duration);
}

Tween Tween::Move(const Object& target, Vector2 end, float duration) {
    return To(target, std::bind_front(&Object::GetPosition, target), std::bind_front(&Object::SetPosition, target), end,
              duration);
}

Tween Tween::Rotate(const Object& target, float endDegrees, float duration) {
    return To(target, std::bind_front(&Object::GetRotation, target), std::bind_front(&Object::SetRotation, target),
              endDegrees, duration);
}

Tween Tween::Fade(const Object& target, float endOpacity, float duration) {
    return To(target, std::bind_front(&Object::GetOpacity, target), std::bind_front(&Object::SetOpacity, target),
              endOpacity, duration);
}

Tween Tween::Sequence(const Object& target) {
    // Without a Begin there is nothing to apply; the length grows as parts are added.
    return {target, 0, {}};
}

void Tween::Kill(const Object& target, bool complete) {
    // A copy, because completing a tween may run a callback that adds to the list. Parts of a
    // sequence are not in the list, so it is the sequence's own target that counts.
    for (const auto& tween : std::vector(tweens)) {
        if (!target || tween->Ended || tween->Target != target) {
            continue;
        }
        if (complete) {
            // An endless tween has no end to seek, so it is given that of a single loop.
            tween->Loops = tween->Loops == kForever ? 1 : tween->Loops;
            tween->Seek(tween->TotalDuration());
        }
        tween->Ended = true;
    }
}

void Tween::KillAll() {
    std::erase_if(tweens, [](const auto& tween) {
        tween->Ended = tween->Ended || !tween->Spared;
        return tween->Ended;
    });
}

Tween& Tween::SetEase(Ease ease) {
    // Indexed by the value of Ease, so the order here must follow the enumerators.
    constexpr QEasingCurve::Type kCurves[] = {QEasingCurve::Linear, QEasingCurve::OutQuad, QEasingCurve::InOutQuad,
                                              QEasingCurve::OutCirc, QEasingCurve::OutBounce};
    _state->Curve = kCurves[static_cast<int>(ease)];
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _state->Loops = count;
    _state->Looping = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _state->OnComplete = std::move(action);
    return *this;
}

Tween& Tween::SpareFromKillAll() {
    _state->Spared = true;
    return *this;
}

Tween& Tween::Append(const Tween& part) {
    // After a part of 1 s, a joined one of 3 s also starts at 0 and the length becomes 3, so the
    // next Append starts at 3.
    _state->LastPartStartsAt = _state->Duration;
    return Join(part);
}

Tween& Tween::Join(const Tween& part) {
    // Left in the list, the part would be stepped on its own as well as by the sequence. Its
    // length is read here, so its loops must be set before it is joined.
    std::erase(tweens, part._state);
    _state->Parts.push_back({_state->LastPartStartsAt, part._state});
    _state->Duration = std::max(_state->Duration, _state->LastPartStartsAt + part._state->TotalDuration());
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // A part joined after the interval starts together with the pause; an appended one starts
    // after it.
    _state->LastPartStartsAt = _state->Duration;
    _state->Duration += seconds;
    return *this;
}

void FrameSteps::StepTweens() {
    for (const auto& tween : std::vector(tweens)) {
        tween->Ended = tween->Ended || (tween->HasTarget && !tween->Target);
        // A tween made in this frame has no time behind it yet and waits for the next.
        if (tween->Ended || Time::Now() == tween->StartTime) {
            continue;
        }
        try {
            tween->Seek(Time::Now() - tween->StartTime);
        } catch (...) {
            Log::Exception(std::current_exception());
            // Ending the faulty tween keeps it from throwing again every frame, and the others
            // still get their step.
            tween->Ended = true;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->Ended; });
}

void FrameSteps::DropTweens() {
    for (const auto& tween : std::exchange(tweens, {})) {
        // A StepTweens in progress holds a copy of the list, so the flag is what stops these
        // tweens there.
        tween->Ended = true;
    }
}

} // namespace Engine
