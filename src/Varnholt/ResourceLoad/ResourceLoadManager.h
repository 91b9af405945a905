#pragma once

#include "Engine/Component.h"

namespace Varnholt::ResourceLoad {

/// Loads templates by key. A callback runs in a later frame, and not at all when the load fails (which is logged) or
/// the scene unloads first.
class ResourceLoadManager {
public:
    /// Makes an instance and hands over its root's component of the class T. When there is none the callback gets an
    /// empty Ref, and the instance, which nobody could reach, is destroyed.
    template <class T>
    void LoadTemplate(const std::string& assetName, std::function<void(Engine::Ref<T>)> resultCallback) {
        Instantiate(assetName, [resultCallback = std::move(resultCallback)](const Engine::Object& instance) {
            if (!resultCallback) {
                return;
            }
            const Engine::Ref<T> component = instance.GetComponent<T>();
            if (!component) {
                instance.Destroy();
            }
            resultCallback(component);
        });
    }

    /// Hands over the template itself.
    void LoadResources(const std::string& assetName, std::function<void(const Engine::Template&)> resultCallback);

private:
    static void Instantiate(const std::string& assetName, std::function<void(const Engine::Object&)> onLoaded);
};

} // namespace Varnholt::ResourceLoad
