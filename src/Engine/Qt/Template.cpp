/*
 * Turns a key into a QML component, and a component into a live object. Find looks among the
 * engine's children first and searches the template folders only on a miss, so the file of a key
 * that was found is not looked up again. Instantiate creates the item in two phases, which lets it
 * set parents and name before the item is completed. InstantiateAsync runs both on the main thread
 * and reports through a future.
 */
#include "Engine/Template.h"

#include "Engine/Application.h"
#include "Engine/MainThread.h"
#include "Engine/Qt/Attach.h"
#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"
#include "Engine/Qt/Node.h"
#include "Engine/Qt/TemplateSource.h"
#include "Engine/Scenes.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

namespace Engine {
namespace {

// The first folder that holds the file wins. The extra folders come before the shared ones, so a
// file there replaces a shared one of the same key. The result is empty if no folder has it.
QString FileOf(const QString& key) {
    QStringList folders = Host::Current().Options().ExtraTemplateFolders;
    for (const char* folder : {"assets/Scenes", "assets/Screens", "assets/Rooms"}) {
        folders.append(QString::fromStdString(Application::SharedDataPath(folder)));
    }
    for (const QString& folder : folders) {
        // The canonical path makes a control one and the same type however a template reaches it.
        if (const QFileInfo file(folder + '/' + key + ".qml"); file.isFile()) {
            return file.canonicalFilePath();
        }
    }
    return {};
}

} // namespace

Template Template::Find(std::string_view key) {
    // The QML engine keeps each compiled file as a child named by its key.
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    QQmlEngine& engine = Host::Current().Qml();
    // A null name would match children of any name, so an empty key skips the search.
    auto* component = name.isEmpty() ? nullptr : engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        const QString file = FileOf(name);
        if (file.isEmpty()) {
            return {};
        }
        // The engine owns the component, and its name is what the next Find searches for. A file
        // with errors is kept as well; its errors come out when Instantiate finds it not ready.
        component = new QQmlComponent(&engine, QUrl::fromLocalFile(file), &engine);
        component->setObjectName(name);
    }
    return Template(std::make_shared<Source>(Source{component}));
}

Future<Object> Template::InstantiateAsync(std::string_view key) {
    Future<Object> instance;
    // The key is copied because the caller's characters may be gone by the time the posted call
    // runs.
    MainThread::Post(Guarded(Scenes::Lifetime(), [instance, key = std::string(key)] {
        try {
            const Template found = Find(key);
            if (!found) {
                throw std::runtime_error("No template is stored under the key " + key);
            }
            instance.Resolve(found.Instantiate());
        } catch (...) {
            instance.Fail(std::current_exception());
        }
    }));
    return instance;
}

Object Template::Instantiate(const Object& parent) const {
    // A source can outlive its component, in which case the QPointer has become null.
    if (!_source || !_source->Qml) {
        throw std::runtime_error("An empty template was instantiated");
    }
    QQmlComponent& component = *_source->Qml;
    const Host& host = Host::Current();
    QQuickItem* parentItem = parent ? ItemOf(parent) : &host.SceneRoot();
    // A component declared inside another QML file must be created in that file's context to see
    // its ids. One made by Find has no such context and gets the root one.
    QQmlContext* context = component.creationContext() ? component.creationContext() : host.Qml().rootContext();

    QQuickItem* item = nullptr;
    try {
        Attach::Adopting([&] {
            // The cast also turns away a file whose root is no QQuickItem.
            item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(context)) : nullptr;
            if (!item) {
                throw std::runtime_error(QString("Cannot load %1: %2")
                                             .arg(component.url().fileName(), component.errorString())
                                             .toStdString());
            }
            // The first parent owns the item and deletes it; the second places it in the visual
            // tree. Both must be set before completeCreate, so that completion handlers find the
            // item in its place.
            item->setParent(parentItem);
            item->setParentItem(parentItem);
            if (!component.objectName().isEmpty()) {
                item->setObjectName(component.objectName());
            }
            component.completeCreate();
        });
    } catch (...) {
        // A failure after beginCreate leaves a half-built item under its parent, so it is
        // destroyed before the error goes on.
        if (item) {
            Node::DestroyNow(*item);
        }
        throw;
    }
    return ObjectOf(item);
}

} // namespace Engine
