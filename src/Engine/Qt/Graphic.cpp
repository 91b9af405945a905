/*
 * Draws a graphic through an effect template, written before the layer is switched on; an empty
 * template switches the layer off.
 */
#include "Engine/Widgets/Graphic.h"

#include "Engine/Qt/Items.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace Engine {

void Graphic::SetEffect(const Template& effect) const {
    if (QQuickItem* item = ItemOf(*this)) {
        if (effect) {
            QQmlProperty::write(item, "layer.effect", ToVariant(effect));
        }
        QQmlProperty::write(item, "layer.enabled", static_cast<bool>(effect));
    }
}

} // namespace Engine
