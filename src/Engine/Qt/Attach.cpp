/*
 * Turns Attach declarations into components, a batch at a time. QML's classBegin puts a
 * declaration into a shared queue; Adopting takes those queued during its create call, and
 * AdoptStrays takes whatever is left when the frame step runs. AdoptFrom then creates, binds,
 * wakes and refreshes in separate passes over the whole batch. A faulty declaration throws, with
 * the QML file and the declared type in the message.
 */
#include "Engine/Qt/Attach.h"

#include "Engine/ComponentLifecycle.h"
#include "Engine/FrameSteps.h"
#include "Engine/Qt/Items.h"
#include "Engine/Qt/Node.h"

#include <QQmlContext>
#include <QQmlProperty>

namespace Engine {
namespace {

/// In the order of declaration.
std::vector<QPointer<Attach>> unadopted;

} // namespace

// Lets the binding code read a declaration's QML properties by name, and puts that declaration's
// file and type into its errors. It holds a reference, so it must not outlive the declaration.
class Attach::DeclaredFields : public Fields {
public:
    explicit DeclaredFields(Attach& declaration) : _declaration(declaration) {}

private:
    Value Read(const char* name) const override { return ToValue(QQmlProperty::read(&_declaration, name)); }

    [[noreturn]] void Fail(const char* name, const char* problem) const override {
        _declaration.Fail(QString("field \"%1\" %2").arg(name, problem));
    }

    Attach& _declaration;
};

void Attach::classBegin() {
    // Later the parent may be an inner item, when the host sends its children on through a default property.
    _host = qobject_cast<QQuickItem*>(parent());
    unadopted.emplace_back(this);
}

void Attach::componentComplete() {
    // An Attach that is the root of a file of its own gets its parent only after classBegin.
    if (!_host) {
        _host = qobject_cast<QQuickItem*>(parent());
    }
}

void Attach::Adopting(const std::function<void()>& create) {
    // Marks where this call's share of the queue begins. With two strays waiting and three
    // declarations made by create, only the last three are adopted and the strays stay queued.
    const std::size_t first = unadopted.size();
    create();
    AdoptFrom(first);
}

void Attach::AdoptStrays() {
    AdoptFrom(0);
}

void Attach::AdoptFrom(std::size_t first) {
    // The batch leaves the shared queue before any component is made, so declarations that arrive
    // during the passes below cannot disturb these loops.
    std::vector<QPointer<Attach>> declarations(unadopted.begin() + static_cast<std::ptrdiff_t>(first), unadopted.end());
    unadopted.resize(first);
    // A declaration destroyed since it was queued reads as null here and is dropped.
    std::erase_if(declarations, [](const QPointer<Attach>& declaration) {
        return !declaration ||
               (declaration->_optional && !ComponentLifecycle::IsRegistered(declaration->_type.toStdString()));
    });

    std::vector<std::shared_ptr<Component>> components;
    for (const auto& declaration : declarations) {
        if (!declaration->_host) {
            declaration->Fail("is not declared directly inside an item");
        }
        const Object host = ObjectOf(declaration->_host);
        const auto component =
            ComponentLifecycle::Create(declaration->_type.toStdString(), host, declaration->_enabled);
        if (!component) {
            declaration->Fail("is not a registered component");
        }
        host.GetNode()->AddComponent(component);
        components.push_back(component);
    }
    // Binding waits until the whole batch is on its items, so the order of declaration does not
    // matter. Index i pairs the two lists because a faulty declaration throws above instead of
    // being skipped.
    for (std::size_t i = 0; i < components.size(); ++i) {
        DeclaredFields fields(*declarations[i]);
        ComponentLifecycle::Bind(*components[i], fields);
    }
    // A component that wakes here finds the others of its batch already bound.
    for (const auto& component : components) {
        ComponentLifecycle::Awake(*component);
    }
    for (const auto& component : components) {
        ComponentLifecycle::Refresh(*component);
    }
}

void Attach::Fail(const QString& problem) const {
    const QString file = qmlContext(this)->baseUrl().fileName();
    throw std::runtime_error(QString("%1: %2 %3").arg(file, _type, problem).toStdString());
}

// Runs in EarlyUpdate of the default loop, so strays queued by then are adopted before that
// frame's component updates.
void FrameSteps::AdoptLateAttachments() {
    Attach::AdoptStrays();
}

} // namespace Engine
