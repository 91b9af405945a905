/*
 * Turns a list of priorities and parent objects into a map, built at the first lookup and reused
 * afterwards.
 */
#pragma once

#include "Engine/Object.h"
#include "Varnholt/WindowManager/Panel/PanelPriority.h"

#include <map>

namespace Varnholt::WindowManager {

struct PanelPriorityLayerListEntry {
    PanelPriority Priority;
    Engine::Object TargetParent;
};

class PanelPriorityLayerList {
public:
    PanelPriorityLayerList() = default;
    explicit PanelPriorityLayerList(std::vector<PanelPriorityLayerListEntry> entries)
        : _paraLayers(std::move(entries)) {}

    /// Throws when the list names a priority twice.
    const std::map<PanelPriority, Engine::Object>& ParaLayerLookup() {
        // An empty list leaves the map empty, so it is rebuilt on each call with the same result.
        if (_lookup.empty()) {
            CacheLookup();
        }
        return _lookup;
    }

private:
    void CacheLookup() {
        // Filled locally and moved in only when complete. With Hud listed twice the second emplace
        // fails, and the throw leaves _lookup empty, so the next call throws again instead of
        // using half a map.
        std::map<PanelPriority, Engine::Object> lookup;
        for (const auto& [priority, targetParent] : _paraLayers) {
            if (!lookup.emplace(priority, targetParent).second) {
                throw std::invalid_argument("A panel priority is listed twice");
            }
        }
        _lookup = std::move(lookup);
    }

    std::vector<PanelPriorityLayerListEntry> _paraLayers;
    std::map<PanelPriority, Engine::Object> _lookup;
};

} // namespace Varnholt::WindowManager
