#pragma once

#include "Engine/Component.h"

namespace Varnholt::UIExtensions {

/// Switches the pictures and texts of its object, and all below it, between a normal and a disabled look.
///
/// A material is a Component that holds an effect; one that is left out draws the item as it is.
class ShaderSwitcher : public Engine::Component {
public:
    void Switch(bool isDisable, bool force = false);
    void Toggle() { Switch(!_isDisable); }

    bool IsDisable() const { return _isDisable; }
    void SetIsDisable(bool isDisable) { Switch(isDisable); }
    bool IsEnable() const { return !_isDisable; }
    void SetIsEnable(bool isEnable) { Switch(!isEnable); }

private:
    struct Look {
        Engine::Template Material;
        // These two reach the immune objects too.
        Engine::Template TextMaterial;
        Engine::Sprite Picture;
    };

    void Bind(Engine::Fields& fields) override;
    void Apply(const Look& look, const Engine::Object& object) const;

    Look _normal;
    Look _disable;
    std::vector<Engine::Object> _immunableObjects;
    bool _isDisable = false;
};

} // namespace Varnholt::UIExtensions
