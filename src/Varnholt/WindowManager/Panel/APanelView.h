/*
 * Adds a priority to a screen, which the panels layer reads through IPanelController to choose a
 * parent object. Bind takes it from the template, so it must run before the screen is given its
 * container.
 */
#pragma once

#include "Varnholt/WindowManager/Core/BaseWindowView.h"
#include "Varnholt/WindowManager/Panel/PanelPriority.h"

namespace Varnholt::WindowManager {

class IPanelController {
public:
    virtual ~IPanelController() = default;

    virtual PanelPriority Priority() const = 0;
};

struct PanelProperties {
    // Stays None when the template has no panelPriority.
    PanelPriority Priority = PanelPriority::None;
};

/// Optional field: panelPriority, one of "None", "Hud" and "Overlay".
class APanelView : public BaseWindowView, public IPanelController {
public:
    PanelPriority Priority() const override { return _properties.Priority; }
    const Engine::Object& PanelRect() const { return GetObject(); }

protected:
    void Bind(Engine::Fields& fields) override {
        BaseWindowView::Bind(fields);
        // An unknown name throws out of Bind, after the base fields have been read.
        if (std::string name; fields.GetOptional("panelPriority", name)) {
            _properties.Priority = ParsePanelPriority(name);
        }
    }

private:
    PanelProperties _properties;
};

} // namespace Varnholt::WindowManager
