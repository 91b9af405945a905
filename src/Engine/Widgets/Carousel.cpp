/*
 * Fills the control's slots with copies of one slide template and turns it one slide on after
 * enough idle time. Update gathers that time in _waited, which goes back to zero on a change of
 * index, on new slides and on enabling.
 */
#include "Engine/Widgets/Carousel.h"

#include "Engine/Time.h"

namespace Engine {

static const bool kRegistered = RegisterComponent<Carousel>("Carousel");

void Carousel::Bind(Fields& fields) {
    fields.Get("slide", _slide);
    fields.Get("interval", _interval);
    GetObject().Signal("currentIndexChanged").Add(this, &Carousel::RestartWait);
}

void Carousel::SetSlides(int count, const std::function<void(const Object& slide, int index)>& fill) {
    // The old slides leave their slots first: those go at once, and the slides only at the end of the frame.
    for (const Object& slide : std::exchange(_slides, {})) {
        slide.SetActive(false);
        slide.SetParent(GetObject());
        slide.Destroy();
    }

    GetObject().Set("count", count);
    for (int index = 0; index < count; ++index) {
        _slides.push_back(_slide.Instantiate(GetObject().Call("slotAt", {index}).As<Object>()));
        fill(_slides.back(), index);
    }
    RestartWait();
}

int Carousel::GetCurrentIndex() const {
    return GetObject().Get("currentIndex").As<int>();
}

void Carousel::Update() {
    // Time spent moving does not count: the wait stays at 0 until the control reports that it has
    // stopped.
    _waited = GetObject().Get("moving").As<bool>() ? 0 : _waited + Time::DeltaTime();
    if (_waited >= _interval) {
        RestartWait();
        GetObject().Call("turn", {1});
    }
}

} // namespace Engine
