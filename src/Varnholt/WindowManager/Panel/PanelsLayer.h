#pragma once

#include "Varnholt/WindowManager/Core/AUILayer.h"
#include "Varnholt/WindowManager/Panel/PanelPriorityLayerList.h"

namespace Varnholt::WindowManager {

/// Holds any number of panels, independent of one another.
/// Field: priorityLayers, a list of { priority: "Hud", targetParent: item }.
class PanelsLayer : public AUILayer {
public:
    void ShowScreen(BaseWindowView& screen, bool addToHistory) override;
    void HideScreen(BaseWindowView& screen) override;
    void SetContainer(BaseWindowView& screen) override;

    bool IsPanelVisible(const ScreenId& id) const;

protected:
    void Bind(Engine::Fields& fields) override;

private:
    void ReparentToParaLayer(PanelPriority priority, const Engine::Object& panel);

    PanelPriorityLayerList _priorityLayers;
};

} // namespace Varnholt::WindowManager
