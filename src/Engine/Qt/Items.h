#pragma once

#include "Engine/Value.h"

#include <QColor>
#include <QImage>
#include <QVariant>

class QQuickItem;

/// The crossings between the engine's types and Qt's, for code that lives on the Qt side.
namespace Engine {

/// Null for an empty object.
QQuickItem* ItemOf(const Object& object);
Object ObjectOf(QQuickItem* item);

/// Points, vectors and sizes all read as Vector2, number for number.
Value ToValue(const QVariant& variant);
QVariant ToVariant(const Value& value);

QColor ToQColor(Color color);

// These two flip the rows: a QImage starts with the top one.
QImage ToImage(const Sprite& sprite);
std::shared_ptr<Texture> ToTexture(const QImage& image, FilterMode filter = FilterMode::Point);

/// Calls visit for the item and all below it, children before their parent.
void ForEachItem(QQuickItem& root, const std::function<void(QQuickItem&)>& visit);

/// The topmost item that takes a press at this point of the window, or null.
QQuickItem* PointerTargetAt(QPointF windowPosition);

// Between the window's pixels and the screen's.
Vector2 ToScreen(QPointF windowPosition);
QPointF ToWindow(Vector2 screenPosition);

} // namespace Engine

Q_DECLARE_METATYPE(Engine::Sprite)
