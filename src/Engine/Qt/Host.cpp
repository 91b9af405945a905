#include "Engine/Qt/Host.h"

#include "Engine/Application.h"
#include "Engine/FrameSteps.h"
#include "Engine/Jobs.h"
#include "Engine/Log.h"
#include "Engine/Qt/AnimationClock.h"
#include "Engine/Qt/Attach.h"
#include "Engine/Qt/InputRecorder.h"
#include "Engine/Qt/Node.h"
#include "Engine/Qt/Picture.h"
#include "Engine/Qt/Translations.h"
#include "Engine/Time.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QStyleHints>
#include <QTimer>
#include <time.h>

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

constexpr double kScreenHeight = 1920;

/// A list measures this in UI units, where Qt's default of 10 would take an unsteady tap for a drag.
constexpr int kDragThreshold = 24;

// The screens are laid out for portrait shapes between these.
constexpr double kNarrowestAspect = 0.42;
constexpr double kWidestAspect = 0.8;

Host* current = nullptr;

QSize DefaultWindowSize() {
    const int height = QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10 / 16 * 16;
    return {height * 9 / 16, height};
}

void RegisterQmlTypes() {
    qmlRegisterType<Attach>("Stitchery.Engine", 1, 0, "Attach");
    qmlRegisterType<Picture>("Stitchery.Engine", 1, 0, "Picture");
    // What the build makes does not lie beside the templates, so a relative URL cannot reach it.
    qmlRegisterSingletonType("Stitchery.Engine", 1, 0, "Paths", [](QQmlEngine*, QJSEngine* script) {
        const QString shaders = QString::fromStdString(Application::SharedDataPath("shaders/"));
        QJSValue paths = script->newObject();
        paths.setProperty("shaders", QUrl::fromLocalFile(shaders).toString());
        return paths;
    });
}

void AnnounceWindowState(QQuickWindow& window) {
    QObject::connect(&window, &QWindow::activeChanged,
                     [&window] { Log::Catching([&] { Application::OnFocusChanged()(window.isActive()); }); });
    QObject::connect(&window, &QWindow::windowStateChanged, [paused = false](Qt::WindowState state) mutable {
        if (std::exchange(paused, state == Qt::WindowMinimized) != (state == Qt::WindowMinimized)) {
            Log::Catching([&] { Application::OnPauseChanged()(paused); });
        }
    });
}

/// A clock that setting the date does not move, and that goes on while the machine sleeps, so that the real time counts
/// a sleep in full, as the backend's clock does.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

struct Host::Parts {
    explicit Parts(HostOptions options)
        : Options(std::move(options)), DataPath(QDir(Options.DataFolder).absolutePath().toStdString()),
          Settings(QDir(Options.DataFolder).filePath("settings.ini"), QSettings::IniFormat), Texts(Options.Language) {}

    ~Parts() {
        if (Shell) {
            Node::DestroyNow(*ItemOf(Shell));
        }
        current = nullptr;
    }

    QQuickItem& ShellPart(const char* name) const { return *ItemOf(Shell.Get(name).As<Object>()); }

    HostOptions Options;
    std::string DataPath;
    QSettings Settings;
    Translations Texts;
    QQmlEngine Qml;
    InputRecorder Recorder;
    QQuickWindow Window;
    AnimationClock Animations;
    Object Shell;
    QQuickItem* Stage = nullptr;
    QTimer FrameTimer;
    double LastFrameAt = 0;
    bool InFrame = false;
    bool Quitting = false;
};

void Host::PrepareProcess() {
    // Drawing stays on the main thread and follows each frame at once, so items may read game state as they draw.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    // Qt drops the second of two quick taps on one spot unless the item wants double clicks, and no button does.
    qputenv("QT_DBL_TAP_DIST", "-1");
#ifdef __GLIBC__
    // A software renderer takes and frees some megabytes in every frame. Handing them back to the system each time
    // costs more than the drawing does.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    QCoreApplication::setApplicationName(QString::fromStdString(Application::ProductName()));
    QCoreApplication::setApplicationVersion(QString::fromStdString(Application::Version()));
}

Host& Host::Current() {
    if (!current) {
        throw std::logic_error("The engine has no window");
    }
    return *current;
}

Host::Host(HostOptions options) : _parts(std::make_unique<Parts>(std::move(options))) {
    static std::once_flag registered;
    std::call_once(registered, RegisterQmlTypes);
    current = this;
    QGuiApplication::styleHints()->setStartDragDistance(kDragThreshold);

    const QSize size = Options().WindowSize.isEmpty() ? DefaultWindowSize() : Options().WindowSize;
    const double aspect = std::clamp(1.0 * size.width() / size.height(), kNarrowestAspect, kWidestAspect);
    QQuickWindow& window = Window();
    window.setTitle(QCoreApplication::applicationName());
    window.resize(size);
    window.contentItem()->setSize(size);
    window.installEventFilter(&_parts->Recorder);
    AnnounceWindowState(window);

    const Template shell = Template::Find("Shell");
    if (!shell) {
        throw std::runtime_error("The game's assets are missing from " + Application::SharedDataPath("assets"));
    }
    _parts->Shell = shell.Instantiate(ObjectOf(window.contentItem()));
    _parts->Shell.Set("screenWidth", kScreenHeight * aspect);
    _parts->Stage = &_parts->ShellPart("stage");
    window.setColor(ToQColor(_parts->Shell.Get("borderColor").As<Color>()));
    window.setIcon(QPixmap::fromImage(ToImage(_parts->Shell.Get("icon").As<Sprite>())));
    window.show();

    if (!Options().VirtualTime) {
        QObject::connect(&_parts->FrameTimer, &QTimer::timeout, [this] {
            const double now = SecondsSinceBoot();
            Step(now - std::exchange(_parts->LastFrameAt, now));
        });
        _parts->LastFrameAt = SecondsSinceBoot();
        _parts->FrameTimer.setTimerType(Qt::PreciseTimer);
        SetTargetFrameRate(60);
        _parts->FrameTimer.start();
    }
}

Host::~Host() {
    Shutdown();
}

void Host::Shutdown() {
    if (std::exchange(_parts->Quitting, true)) {
        return;
    }
    _parts->FrameTimer.stop();
    FrameSteps::UnloadScene();
    Jobs::Drain(Jobs::Queue::Pool);
    Jobs::Drain(Jobs::Queue::Files);
    FrameSteps::DropPosted();
}

void Host::Step(double seconds) {
    // A nested event loop, such as a system dialog's, must not start a frame inside a frame.
    if (_parts->InFrame || _parts->Quitting) {
        return;
    }
    const QScopedValueRollback inFrame(_parts->InFrame, true);
    FrameSteps::AdvanceTime(seconds);
    FrameSteps::AdvanceClock(seconds);
    _parts->Animations.Advance(Time::DeltaTime());
    FrameSteps::RunFrameLoop();
}

void Host::SetTargetFrameRate(int framesPerSecond) {
    _parts->FrameTimer.setInterval(1000 / framesPerSecond);
}

const HostOptions& Host::Options() const {
    return _parts->Options;
}

const std::string& Host::DataPath() const {
    return _parts->DataPath;
}

bool Host::IsQuitting() const {
    return _parts->Quitting;
}

QSettings& Host::Settings() const {
    return _parts->Settings;
}

QQmlEngine& Host::Qml() const {
    return _parts->Qml;
}

QQuickWindow& Host::Window() const {
    return _parts->Window;
}

QQuickItem& Host::Stage() const {
    return *_parts->Stage;
}

QQuickItem& Host::SceneRoot() const {
    return *Stage().childItems().value(0, &Stage());
}

QQuickItem& Host::Limbo() const {
    return _parts->ShellPart("limbo");
}

Object Host::Overlay() const {
    return _parts->Shell.Get("overlay").As<Object>();
}

} // namespace Engine
