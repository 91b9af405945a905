/*
 * Places the active children on a straight line from the full size towards the origin, each turned
 * in step with its distance. A new size is laid out at once, without waiting for LateUpdate.
 */
#include "Varnholt/UIExtensions/FanComponents/FanCustomLayoutGroup.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<FanCustomLayoutGroup>("FanCustomLayoutGroup");

void FanCustomLayoutGroup::Bind(Fields& fields) {
    fields.GetOptional("xSize", _xSize);
    fields.GetOptional("ySize", _ySize);
    fields.GetOptional("maxRotation", _maxRotation);
}

void FanCustomLayoutGroup::UpdateLayoutSize(float sizeX, float sizeY) {
    _xSize = sizeX;
    _ySize += sizeY;
    LayOut();
}

void FanCustomLayoutGroup::LayOut() {
    const std::vector<Object> children = GetActiveChildren();
    for (std::size_t index = 0; index < children.size(); ++index) {
        // Four children get 1, 0.75, 0.5 and 0.25, so the last one stays short of 0.
        const float spread = 1 - static_cast<float>(index) / children.size();
        children[index].SetPosition({_xSize * spread, _ySize * spread});
        children[index].SetRotation(_maxRotation * spread);
    }
}

} // namespace Varnholt::UIExtensions
