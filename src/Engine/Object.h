#pragma once

#include "Engine/Event.h"
#include "Engine/Geometry.h"

#include <string>

namespace Engine {

class Component;
class Node;
class Value;

/// A handle on one item of the scene. It is empty once the item is destroyed; then it ignores every change and
/// reads as zero. Sizes and positions are in UI units with y pointing up.
class Object {
public:
    Object() = default;
    explicit Object(std::weak_ptr<Node> node) : _node(std::move(node)) {}

    explicit operator bool() const { return !_node.expired(); }
    friend bool operator==(const Object& a, const Object& b) { return a._node.lock() == b._node.lock(); }

    /// The template's objectName; the root of a loaded template is named by its key.
    std::string GetName() const;

    /// True when the object and all its ancestors are switched on.
    bool IsActive() const;
    void SetActive(bool active) const;

    Object GetParent() const;
    /// Keeps the local placement and makes the object the last child. An empty parent detaches it.
    void SetParent(const Object& parent) const;
    void SetAsLastSibling() const;
    std::vector<Object> GetChildren() const;

    /// Takes effect at the end of the frame, for the object and all below it.
    void Destroy() const;

    Vector2 GetSize() const;
    void SetSize(Vector2 size) const;

    /// The displacement from where the template's anchors or layout put the object.
    Vector2 GetPosition() const;
    void SetPosition(Vector2 position) const;

    float GetScale() const;
    void SetScale(float scale) const;

    /// In degrees, counter-clockwise.
    float GetRotation() const;
    void SetRotation(float degrees) const;

    float GetOpacity() const;
    void SetOpacity(float opacity) const;

    /// Lays the children out now instead of just before the next drawing.
    void RebuildLayout() const;

    /// In the order of the template.
    std::vector<Component*> GetComponents() const;

    /// The first component of this class or of one derived from it.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : GetComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    // What widgets are made of: the item's own properties, functions and signals. A name that the item lacks throws.
    bool Has(const char* property) const;
    Value Get(const char* property) const;
    void Set(const char* property, const Value& value) const;
    Value Call(const char* function, const std::vector<Value>& arguments) const;
    Event<>& Signal(const char* name) const;

    /// For Engine/Qt.
    std::shared_ptr<Node> GetNode() const { return _node.lock(); }

private:
    std::weak_ptr<Node> _node;
};

/// The base of the typed handles. Each says which properties and signals its item must have.
class Widget : public Object {
public:
    Widget() = default;
    explicit Widget(const Object& object) : Object(object) {}
};

} // namespace Engine
