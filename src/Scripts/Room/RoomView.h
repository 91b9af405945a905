#pragma once

#include "Engine/Component.h"

namespace Game {

/// The root of a room template: its items, which start at scale 0, in the order in which they are revealed.
class RoomView : public Engine::Component {
public:
    /// Shows this many items at once.
    void Init(int itemIdToUnlock);

    /// Lets the next item grow in. It counts as revealed from the start.
    void UnlockItem();

    /// From 0 to 1. The last item is only a marker, so it does not count.
    float GetProgress() const;

    const std::vector<Engine::Object>& GetItems() const { return _transforms; }

private:
    void Bind(Engine::Fields& fields) override { fields.Get("transforms", _transforms); }

    std::vector<Engine::Object> _transforms;
    int _itemIdToUnlock = 0;
};

} // namespace Game
