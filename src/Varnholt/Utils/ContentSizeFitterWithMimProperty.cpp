/*
 * Sets an object's width and height from its content and a set size, following the fit mode of
 * each axis. A changed mode only marks the component, and the sizes are written at the next
 * LateUpdate.
 */
#include "Varnholt/Utils/ContentSizeFitterWithMimProperty.h"

#include "Varnholt/Utils/SetPropertyUtility.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::Utils {

static const bool kRegistered = RegisterComponent<ContentSizeFitterWithMimProperty>("ContentSizeFitterWithMimProperty");

/// The names of the item's properties along one axis.
struct ContentSizeFitterWithMimProperty::Axis {
    const char* Size;
    const char* Preferred;
    const char* Minimum;
};

void ContentSizeFitterWithMimProperty::Bind(Fields& fields) {
    fields.GetOptional("horizontalFit", m_HorizontalFit);
    fields.GetOptional("horizontalMinSize", m_HorizontalMinSize);
    fields.GetOptional("verticalFit", m_VerticalFit);
    fields.GetOptional("verticalMinSize", m_VerticalMinSize);
}

void ContentSizeFitterWithMimProperty::SetFit(FitMode& fit, FitMode mode) {
    // Setting the mode it already has costs no layout.
    if (SetPropertyUtility::SetStruct(fit, mode)) {
        MarkForRebuild();
    }
}

// The width comes first, because the height of a wrapped text depends on it.
void ContentSizeFitterWithMimProperty::LayOut() {
    Fit({"width", "implicitWidth", "minimumWidth"}, m_HorizontalFit, m_HorizontalMinSize);
    Fit({"height", "implicitHeight", "minimumHeight"}, m_VerticalFit, m_VerticalMinSize);
}

// An unconstrained axis matches neither branch and keeps its size.
void ContentSizeFitterWithMimProperty::Fit(const Axis& axis, FitMode mode, float setSize) const {
    const Object& object = GetObject();
    if (mode == FitMode::MinSize) {
        const char* minimum = object.Has(axis.Minimum) ? axis.Minimum : axis.Preferred;
        // The set size is a ceiling here: a minimum of 80 with a set size of 100 gives 80, and a
        // minimum of 140 gives 100.
        object.Set(axis.Size, std::min(object.Get(minimum).As<float>(), setSize));
    } else if (mode == FitMode::PreferredSize) {
        // Here it is a floor: 80 gives 100, and 140 stays 140.
        object.Set(axis.Size, std::max(object.Get(axis.Preferred).As<float>(), setSize));
    }
}

} // namespace Varnholt::Utils
