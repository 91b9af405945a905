#pragma once

#include "Engine/Application.h"
#include "Engine/Component.h"

#include <deque>
#include <map>

namespace PixelArtCore::Common {

/// Keeps inactive objects for reuse, by key. T is a component on the root of each template.
template <class T>
class ObjectPool : public Engine::Component {
public:
    struct Taken {
        Engine::Ref<T> Object;
        bool Created = false;
    };

    using Component::GetObject;

    /// The object that has waited longest under the key, or a new one from the template of that number.
    Taken GetObject(const std::string& key, int templateNumber) {
        auto& waiting = _poolDictionary[key];
        if (waiting.empty()) {
            return {_template.at(templateNumber).Instantiate().template GetComponent<T>(), true};
        }
        Taken oldest{waiting.front(), false};
        waiting.pop_front();
        return oldest;
    }

    /// An empty key destroys the object.
    void PutObject(const std::string& key, Engine::Ref<T> object) {
        if (!object || Engine::Application::IsQuitting()) {
            return;
        }
        if (key.empty()) {
            object->GetObject().Destroy();
            return;
        }
        object->GetObject().SetActive(false);
        _poolDictionary[key].push_back(object);
    }

private:
    void Bind(Engine::Fields& fields) override { fields.Get("template", _template); }

    std::map<std::string, std::deque<Engine::Ref<T>>> _poolDictionary;
    std::vector<Engine::Template> _template;
};

} // namespace PixelArtCore::Common
