#pragma once

#include "Engine/Color.h"
#include "Engine/Object.h"

namespace Engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutCirc, OutBounce };
enum class LoopType { Restart, Yoyo };

/// A handle on a change over time. It starts with the next frame, eases OutQuad unless told otherwise, and ends
/// silently when its target is destroyed or the scene unloads.
class Tween {
public:
    struct State;
    static constexpr int kForever = -1;

    /// Applies the eased progress, 0 to 1.
    using Step = std::function<void(float)>;

    /// begin runs when the tween starts, to read where it starts from. The target may be empty.
    Tween(const Object& target, float duration, std::function<Step()> begin);

    /// Moves what get reads and set writes to end.
    template <class T, class Getter, class Setter>
    static Tween To(const Object& target, Getter get, Setter set, T end, float duration) {
        return Tween(target, duration,
                     [=] { return Step([set, end, start = T(get())](float t) { set(Lerp(start, end, t)); }); });
    }

    static Tween Scale(const Object& target, float end, float duration);
    static Tween Move(const Object& target, Vector2 end, float duration);
    static Tween Rotate(const Object& target, float endDegrees, float duration);
    static Tween Fade(const Object& target, float endOpacity, float duration);

    /// A tween made of others, filled with Append, Join and AppendInterval.
    static Tween Sequence(const Object& target);

    /// Ends every tween on the target; with complete, each first jumps to its end.
    static void Kill(const Object& target, bool complete = false);
    /// Ends every tween but those spared, without completing them.
    static void KillAll();

    Tween& SetEase(Ease ease);
    /// Not for sequences.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> action);
    /// KillAll passes this tween over: for an animation that must reach its end, such as a paint effect that goes back
    /// to its pool when it completes. Kill, the target's destruction and the end of the scene still stop it. Not for a
    /// part of a sequence: spare the sequence.
    Tween& SpareFromKillAll();

    /// The part starts when all before it has ended.
    Tween& Append(const Tween& part);
    /// The part starts together with the one appended last.
    Tween& Join(const Tween& part);
    Tween& AppendInterval(float seconds);

private:
    std::shared_ptr<State> _state;
};

} // namespace Engine
