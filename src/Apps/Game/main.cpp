#include "Apps/Game/DataFolderLock.h"
#include "Apps/Game/GameOptions.h"
#include "Apps/Game/QuitOnSignal.h"
#include "Backend/Client/Client.h"
#include "Backend/Client/Transports.h"
#include "Engine/Qt/Host.h"
#include "Engine/Scenes.h"
#include "Platform/AppSettings.h"
#include "Platform/Desktop/DesktopDevices.h"
#include "Varnholt/AppStart/SceneIndex.h"

#include <QGuiApplication>

#include <cstdio>

using namespace Engine;
using namespace Varnholt::AppStart;

namespace {

void Report(const char* problem) {
    std::fprintf(stderr, "stitchery: %s\n", problem);
}

/// Without a display Qt prints a page about plug-ins and aborts; a player needs one line.
std::unique_ptr<QGuiApplication> ConnectToDisplay(int& argc, char** argv) {
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg) {
                Report("Cannot open a window. Is there a display?");
                std::_Exit(EXIT_FAILURE);
            }
        });
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(usual);
    return application;
}

int Play(const Apps::GameOptions& options) {
    // Made first and so destroyed last, when it waits for the calls that are still on their way.
    Backend::Client backend(Backend::MakeTransport(options.BackendUrl.toStdString(), options.DataFolder.toStdString()),
                            {.TitleId = Platform::AppSettings::Current().TitleId});
    backend.Install();

    Host host({.DataFolder = options.DataFolder,
               .WindowSize = options.WindowSize,
               .Scenes = {std::begin(kSceneKeys), std::end(kSceneKeys)},
               .IsDevBuild = options.IsDevBuild});
    const Platform::Desktop::DesktopDevices devices([&backend] { return backend.IsReachable(); });

    Scenes::Load(kStartScene);
    const int status = QGuiApplication::exec();

    // The scene still uses the devices as it ends.
    host.Shutdown();
    return status;
}

} // namespace

int main(int argc, char** argv) try {
    Host::PrepareProcess();
    const Apps::GameOptions options = Apps::ParseGameOptions(argc, argv);
    const Apps::DataFolderLock lock(options.DataFolder);
    const auto application = ConnectToDisplay(argc, argv);
    Apps::QuitOnSignal();
    return Play(options);
} catch (const std::exception& error) {
    Report(error.what());
    return EXIT_FAILURE;
}
