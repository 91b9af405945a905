/*
 * Shows a room's items by scaling them to 1, at once for those already unlocked and with a bounce
 * for a new one.
 */
#include "Scripts/Room/RoomView.h"

#include "Engine/Tween.h"
#include "Engine/Wait.h"

using namespace Engine;

namespace Game {

static const bool kRegistered = RegisterComponent<RoomView>("RoomView");

static constexpr float kGrowSeconds = 0.5f;

static Task<> Grow(Object item) {
    Tween::Scale(item, 1, kGrowSeconds).SetEase(Ease::OutBounce);
    // A toast that closes meanwhile kills the tween.
    co_await Delay(kGrowSeconds);
    item.SetScale(1);
}

void RoomView::Init(int itemIdToUnlock) {
    _itemIdToUnlock = itemIdToUnlock;
    for (int index = 0; index < itemIdToUnlock; ++index) {
        _transforms.at(index).SetScale(1);
    }
}

void RoomView::UnlockItem() {
    Run(Grow(_transforms.at(_itemIdToUnlock)));
    ++_itemIdToUnlock;
}

float RoomView::GetProgress() const {
    // One transform is left out of the count: with 6 of them, an index of 2 gives 2 / 5 = 0.4 and
    // 5 gives 1, while 0 and 6 are out of range and give 0.
    const auto reveals = std::ssize(_transforms) - 1;
    const bool isInRange = _itemIdToUnlock > 0 && _itemIdToUnlock <= reveals;
    return isInRange ? static_cast<float>(_itemIdToUnlock) / static_cast<float>(reveals) : 0;
}

} // namespace Game
