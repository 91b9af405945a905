#include "Engine/Input.h"
#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"
#include "Engine/Widgets/UiRaycaster.h"

#include <QMatrix4x4>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVarLengthArray>

#include <utility>

namespace Engine {
namespace {

bool TakesPresses(const QQuickItem& item) {
    // A text asks for presses only to look for links in itself.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

/// From the item's points to its parent's, composed in Qt's order: the position, the listed transforms, then the
/// scale and the rotation about the origin.
QTransform ToParent(QQuickItem& item) {
    QTransform transform = QTransform::fromTranslate(item.x(), item.y());
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    if (const qsizetype count = transforms.count(&transforms); count > 0) {
        QMatrix4x4 matrix(transform);
        for (qsizetype i = count - 1; i >= 0; --i) {
            transforms.at(&transforms, i)->applyTo(&matrix);
        }
        transform = matrix.toTransform();
    }
    if (item.scale() != 1 || item.rotation() != 0) {
        const QPointF origin = item.transformOriginPoint();
        transform.translate(origin.x(), origin.y());
        transform.scale(item.scale(), item.scale());
        transform.rotate(item.rotation());
        transform.translate(-origin.x(), -origin.y());
    }
    return transform;
}

/// The point comes in the parent's coordinates and goes down the tree one step at a time, which is cheaper than
/// mapping it from the window for every item.
QQuickItem* TargetBelow(QQuickItem& item, QPointF pointInParent) {
    if (!item.isVisible() || !item.isEnabled()) {
        return nullptr;
    }
    bool invertible = false;
    const QTransform fromParent = ToParent(item).inverted(&invertible);
    // An item scaled to nothing shows nothing, and nothing of it can be pressed.
    if (!invertible) {
        return nullptr;
    }
    const QPointF point = fromParent.map(pointInParent);
    if (item.clip() && !item.contains(point)) {
        return nullptr;
    }
    // Later children and higher ones are drawn on top. The list is short: sorting it by insertion, on the stack, keeps
    // the order of equals and costs no allocation.
    const QList<QQuickItem*> childItems = item.childItems();
    QVarLengthArray<QQuickItem*, 32> children(childItems.cbegin(), childItems.cend());
    for (qsizetype i = 1; i < children.size(); ++i) {
        for (qsizetype j = i; j > 0 && children[j - 1]->z() > children[j]->z(); --j) {
            std::swap(children[j - 1], children[j]);
        }
    }
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* target = TargetBelow(**child, point)) {
            return target;
        }
    }
    return TakesPresses(item) && item.contains(point) ? &item : nullptr;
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
