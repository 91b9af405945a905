/*
 * Reads the game's command line into a GameOptions before there is any window. ParseGameOptions
 * declares the options, lets --help and --version end the process, then checks the rest and fills
 * the struct. A refusal goes through Refuse as an exception, which the game's main() prints before
 * it exits with a failure.
 */
#include "Apps/Game/GameOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <stdexcept>

namespace Apps {

namespace {

constexpr int kMinSide = 200;
constexpr int kMaxSide = 8192;

[[noreturn]] void Refuse(const QString& problem) {
    throw std::invalid_argument(problem.toStdString() + " Try --help.");
}

QSize ParseSize(const QString& text) {
    const QStringList sides = text.split('x');
    // toInt() gives 0 for text that is not a number or does not fit an int, so the lower limit
    // refuses that too: in '1080x' the second side counts as 0.
    const auto isSide = [](const QString& side) { return side.toInt() >= kMinSide && side.toInt() <= kMaxSide; };
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1])) {
        Refuse(
            QString("--size takes WIDTHxHEIGHT, each from %1 to %2, not '%3'.").arg(kMinSide).arg(kMaxSide).arg(text));
    }
    return {sides[0].toInt(), sides[1].toInt()};
}

} // namespace

GameOptions ParseGameOptions(int argc, char** argv) {
    // Lives only until the return, since Qt allows one application object at a time and main()
    // makes a QGuiApplication later.
    const QCoreApplication application(argc, argv);
    const QString defaultFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/stitchery";

    const QCommandLineOption dataFolder("data-dir", "Where progress and settings are kept. Default: " + defaultFolder,
                                        "DIR", defaultFolder);
    const QCommandLineOption backend("backend", "The server to play on. Default: none, all is kept on this computer.",
                                     "URL");
    const QCommandLineOption size("size", "The window's size. Default: a 9:16 window that fits the screen.", "WxH");
    const QCommandLineOption dev("dev", "Shows the log console, the frame and memory counters and the cheats.");
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the version.");

    QCommandLineParser parser;
    parser.setApplicationDescription("A colour-by-number game.");
    parser.addOptions({dataFolder, backend, size, dev, help, version});
    // parse() reports a mistake through its result, where process() would print it and end the
    // program.
    if (!parser.parse(QCoreApplication::arguments())) {
        Refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        parser.showHelp();
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    if (!parser.positionalArguments().empty()) {
        Refuse("Unexpected argument '" + parser.positionalArguments().front() + "'.");
    }
    // Reached with an empty --data-dir=, which QDir would take for the current folder.
    if (parser.value(dataFolder).isEmpty()) {
        Refuse("--data-dir takes a folder.");
    }
    // An unset option has an empty value too, and that means the embedded backend, so only an
    // option that was given is refused.
    if (parser.isSet(backend) && parser.value(backend).isEmpty()) {
        Refuse("--backend takes an http or https address.");
    }

    return {.DataFolder = QDir(parser.value(dataFolder)).absolutePath(),
            .BackendUrl = parser.value(backend),
            .WindowSize = parser.isSet(size) ? ParseSize(parser.value(size)) : QSize(),
            .IsDevBuild = parser.isSet(dev)};
}

} // namespace Apps
