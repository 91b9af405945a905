#pragma once

#include "Engine/Component.h"

#include <string_view>

namespace Platform::Desktop {

/// The base of what the desktop shows above the game. It goes, without a word, with the scene that opened it: whoever
/// waited for its answer is gone by then, and the next scene opens its own.
class SceneOverlay : public Engine::Component {
public:
    /// Puts the template on the host's overlay and gives the component on its root.
    template <class T>
    static Engine::Ref<T> Open(std::string_view key) {
        return Instantiate(key).GetComponent<T>();
    }

    bool IsOpen() const { return !_closed && !_scene.expired(); }

protected:
    /// Hides it at once, so that it takes no second touch.
    void Close();

private:
    static Engine::Object Instantiate(std::string_view key);

    void Awake() final;
    void LateUpdate() final;

    Engine::Lifetime _scene;
    bool _closed = false;
};

} // namespace Platform::Desktop
