#pragma once

#include "Engine/Object.h"

#include <QSize>
#include <QStringList>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QSettings;

namespace Engine {

struct HostOptions {
    QString DataFolder;
    /// Empty for a 9:16 window that fits the desktop.
    QSize WindowSize;
    /// The template keys of the scenes, by index.
    QStringList Scenes;
    /// Searched for templates before the game's own folders.
    QStringList ExtraTemplateFolders;
    /// Empty for the system's.
    QString Language;
    bool IsDevBuild = false;
    /// Frames come only from Step.
    bool VirtualTime = false;
};

/// The window, the QML engine and the frame timer. A process has one at a time, inside its QGuiApplication.
class Host {
public:
    /// Sets what Qt reads at start-up, so it is called before the QGuiApplication is made.
    static void PrepareProcess();

    static Host& Current();

    /// Opens the window, without a scene. Throws when the assets cannot be loaded.
    explicit Host(HostOptions options);
    ~Host();

    /// Unloads the scene and waits for the pending writes. The destructor does it too.
    void Shutdown();

    /// Runs one frame that comes this long after the previous one.
    void Step(double seconds);
    void SetTargetFrameRate(int framesPerSecond);

    const HostOptions& Options() const;
    const std::string& DataPath() const;
    bool IsQuitting() const;
    QSettings& Settings() const;
    QQmlEngine& Qml() const;
    QQuickWindow& Window() const;

    /// The parent of the scene's root, in screen pixels.
    QQuickItem& Stage() const;

    /// The stage itself while no scene is loaded.
    QQuickItem& SceneRoot() const;

    /// Where detached objects wait, unseen, until they get a parent or the scene unloads.
    QQuickItem& Limbo() const;

    /// For the platform's own dialogs: in UI units, above every scene, deaf to the input lock and kept across loads.
    Object Overlay() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Engine
