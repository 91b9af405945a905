/*
 * Builds the default tree of frame work, holds the tree in force and walks it once per frame. The
 * walk is depth first and runs a node's own Update before its children, so the order of the lists
 * in MakeDefaultLoop is the order of the engine's steps. SetCurrent swaps the held pointer and
 * leaves the old tree untouched, which lets a frame in progress finish on the tree it began with.
 */
#include "Engine/FrameLoop.h"

#include "Engine/FrameSteps.h"
#include "Engine/Log.h"

namespace Engine {
namespace {

// All engine steps share this one type, so a search by Type tells them from other systems but not
// from one another.
struct EngineStep {};

template <class Phase>
FrameLoopSystem MakePhase(std::initializer_list<void (*)()> steps) {
    FrameLoopSystem phase{.Type = typeid(Phase)};
    for (auto* step : steps) {
        phase.SubSystems.push_back({.Type = typeid(EngineStep), .Update = step});
    }
    return phase;
}

FrameLoopSystem MakeDefaultLoop() {
    using namespace FrameSteps;
    return {.SubSystems = {
                MakePhase<Phases::EarlyUpdate>({ReadInput, RunPosted, AdoptLateAttachments}),
                MakePhase<Phases::FixedUpdate>({}),
                MakePhase<Phases::PreUpdate>({}),
                MakePhase<Phases::Update>({UpdateComponents, ResumeDelays, StepTweens}),
                MakePhase<Phases::PreLateUpdate>({LateUpdateComponents}),
                MakePhase<Phases::PostLateUpdate>({DestroyDoomedObjects, LoadRequestedScene}),
            }};
}

// The default tree is built on the first call, whether that call reads the tree or replaces it.
std::shared_ptr<const FrameLoopSystem>& Current() {
    static auto current = std::make_shared<const FrameLoopSystem>(MakeDefaultLoop());
    return current;
}

void RunSystem(const FrameLoopSystem& system) {
    if (system.Update) {
        Log::Catching(system.Update);
    }
    for (const FrameLoopSystem& child : system.SubSystems) {
        RunSystem(child);
    }
}

} // namespace

FrameLoopSystem FrameLoop::GetCurrent() {
    return *Current();
}

void FrameLoop::SetCurrent(FrameLoopSystem root) {
    Current() = std::make_shared<const FrameLoopSystem>(std::move(root));
}

void FrameSteps::RunFrameLoop() {
    // The frame keeps its own hold, because a system may replace the loop.
    const auto loop = Current();
    RunSystem(*loop);
}

} // namespace Engine
