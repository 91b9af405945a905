#pragma once

/// The engine's own work in a frame, each step defined beside the thing it serves. Not for game code.
namespace Engine::FrameSteps {

void AdvanceTime(double seconds);
void AdvanceClock(double seconds);
void RunFrameLoop();

void ReadInput();
void RunPosted();
void AdoptLateAttachments();
void UpdateComponents();
void ResumeDelays();
void StepTweens();
void LateUpdateComponents();
void DestroyDoomedObjects();
void LoadRequestedScene();

// The end of a scene, and of the process.
void UnloadScene();
void DropPosted();
void DropTweens();

} // namespace Engine::FrameSteps
