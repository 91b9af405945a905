/*
 * Ties an overlay to the scene in which it awoke: Awake keeps that scene's lifetime, and
 * LateUpdate closes the overlay once it has expired.
 */
#include "Platform/Desktop/SceneOverlay.h"

#include "Engine/Qt/Host.h"
#include "Engine/Scenes.h"

using namespace Engine;

namespace Platform::Desktop {

Object SceneOverlay::Instantiate(std::string_view key) {
    return Template::Find(key).Instantiate(Host::Current().Overlay());
}

void SceneOverlay::Awake() {
    _scene = Scenes::Lifetime();
}

void SceneOverlay::LateUpdate() {
    if (_scene.expired()) {
        Close();
    }
}

void SceneOverlay::Close() {
    // Makes IsOpen false at once, so that a second call to a subclass's Finish does nothing.
    _closed = true;
    GetObject().SetActive(false);
    GetObject().Destroy();
}

} // namespace Platform::Desktop
