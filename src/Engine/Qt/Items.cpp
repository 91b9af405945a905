/*
 * Converts values between the engine's variant type and Qt's, calling itself again for the members
 * of lists and maps. ToValue sorts by Qt's type, from the built-in ones to general conversions,
 * and ToVariant picks an overload of VariantMaker by what the value holds. Objects cross as the
 * items of their nodes and templates as QML components. A Qt value with no counterpart becomes an
 * empty one. ForEachItem is separate from this and walks a tree of items.
 */
#include "Engine/Qt/Items.h"

#include "Engine/Qt/Node.h"
#include "Engine/Qt/TemplateSource.h"

#include <QJSValue>
#include <QQmlListReference>
#include <QVector2D>

namespace Engine {
namespace {

// A null pointer fails both casts and, like an object of any other kind, gives an empty value.
Value FromQObject(QObject* object) {
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        return ObjectOf(item);
    }
    if (auto* component = qobject_cast<QQmlComponent*>(object)) {
        return Template(std::make_shared<Template::Source>(Template::Source{component}));
    }
    return {};
}

Value FromPair(qreal x, qreal y) {
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
}

Value FromQmlList(const QQmlListReference& objects) {
    Value::List list;
    for (qsizetype i = 0; i < objects.count(); ++i) {
        list.push_back(FromQObject(objects.at(i)));
    }
    return list;
}

Value FromMap(const QVariantMap& map) {
    Value::Record record;
    for (const auto& [name, member] : map.asKeyValueRange()) {
        record.emplace_back(name.toStdString(), ToValue(member));
    }
    return record;
}

struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(Color color) const { return ToQColor(color); }
    QVariant operator()(Vector2 point) const { return QPointF(point.X, point.Y); }
    // An empty object becomes a null item pointer, not an invalid variant, so the type is kept.
    QVariant operator()(const Object& object) const { return QVariant::fromValue(ItemOf(object)); }
    QVariant operator()(const Sprite& sprite) const { return QVariant::fromValue(sprite); }

    QVariant operator()(const Template& source) const {
        return QVariant::fromValue(source ? source.GetSource()->Qml.data() : nullptr);
    }

    QVariant operator()(double number) const {
        // Only an integer can be written to an enumeration property.
        const bool isInteger = std::abs(number) <= std::numeric_limits<int>::max() && number == std::trunc(number);
        // So 3.0 is written as the integer 3, while 2.5 stays a double, and so does 3e9, which is
        // past the range of int.
        return isInteger ? QVariant(static_cast<int>(number)) : QVariant(number);
    }

    QVariant operator()(const Value::List& values) const {
        QVariantList list;
        std::ranges::transform(values, std::back_inserter(list), ToVariant);
        return list;
    }

    QVariant operator()(const Value::Record& record) const {
        QVariantMap map;
        for (const auto& [name, member] : record) {
            // If a name comes twice in the record, the last member wins.
            map[QString::fromStdString(name)] = ToVariant(member);
        }
        return map;
    }
};

} // namespace

QQuickItem* ItemOf(const Object& object) {
    const auto node = object.GetNode();
    return node ? &node->Item : nullptr;
}

Object ObjectOf(QQuickItem* item) {
    return item ? Object(Node::Of(*item)) : Object();
}

Value ToValue(const QVariant& variant) {
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::QString:
    case QMetaType::QUrl:
        return variant.toString().toStdString();
    case QMetaType::QColor: {
        const auto color = variant.value<QColor>();
        return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    case QMetaType::QPointF:
        return FromPair(variant.toPointF().x(), variant.toPointF().y());
    case QMetaType::QSizeF:
        return FromPair(variant.toSizeF().width(), variant.toSizeF().height());
    case QMetaType::QVector2D:
        return FromPair(variant.value<QVector2D>().x(), variant.value<QVector2D>().y());
    case QMetaType::QVariantMap:
        return FromMap(variant.toMap());
    default:
        break;
    }

    // The types below get their ids at run time, so they cannot be case labels in the switch
    // above.
    const QMetaType type = variant.metaType();
    if (type == QMetaType::fromType<Sprite>()) {
        return variant.value<Sprite>();
    }
    if (type == QMetaType::fromType<QJSValue>()) {
        // A script value is unwrapped into a plain variant and sent through again, so script
        // arrays and objects end as lists and records.
        return ToValue(variant.value<QJSValue>().toVariant());
    }
    if (type == QMetaType::fromType<QQmlListReference>()) {
        return FromQmlList(variant.value<QQmlListReference>());
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        return FromQObject(variant.value<QObject*>());
    }
    if (variant.canConvert<QVariantList>()) {
        Value::List list;
        // Each element goes through ToValue by itself, so a list may mix types and hold further
        // lists.
        std::ranges::transform(variant.value<QVariantList>(), std::back_inserter(list), ToValue);
        return list;
    }
    // Integers and floats end up here, as the engine has one number type. An int 3 becomes 3.0,
    // and ToVariant makes an int of it again.
    return variant.canConvert<double>() ? Value(variant.toDouble()) : Value();
}

QVariant ToVariant(const Value& value) {
    return std::visit(VariantMaker(), value.GetData());
}

QColor ToQColor(Color color) {
    // Brings a channel into the range that Qt expects: 1.5 becomes 1 and -0.2 becomes 0.
    const auto unit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
    return QColor::fromRgbF(unit(color.R), unit(color.G), unit(color.B), unit(color.A));
}

void ForEachItem(QQuickItem& root, const std::function<void(QQuickItem&)>& visit) {
    // A visit may delete later siblings, as a layout does with its delegates.
    const QList<QQuickItem*> children = root.childItems();
    // The guarded pointers turn null when their item is deleted, so the check below skips it where
    // a plain pointer would dangle.
    for (const auto& child : std::vector<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child) {
            ForEachItem(*child, visit);
        }
    }
    // The item comes last and is not touched again here, so the visit may delete it.
    visit(root);
}

} // namespace Engine
