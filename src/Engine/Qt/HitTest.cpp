#include "Engine/Input.h"
#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"
#include "Engine/Widgets/UiRaycaster.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Engine {
namespace {

bool TakesPresses(const QQuickItem& item) {
    // A text asks for presses only to look for links in itself.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

QQuickItem* TargetBelow(QQuickItem& item, QPointF windowPosition) {
    const auto isInside = [&] { return item.contains(item.mapFromScene(windowPosition)); };
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside())) {
        return nullptr;
    }
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = TargetBelow(**child, windowPosition)) {
            return target;
        }
    }
    return TakesPresses(item) && isInside() ? &item : nullptr;
}

} // namespace

QQuickItem* PointerTargetAt(QPointF windowPosition) {
    return TargetBelow(*Host::Current().Window().contentItem(), windowPosition);
}

Vector2 ToScreen(QPointF windowPosition) {
    const QQuickItem& stage = Host::Current().Stage();
    const QPointF point = stage.mapFromScene(windowPosition);
    return {static_cast<float>(point.x()), static_cast<float>(stage.height() - point.y())};
}

QPointF ToWindow(Vector2 screenPosition) {
    const QQuickItem& stage = Host::Current().Stage();
    return stage.mapToScene({screenPosition.X, stage.height() - screenPosition.Y});
}

bool Input::IsOverUi(Vector2 position) {
    // Beside the screen, in a window of another shape, nothing of the field shows.
    const QQuickItem& stage = Host::Current().Stage();
    const QPointF point = ToWindow(position);
    return !stage.contains(stage.mapFromScene(point)) || PointerTargetAt(point) != nullptr;
}

void UiRaycaster::SetEnabled(bool enabled) const {
    Set("raycasts", enabled);
    if (QQuickItem* canvas = ItemOf(*this); canvas && !enabled) {
        ForEachItem(*canvas, [](QQuickItem& item) {
            if (item.isVisible() && TakesPresses(item)) {
                item.ungrabMouse();
                item.ungrabTouchPoints();
            }
        });
    }
}

} // namespace Engine
