/*
 * Gives each phase its own list through a static in a template function.
 */
#include "Varnholt/CustomFrameLoop/Loops.h"

#include "Engine/FrameLoop.h"
#include "Varnholt/CustomFrameLoop/LoopSystem.h"

using namespace Engine;

namespace Varnholt::CustomFrameLoop::Loops {

namespace {

template <class Phase>
ILoopSystem& ListOf() {
    // Built on the first call and shared by later ones. Building it leaves the frame loop alone;
    // hooking in is left to Start.
    static LoopSystem list(typeid(Phase));
    return list;
}

} // namespace

ILoopSystem& PreUpdate() {
    return ListOf<Phases::PreUpdate>();
}

ILoopSystem& Update() {
    return ListOf<Phases::Update>();
}

ILoopSystem& FixedUpdate() {
    return ListOf<Phases::FixedUpdate>();
}

ILoopSystem& PreLateUpdate() {
    return ListOf<Phases::PreLateUpdate>();
}

ILoopSystem& PostLateUpdate() {
    return ListOf<Phases::PostLateUpdate>();
}

} // namespace Varnholt::CustomFrameLoop::Loops
