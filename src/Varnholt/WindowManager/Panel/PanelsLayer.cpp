/*
 * Shows and hides panels directly, with no history and no active slot, and places each under the
 * parent that its priority selects. Bind reads the list of parents, which SetContainer then
 * consults through ReparentToParaLayer.
 */
#include "Varnholt/WindowManager/Panel/PanelsLayer.h"

#include "Varnholt/WindowManager/Panel/APanelView.h"

using namespace Engine;

namespace Varnholt::WindowManager {

void PanelsLayer::ShowScreen(BaseWindowView& screen, bool /*addToHistory*/) {
    screen.Show();
}

void PanelsLayer::HideScreen(BaseWindowView& screen) {
    // Hiding destroys the panel, so opening it again takes a new instance.
    screen.Hide(true);
}

void PanelsLayer::SetContainer(BaseWindowView& screen) {
    if (const auto* panel = dynamic_cast<IPanelController*>(&screen)) {
        ReparentToParaLayer(panel->Priority(), screen.GetObject());
    } else {
        AUILayer::SetContainer(screen);
    }
}

bool PanelsLayer::IsPanelVisible(const ScreenId& id) const {
    const BaseWindowView* panel = FindScreen(id);
    return panel && panel->IsVisible();
}

void PanelsLayer::Bind(Fields& fields) {
    std::vector<Value> records;
    fields.Get("priorityLayers", records);
    std::vector<PanelPriorityLayerListEntry> entries;
    for (const Value& record : records) {
        entries.push_back(
            {ParsePanelPriority(record["priority"].As<std::string>()), record["targetParent"].As<Object>()});
    }
    // A priority listed twice goes unnoticed here and throws when the first panel is placed, as
    // the lookup is built then.
    _priorityLayers = PanelPriorityLayerList(std::move(entries));
}

void PanelsLayer::ReparentToParaLayer(PanelPriority priority, const Object& panel) {
    const auto& parents = _priorityLayers.ParaLayerLookup();
    const auto parent = parents.find(priority);
    // A priority without an entry falls back to the layer's own object.
    panel.SetParent(parent == parents.end() ? GetObject() : parent->second);
}

} // namespace Varnholt::WindowManager
