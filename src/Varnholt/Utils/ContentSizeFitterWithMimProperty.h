#pragma once

#include "Varnholt/UIExtensions/LayoutComponent.h"

namespace Varnholt::Utils {

/// Sizes its object by the content and a set size, each axis on its own.
///
/// The content's preferred size is the item's implicit size. So is its minimum size, unless the item has a
/// minimumWidth or minimumHeight property.
class ContentSizeFitterWithMimProperty : public UIExtensions::LayoutComponent {
public:
    enum class FitMode {
        Unconstrained,
        /// The content's minimum size, but no more than the set size.
        MinSize,
        /// The content's preferred size, but no less than the set size.
        PreferredSize,
    };

    FitMode GetHorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { SetFit(m_HorizontalFit, mode); }
    FitMode GetVerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { SetFit(m_VerticalFit, mode); }

private:
    struct Axis;

    void Bind(Engine::Fields& fields) override;
    void LayOut() override;

    void SetFit(FitMode& fit, FitMode mode);
    void Fit(const Axis& axis, FitMode mode, float setSize) const;

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    float m_HorizontalMinSize = 0;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    float m_VerticalMinSize = 0;
};

} // namespace Varnholt::Utils
