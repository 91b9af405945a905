/*
 * Runs the engine inside a test, one frame at a time. Launch creates the host and its window, Quit
 * takes them down, and the searches and grabs in between work on that window's tree of visible
 * items. Step, Wait and WaitUntil all come down to Stall, which finishes the worker jobs before it
 * lets the engine take a frame. Log lines gather from the constructor on and are judged in the
 * destructor.
 */
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/Jobs.h"
#include "Engine/Qt/Items.h"
#include "Engine/Qt/TemplateSource.h"
#include "Engine/Random.h"
#include "Support/EngineTestParts.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Engine;

namespace Support {
namespace {

// Qt calls this for every message. One that concerns QML and is at least a warning fails the
// running test, and the others go to stderr.
void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool aboutQml = message.contains(".qml") || QByteArray(context.category).contains("qml");
    if (aboutQml && type != QtDebugMsg && type != QtInfoMsg) {
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

std::string TestTemplatesFolder() {
    // The canonical path resolves links first, so that ".." climbs from the real assets folder and
    // not from a link to it.
    const QDir assets(QString::fromStdString(Application::SharedDataPath("assets")));
    return QDir::cleanPath(assets.canonicalPath() + "/../tests/Templates").toStdString();
}

/// In drawing order, and without descending into what is hidden.
void CollectActive(QQuickItem& parent, const std::function<bool(QQuickItem&)>& matches, std::vector<Object>& found) {
    for (QQuickItem* child : parent.childItems()) {
        if (child->isVisible()) {
            if (matches(*child)) {
                found.push_back(ObjectOf(child));
            }
            CollectActive(*child, matches, found);
        }
    }
}

} // namespace

EngineTest::EngineTest() : _parts(std::make_unique<Parts>()) {
    using namespace std::chrono;
    Clock::Set(sys_days(2025y / March / 12) + 12h);
    Random::Seed(1);
    qInstallMessageHandler(FailOnQmlWarning);
    Log::OnLine().Add(this,
                      [this](Log::Level level, const std::string& line) { _parts->Lines.emplace_back(level, line); });
}

EngineTest::~EngineTest() {
    // TearDown has already quit by now, so errors logged on the way out count as well. Since the
    // check waits until here, a test may allow an error after it was logged.
    for (const auto& logged : _parts->Lines) {
        const auto allows = [&](const std::string& text) { return logged.second.find(text) != std::string::npos; };
        if (logged.first >= Log::Level::Error && std::ranges::none_of(_parts->AllowedErrors, allows)) {
            ADD_FAILURE() << "Logged error: " << logged.second;
        }
    }
}

void EngineTest::Launch(const LaunchOptions& options) {
    Quit();
    HostOptions host{.DataFolder = _parts->Folder.path(),
                     .WindowSize = {options.WindowSize.X, options.WindowSize.Y},
                     .ExtraTemplateFolders = {QString::fromStdString(TestTemplatesFolder())},
                     .Language = QString::fromStdString(options.Language),
                     .IsDevBuild = options.IsDevBuild,
                     .VirtualTime = true};
    std::ranges::transform(options.Scenes, std::back_inserter(host.Scenes), QString::fromStdString);
    _parts->Host = std::make_unique<Host>(host);
    _parts->Host->Window().installEventFilter(_parts.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&_parts->Host->Window(), 60'000));

    BeforeFirstScene();
    Scenes::Load(0);
    Step();
}

void EngineTest::Quit() {
    if (_parts->Host) {
        // The hook needs the scene gone but the window still there, so it runs between the
        // shutdown and the end of the host. Without a host nothing happens, which lets TearDown
        // follow a test's own Quit.
        _parts->Host->Shutdown();
        AfterLastScene();
        _parts->Host.reset();
        _parts->Fingers.clear();
    }
}

const std::string& EngineTest::DataFolder() const {
    return _parts->DataFolder;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Stall(kFrame);
    }
}

void EngineTest::Wait(double seconds) {
    // Rounds to the nearest frame, so that a quotient just under 18 still gives 18. Less than half
    // a frame gives none.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Stall(double seconds) {
    // The pool comes twice, because a file job may hand its bytes on to it.
    for (const auto queue : {Jobs::Queue::Pool, Jobs::Queue::Files, Jobs::Queue::Pool}) {
        Jobs::Drain(queue);
    }
    BetweenFrames();
    Host::Current().Step(seconds);
    // processEvents leaves out deferred deletions when no event loop is running, so objects given
    // to deleteLater would pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    _parts->Present(DrawInterval);
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and once more after the last: one second
    // means up to 60 frames and 61 checks. If it holds already, no frame passes.
    for (auto framesLeft = std::lround(seconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        Step();
    }
    return true;
}

Object EngineTest::Instantiate(const std::string& qml) {
    QQmlComponent component(&Host::Current().Qml());
    const std::string imports = "import QtQuick; import Stitchery.Engine; import \"../../assets/Controls\"\n";
    // The file need not exist. Its address gives the relative import a place to start from, so
    // that "../../assets/Controls" leads out of tests/Templates to the real controls.
    component.setData(QByteArray::fromStdString(imports + qml),
                      QUrl::fromLocalFile(QString::fromStdString(TestTemplatesFolder() + "/Inline.qml")));
    return Template(std::make_shared<Template::Source>(Template::Source{&component})).Instantiate(Find("canvas"));
}

std::vector<Object> EngineTest::FindAll(const std::string& path) const {
    std::vector<Object> found{ObjectOf(Host::Current().Window().contentItem())};
    for (const QString& name : QString::fromStdString(path).split('/')) {
        // Each name replaces the matches so far with those at any depth below them, so a path may
        // leave out the levels between. If one match lies inside another, what is below the inner
        // one is found twice.
        for (const Object& parent : std::exchange(found, {})) {
            CollectActive(*ItemOf(parent), [&](const QQuickItem& item) { return item.objectName() == name; }, found);
        }
    }
    return found;
}

Object EngineTest::Find(const std::string& path) const {
    const auto found = FindAll(path);
    return found.empty() ? Object() : found.back();
}

Object EngineTest::FindText(const std::string& text) const {
    const QString wanted = QString::fromStdString(text);
    const auto shows = [&](const QQuickItem& item) {
        return item.inherits("QQuickText") && item.property("text") == wanted;
    };
    std::vector<Object> found;
    CollectActive(*Host::Current().Window().contentItem(), shows, found);
    return found.empty() ? Object() : found.back();
}

Vector2 EngineTest::CenterOf(const Object& object) const {
    const QQuickItem* item = ItemOf(object);
    if (!item) {
        // Find gives an empty object when nothing matches, so a mistaken name ends here with a
        // message.
        throw std::runtime_error("An empty object has no centre");
    }
    return ToScreen(item->mapToScene({item->width() / 2, item->height() / 2}));
}

std::shared_ptr<Texture> EngineTest::Grab() {
    return ToTexture(Host::Current().Window().grabWindow());
}

Color32 EngineTest::PixelAt(Vector2 point) {
    // Each call draws the whole window for one pixel. To compare many, use one Grab.
    const QColor pixel = Host::Current().Window().grabWindow().pixelColor(ToWindow(point).toPoint());
    return ToValue(pixel).As<Color>().ToColor32();
}

void EngineTest::SaveScreenshot(const std::string& file) {
    EXPECT_TRUE(Host::Current().Window().grabWindow().save(QString::fromStdString(file))) << file;
}

int EngineTest::CountLogged(std::string_view text) const {
    // Counts lines, not occurrences, and includes those from before a relaunch.
    return static_cast<int>(std::ranges::count_if(
        _parts->Lines, [&](const auto& logged) { return logged.second.find(text) != std::string::npos; }));
}

void EngineTest::AllowError(std::string text) {
    _parts->AllowedErrors.push_back(std::move(text));
}

} // namespace Support
