/*
 * Switches scenes in two steps: Load() just records a request, and LoadRequestedScene() later
 * carries it out, unloading the old scene before it instantiates the new one on the host's stage.
 * Unloading ends tasks, objects and tweens in that order and renews the token behind Lifetime().
 */
#include "Engine/Scenes.h"

#include "Engine/FrameSteps.h"
#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"

#include <QQuickItem>

namespace Engine {
namespace {

constexpr int kNoScene = -1;

int currentIndex = kNoScene;
int requestedIndex = kNoScene;
std::shared_ptr<const void> sceneAlive = std::make_shared<char>();
TaskScope sceneTasks;

} // namespace

void Scenes::Load(int index) {
    requestedIndex = index;
}

int Scenes::CurrentIndex() {
    return currentIndex;
}

Lifetime Scenes::Lifetime() {
    return sceneAlive;
}

void Scenes::Run(Task<> task) {
    sceneTasks.Run(std::move(task));
}

void FrameSteps::UnloadScene() {
    // Tasks are dropped while the services that their locals refer to still exist, and once more for those that the
    // destruction hooks started.
    sceneTasks.Stop();
    const Host& host = Host::Current();
    // Limbo holds the objects that were given an empty parent, and they go with the scene as well.
    for (QQuickItem* holder : {&host.Limbo(), &host.Stage()}) {
        for (const Object& child : ObjectOf(holder).GetChildren()) {
            child.Destroy();
        }
    }
    DestroyDoomedObjects();
    sceneTasks.Stop();
    DropTweens();
    sceneAlive = std::make_shared<char>();
    // Also drops a request that was made while unloading.
    currentIndex = requestedIndex = kNoScene;
}

void FrameSteps::LoadRequestedScene() {
    if (requestedIndex == kNoScene) {
        return;
    }
    // Kept aside, because UnloadScene() resets requestedIndex.
    const int index = requestedIndex;
    UnloadScene();

    const Host& host = Host::Current();
    const Template scene = Template::Find(host.Options().Scenes.value(index).toStdString());
    if (!scene) {
        throw std::runtime_error("There is no scene " + std::to_string(index));
    }
    // Set first, so that code run by Instantiate() sees the new index.
    currentIndex = index;
    scene.Instantiate(ObjectOf(&host.Stage()));
}

} // namespace Engine
