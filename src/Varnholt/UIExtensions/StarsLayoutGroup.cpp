/*
 * Places the active children symmetrically around the middle, with one formula for odd counts and
 * another for even ones.
 */
#include "Varnholt/UIExtensions/StarsLayoutGroup.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<StarsLayoutGroup>("StarsLayoutGroup");

void StarsLayoutGroup::Bind(Fields& fields) {
    fields.GetOptional("xSpacing", _xSpacing);
    fields.GetOptional("yShift", _yShift);
}

void StarsLayoutGroup::LayOut() {
    const std::vector<Object> children = GetActiveChildren();
    const int count = static_cast<int>(children.size());
    for (int index = 0; index < count; ++index) {
        children[index].SetPosition(PositionOf(index, count));
    }
}

Vector2 StarsLayoutGroup::PositionOf(int index, int count) const {
    const float fromMiddle = index - (count - 1) / 2.f;
    if (count % 2 == 1) {
        // The outer stars also lean outwards, so that they keep their distance along the arc.
        const float rise = fromMiddle * fromMiddle * _yShift;
        // With five stars and a _yShift of 10, the last one is 2 from the middle: it rises 40 and
        // leans out by 12.
        return {_xSpacing * fromMiddle + fromMiddle * rise * 0.15f, rise};
    }
    // Numbers the pairs from the middle: of four stars, the inner two get 0 and stay level, the
    // outer two get 1.
    const float pair = std::ceil(std::abs(fromMiddle) - 1);
    return {_xSpacing * fromMiddle, _yShift * pair * pair * 3};
}

} // namespace Varnholt::UIExtensions
