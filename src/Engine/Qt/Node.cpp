/*
 * Keeps the engine's data for Qt Quick items in one table keyed by item address, adding an entry
 * when Of() is first called for an item. An entry leaves in one of two ways: DestroyNow() takes
 * down a whole subtree while its items still exist, and ForgetDeleted() reacts to Qt's destroyed
 * signal. Signals looked up by name reach game code through a SignalRelay, whose Raise() slot
 * fires the Event.
 */
#include "Engine/Qt/Node.h"

#include "Engine/ComponentLifecycle.h"
#include "Engine/Log.h"
#include "Engine/Qt/Items.h"

#include <QMatrix4x4>
#include <QMetaMethod>

#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> nodes;

/// For an item that QML deleted on its own, such as a Repeater's. Its handles are empty before the hooks run.
void ForgetDeleted(const QQuickItem* item) {
    // Copied, because erasing the node frees the vector that Components() refers to.
    const auto components = nodes.at(item)->Components();
    nodes.erase(item);
    ComponentLifecycle::Destroy(components);
}

} // namespace

std::shared_ptr<Node> Node::Of(QQuickItem& item) {
    std::shared_ptr<Node>& node = nodes[&item];
    if (!node) {
        node = std::make_shared<Node>(item);
        // The node is the context object, so erasing it cuts the connection. DestroyNow() relies
        // on this: its final delete must not reach ForgetDeleted(), whose at() would throw.
        connect(&item, &QObject::destroyed, node.get(), [address = &item] { ForgetDeleted(address); });
    }
    return node;
}

void Node::DestroyNow(QQuickItem& root) {
    std::vector<std::shared_ptr<Component>> components;
    ForEachItem(root, [&](const QQuickItem& item) {
        if (const auto found = nodes.find(&item); found != nodes.end()) {
            components.insert(components.end(), found->second->_components.begin(), found->second->_components.end());
        }
    });
    ComponentLifecycle::Destroy(components);

    // A second walk, so that nodes added while the components were being destroyed are dropped
    // too.
    ForEachItem(root, [](const QQuickItem& item) { nodes.erase(&item); });
    // Children first: what owns the services sits on the root and must outlast those that use them.
    for (auto& component : components) {
        component.reset();
    }
    delete &root;
}

void Node::AddComponent(std::shared_ptr<Component> component) {
    if (_components.empty()) {
        connect(&Item, &QQuickItem::visibleChanged, this, &Node::RefreshComponents);
    }
    _components.push_back(std::move(component));
}

void Node::RefreshComponents() {
    // Loops over a copy, since a refresh may call AddComponent() and reallocate the vector.
    for (const auto& component : std::vector(_components)) {
        ComponentLifecycle::Refresh(*component);
    }
}

Event<>& Node::Signal(const char* name) {
    if (const auto known = _signals.find(name); known != _signals.end()) {
        return known->second->Raised;
    }
    const QMetaObject& type = *Item.metaObject();
    // Searches from the end, where the most derived type's methods are, so a redeclared name
    // resolves to the newest. The relay's slot takes no arguments, so a signal with parameters
    // fits too and its values are dropped.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        if (const QMetaMethod signal = type.method(i);
            signal.methodType() == QMetaMethod::Signal && signal.name() == name) {
            const auto& relay = _signals[name] = std::make_unique<SignalRelay>();
            const QMetaObject& relayType = SignalRelay::staticMetaObject;
            connect(&Item, signal, relay.get(), relayType.method(relayType.indexOfSlot("Raise()")));
            return relay->Raised;
        }
    }
    throw std::runtime_error(std::string(type.className()) + " has no signal " + name);
}

void Node::SetDisplacement(QPointF offset) {
    if (!_displacement) {
        _displacement = std::make_unique<Translation>();
        _displacement->appendToItem(&Item);
    }
    if (std::exchange(_displacement->Offset, offset) != offset) {
        _displacement->update();
    }
}

void Node::Translation::applyTo(QMatrix4x4* matrix) const {
    matrix->translate(static_cast<float>(Offset.x()), static_cast<float>(Offset.y()));
}

void SignalRelay::Raise() {
    // An exception must not travel through Qt's frames.
    Log::Catching([this] { Raised(); });
}

} // namespace Engine
