/*
 * Shows as many fan objects as a pile needs and sizes the layout group to match.
 */
#include "Varnholt/UIExtensions/FanComponents/FanComponent.h"

#include "Varnholt/UIExtensions/ShowFirst.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<FanComponent>("FanComponent");

void FanComponent::Bind(Fields& fields) {
    fields.Get("offsetX", _offsetX);
    fields.Get("offsetY", _offsetY);
    fields.Get("fanObjects", _fanObjects);
    fields.Get("fanCustomLayoutGroup", _fanCustomLayoutGroup);
}

void FanComponent::UpdateFanLayout(int count) {
    ShowFirst(_fanObjects, count - 1);
    // The size stops growing when the objects run out: with 5 of them, a count of 8 gives 5 times
    // the offsets.
    count = std::min(count, static_cast<int>(_fanObjects.size()));
    _fanCustomLayoutGroup->UpdateLayoutSize(_offsetX * count, _offsetY * count);
}

} // namespace Varnholt::UIExtensions
