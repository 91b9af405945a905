// Plays the whole game in this process, as a player would over an evening, and prints one JSON object of figures.
// Run it under xvfb-run: without a display nothing is drawn. With --returning-player DIR it only leaves the data folder
// of a player who has been through the tutorial and has the music off, for the game itself to start from.

#include "Engine/Qt/Host.h"
#include "Session.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <fmt/core.h>

#include <filesystem>

int main(int argc, char** argv) {
    Engine::Host::PrepareProcess();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (const auto at = arguments.indexOf("--returning-player"); at > 0 && at + 1 < arguments.size()) {
            Bench::LeaveReturningPlayer(std::filesystem::path(arguments[at + 1].toStdString()));
            return EXIT_SUCCESS;
        }
        fmt::print("{}\n", Bench::PlayEvening().dump());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
