#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/ScrollView.h"

/// Brings one item of a horizontal scroll view to its middle.
class ScrollToElement : public Engine::Component {
public:
    void AddItem(const Engine::Object& item) { _items.push_back(item); }

    /// Ignores an index that has no item, and the one it went to last. It starts out at the first item.
    void ScrollToItem(int index);

private:
    void Bind(Engine::Fields& fields) override;

    Engine::ScrollView _scrollRect;
    float _duration = 0.5f;
    std::vector<Engine::Object> _items;
    int _previousId = 0;
};
