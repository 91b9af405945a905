#pragma once

#include "Engine/Component.h"

namespace Engine {

/// The component of a Carousel control: a ring of slides with page dots. It turns by drag and by wheel, and by itself
/// while it is active and left alone.
///
///     Carousel { id: carousel; slide: Component { Tappable { ... } } }
///
/// A view reads it as a Ref<Carousel> field. Each slide fills the control, and is active only while it is in view.
class Carousel : public Component {
public:
    /// Makes the slides anew and hands each to fill, once.
    void SetSlides(int count, const std::function<void(const Object& slide, int index)>& fill);

    int GetCurrentIndex() const;

private:
    void Bind(Fields& fields) override;
    void OnEnable() override { RestartWait(); }
    void Update() override;

    void RestartWait() { _waited = 0; }

    Template _slide;
    float _interval = 0;
    float _waited = 0;
    std::vector<Object> _slides;
};

} // namespace Engine
