#pragma once

#include "Engine/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <map>

namespace Engine {

/// What the engine keeps about one item: its components, its displacement and the signals that game code hears.
/// It is made on first need and lives until the item is destroyed.
class Node : public QObject {
public:
    static std::shared_ptr<Node> Of(QQuickItem& item);

    /// Ends the components on and below the item, then deletes it.
    static void DestroyNow(QQuickItem& root);

    explicit Node(QQuickItem& item) : Item(item) {}

    void AddComponent(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    Event<>& Signal(const char* name);

    QPointF Displacement() const { return _displacement ? _displacement->Offset : QPointF(); }
    void SetDisplacement(QPointF offset);

    QQuickItem& Item;

private:
    /// A transform leaves the anchors and layouts alone, which changing x and y would fight.
    struct Translation : QQuickTransform {
        void applyTo(QMatrix4x4* matrix) const override;
        using QQuickTransform::update;

        QPointF Offset;
    };

    void RefreshComponents();

    std::vector<std::shared_ptr<Component>> _components;
    std::map<std::string, std::unique_ptr<class SignalRelay>, std::less<>> _signals;
    std::unique_ptr<Translation> _displacement;
};

/// Turns a signal that is known only by its name into an Event.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    Event<> Raised;

public Q_SLOTS:
    void Raise();
};

} // namespace Engine
