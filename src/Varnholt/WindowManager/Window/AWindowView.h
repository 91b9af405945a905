#pragma once

#include "Varnholt/WindowManager/Core/BaseWindowView.h"

namespace Varnholt::WindowManager {

class IWindowController {
public:
    virtual ~IWindowController() = default;

    /// A popup is shown over the full window; a full window replaces it.
    virtual bool IsPopup() const = 0;
};

struct WindowProperties {
    bool IsPopUp = false;
    /// Whether a popup darkens what lies below it.
    bool DimsBackground = true;
};

/// Optional fields: isPopUp and dimsBackground.
class AWindowView : public BaseWindowView, public IWindowController {
public:
    bool IsPopup() const override { return _properties.IsPopUp; }
    bool DimsBackground() const { return _properties.DimsBackground; }

protected:
    void Bind(Engine::Fields& fields) override {
        BaseWindowView::Bind(fields);
        fields.GetOptional("isPopUp", _properties.IsPopUp);
        fields.GetOptional("dimsBackground", _properties.DimsBackground);
    }

    void HierarchyFixOnShow() override { GetObject().SetAsLastSibling(); }

private:
    WindowProperties _properties;
};

} // namespace Varnholt::WindowManager
