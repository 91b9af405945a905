/*
 * Hands actions from any thread to the main thread through one mutex-guarded list, which RunPosted
 * empties and runs and DropPosted empties without running.
 */
#include "Engine/MainThread.h"

#include "Engine/FrameSteps.h"
#include "Engine/Log.h"

#include <mutex>

namespace Engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

void FrameSteps::RunPosted() {
    // The actions run after the lock is released, so one may call Post without deadlock; what it
    // posts waits for the next RunPosted.
    for (const auto& action : TakePosted()) {
        Log::Catching(action);
    }
}

void FrameSteps::DropPosted() {
    TakePosted();
}

} // namespace Engine
