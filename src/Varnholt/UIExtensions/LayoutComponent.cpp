/*
 * Connects the signals of size and visible children to a mark, and lays out in LateUpdate when it
 * is set.
 */
#include "Varnholt/UIExtensions/LayoutComponent.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

void LayoutComponent::Awake() {
    for (const char* signal :
         {"widthChanged", "heightChanged", "implicitWidthChanged", "implicitHeightChanged", "visibleChildrenChanged"}) {
        GetObject().Signal(signal).Add(this, &LayoutComponent::MarkForRebuild);
    }
}

void LayoutComponent::LateUpdate() {
    // Cleared before LayOut, so that a signal raised by the layout itself marks the component for
    // the next frame.
    if (std::exchange(_marked, false)) {
        LayOut();
    }
}

std::vector<Object> LayoutComponent::GetActiveChildren() const {
    std::vector<Object> children = GetObject().GetChildren();
    std::erase_if(children, [](const Object& child) { return !child.IsActive(); });
    return children;
}

} // namespace Varnholt::UIExtensions
