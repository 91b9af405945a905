#include "Scripts/Game/Common/UiExtensions.h"

#include "Engine/Screen.h"
#include "Engine/Tween.h"

using namespace Engine;

namespace Common::Extensions {

/// The main camera sees this many world units from the bottom of the screen to its top.
static constexpr float kWorldUnitsPerScreen = 10;

void TweenValueAnimation(const Text& text, int start, int end, float duration, std::function<void()> callback) {
    const auto show = [text](double value) { text.SetText(std::to_string(std::lround(value))); };
    Tween tween(text, duration,
                [=] { return Tween::Step([=](float progress) { show(Lerp<double>(start, end, progress)); }); });
    tween.SetEase(Ease::OutCirc);
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
}

void SnapTo(const ScrollView& view, const Object& child) {
    child.GetParent().RebuildLayout();
    view.SetInertia(false);
    // A row keeps one world unit free on the child's left.
    const float margin = view.IsHorizontal() ? Screen::Size().Y / kWorldUnitsPerScreen : 0;
    view.SetOffset(view.OffsetOf(child) - margin);
}

} // namespace Common::Extensions
