/*
 * Tweens a scroll view to the normalized position that centres an item.
 */
#include "Scripts/ScrollToElement.h"

#include "Engine/Tween.h"

#include <algorithm>

using namespace Engine;

static const bool kRegistered = RegisterComponent<ScrollToElement>("ScrollToElement");

void ScrollToElement::Bind(Fields& fields) {
    fields.Get("scrollRect", _scrollRect);
    fields.GetOptional("duration", _duration);
    fields.GetOptional("items", _items);
}

void ScrollToElement::ScrollToItem(int index) {
    if (index < 0 || index >= std::ssize(_items) || index == _previousId) {
        return;
    }
    _previousId = index;

    const Object& item = _items[index];
    // The measurements below need a current layout.
    item.GetParent().RebuildLayout();
    const float range = _scrollRect.GetMaxOffset();
    if (range <= 0) {
        return;
    }

    // An offset of 500, an item 100 wide and a viewport of 400 give 350; a range of 700 then makes
    // the target 0.5.
    const float centred = _scrollRect.OffsetOf(item) + (item.GetSize().X - _scrollRect.GetViewportLength()) / 2;
    // Two tweens would otherwise drive the same view.
    Tween::Kill(_scrollRect);
    Tween::To(
        _scrollRect, [view = _scrollRect] { return view.GetNormalizedPosition(); },
        [view = _scrollRect](float position) { view.SetNormalizedPosition(position); },
        std::clamp(centred, 0.f, range) / range, _duration)
        .SetEase(Ease::InOutQuad);
}
