/*
 * Implements the Object handle on top of QQuickItem. Calls on the item go through WithItem(),
 * which turns them into a no-op or a zero result for an empty object, while displacement,
 * components and signals live in the item's Node. Named properties and functions are resolved at
 * run time, and a name that does not fit throws through Refuse(). Destroy() merely queues the
 * object for FrameSteps::DestroyDoomedObjects(). Vertical positions and rotations change sign on
 * the way, because Qt's y points down and its angles run clockwise.
 */
#include "Engine/Object.h"

#include "Engine/FrameSteps.h"
#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"
#include "Engine/Qt/Node.h"

#include <QMetaMethod>
#include <QQmlProperty>

namespace Engine {
namespace {

// Filled by Destroy() and emptied by DestroyDoomedObjects(), so the item stays intact until that
// step runs.
std::vector<Object> doomed;

/// What the item gives, or zero for an empty object.
template <class Action>
auto WithItem(const Object& object, Action action) {
    QQuickItem* item = ItemOf(object);
    return item ? action(*item) : std::invoke_result_t<Action, QQuickItem&>();
}

[[noreturn]] void Refuse(const QQuickItem& item, const char* problem, const char* name) {
    throw std::runtime_error(std::string(item.metaObject()->className()) + " " + problem + " " + name);
}

QMetaMethod FindFunction(const QQuickItem& item, const char* name, std::size_t argumentCount) {
    // Later indices belong to more derived types, so an override is found before what it hides.
    // Arguments are matched by number, not by type.
    for (int i = item.metaObject()->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = item.metaObject()->method(i);
        if (method.name() == name && std::cmp_equal(method.parameterCount(), argumentCount)) {
            return method;
        }
    }
    Refuse(item, "has no function", name);
}

/// The address that a meta-call wants for a value of this type.
void* SlotFor(QVariant& value, QMetaType type) {
    // A QVariant parameter, as untyped QML functions have, takes the variant itself. Other types
    // take a pointer to the converted value inside it; for a return value the conversion just
    // makes room for the result.
    if (type == QMetaType::fromType<QVariant>()) {
        return &value;
    }
    value.convert(type);
    return value.data();
}

} // namespace

std::string Object::GetName() const {
    return WithItem(*this, [](QQuickItem& item) { return item.objectName().toStdString(); });
}

bool Object::IsActive() const {
    return WithItem(*this, [](QQuickItem& item) { return item.isVisible(); });
}

void Object::SetActive(bool active) const {
    WithItem(*this, [&](QQuickItem& item) { item.setVisible(active); });
}

Object Object::GetParent() const {
    return WithItem(*this, [](QQuickItem& item) { return ObjectOf(item.parentItem()); });
}

void Object::SetParent(const Object& parent) const {
    WithItem(*this, [&](QQuickItem& item) {
        // An empty parent parks the item in Limbo. The QObject parent decides who deletes the item
        // and the visual parent where it is drawn, so both move together.
        QQuickItem* newParent = parent ? ItemOf(parent) : &Host::Current().Limbo();
        item.setParent(newParent);
        item.setParentItem(newParent);
    });
    SetAsLastSibling();
}

void Object::SetAsLastSibling() const {
    WithItem(*this, [](QQuickItem& item) {
        // The item must have a visual parent here. An item that is already last is left alone, as
        // it cannot be stacked after itself.
        if (const QQuickItem* last = item.parentItem()->childItems().constLast(); last != &item) {
            item.stackAfter(last);
        }
    });
}

std::vector<Object> Object::GetChildren() const {
    return WithItem(*this, [](QQuickItem& item) {
        std::vector<Object> children;
        std::ranges::transform(item.childItems(), std::back_inserter(children), ObjectOf);
        return children;
    });
}

void Object::Destroy() const {
    doomed.push_back(*this);
}

void FrameSteps::DestroyDoomedObjects() {
    while (!doomed.empty()) {
        // Destruction may queue more objects. The exchange empties the list before this loop
        // starts, and the outer loop runs again until nothing new was added.
        for (const Object& object : std::exchange(doomed, {})) {
            WithItem(object, Node::DestroyNow);
        }
    }
}

Vector2 Object::GetSize() const {
    return WithItem(*this, [](QQuickItem& item) { return ToValue(item.size()).As<Vector2>(); });
}

void Object::SetSize(Vector2 size) const {
    Set("width", size.X);
    Set("height", size.Y);
}

Vector2 Object::GetPosition() const {
    const auto node = GetNode();
    const QPointF offset = node ? node->Displacement() : QPointF();
    // Subtracting from zero gives a plain 0 where negation would give -0. A stored offset of (10,
    // -30) reads as (10, 30).
    return {static_cast<float>(offset.x()), static_cast<float>(0 - offset.y())};
}

void Object::SetPosition(Vector2 position) const {
    if (const auto node = GetNode()) {
        node->SetDisplacement({position.X, -position.Y});
    }
}

float Object::GetScale() const {
    return WithItem(*this, [](QQuickItem& item) { return static_cast<float>(item.scale()); });
}

void Object::SetScale(float scale) const {
    WithItem(*this, [&](QQuickItem& item) { item.setScale(scale); });
}

float Object::GetRotation() const {
    return WithItem(*this, [](QQuickItem& item) { return static_cast<float>(0 - item.rotation()); });
}

void Object::SetRotation(float degrees) const {
    WithItem(*this, [&](QQuickItem& item) { item.setRotation(-degrees); });
}

float Object::GetOpacity() const {
    return WithItem(*this, [](QQuickItem& item) { return static_cast<float>(item.opacity()); });
}

void Object::SetOpacity(float opacity) const {
    WithItem(*this, [&](QQuickItem& item) { item.setOpacity(opacity); });
}

void Object::RebuildLayout() const {
    // Runs pending polish steps now instead of before the next frame, so that the resulting sizes
    // can be read at once.
    WithItem(*this, [](QQuickItem& root) { ForEachItem(root, [](QQuickItem& item) { item.ensurePolished(); }); });
}

std::vector<Component*> Object::GetComponents() const {
    std::vector<Component*> components;
    if (const auto node = GetNode()) {
        for (const auto& component : node->Components()) {
            // These pointers are borrowed from the node and do not keep the components alive.
            components.push_back(component.get());
        }
    }
    return components;
}

bool Object::Has(const char* property) const {
    return WithItem(*this, [&](QQuickItem& item) { return item.metaObject()->indexOfProperty(property) >= 0; });
}

Value Object::Get(const char* property) const {
    return WithItem(*this, [&](QQuickItem& item) {
        const QQmlProperty found(&item, property);
        if (!found.isValid()) {
            Refuse(item, "has no property", property);
        }
        return ToValue(found.read());
    });
}

void Object::Set(const char* property, const Value& value) const {
    WithItem(*this, [&](QQuickItem& item) {
        if (!QQmlProperty::write(&item, property, ToVariant(value))) {
            Refuse(item, "does not take that value for", property);
        }
    });
}

Value Object::Call(const char* function, const std::vector<Value>& arguments) const {
    return WithItem(*this, [&](QQuickItem& item) {
        const QMetaMethod method = FindFunction(item, function, arguments.size());
        // Slot 0 is for the result and the arguments follow, so two arguments need three slots.
        // Both vectors get their full size first, because addresses points into values and growth
        // would leave it dangling.
        std::vector<QVariant> values(arguments.size() + 1);
        std::vector<void*> addresses(values.size());
        if (method.returnType() != QMetaType::Void) {
            addresses[0] = SlotFor(values[0], method.returnMetaType());
        }
        for (int i = 0; i < method.parameterCount(); ++i) {
            values[i + 1] = ToVariant(arguments[i]);
            addresses[i + 1] = SlotFor(values[i + 1], method.parameterMetaType(i));
        }
        QMetaObject::metacall(&item, QMetaObject::InvokeMetaMethod, method.methodIndex(), addresses.data());
        // A QVariant result was written straight into values[0], and a void function left
        // values[0] empty. Any other type is wrapped from the raw memory at addresses[0].
        return ToValue(addresses[0] == values.data() || !addresses[0]
                           ? values[0]
                           : QVariant(method.returnMetaType(), addresses[0]));
    });
}

Event<>& Object::Signal(const char* name) const {
    // Shared by calls on empty objects, so that callers still get a valid reference to subscribe
    // to.
    static Event<> neverRaised;
    const auto node = GetNode();
    return node ? node->Signal(name) : neverRaised;
}

} // namespace Engine
