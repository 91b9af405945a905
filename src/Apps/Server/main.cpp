/*
 * Runs the shared backend as a console program. The options name an address, a database and a
 * content folder; the workers are built from the last two, and the HTTP server is put in front of
 * them and runs until it is stopped. What the setup or the run throws ends up as one line on
 * stderr and a failing exit code.
 */
#include "Backend/Server/HttpServer.h"
#include "Backend/Service/Workers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <fmt/core.h>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(STITCHERY_VERSION);

    const QCommandLineOption listen("listen", "Where to listen (default 127.0.0.1:8470).", "HOST:PORT",
                                    "127.0.0.1:8470");
    const QCommandLineOption database("database", "A SQLite file (default stitchery.sqlite) or a postgresql:// URL.",
                                      "FILE|URL", "stitchery.sqlite");
    // The default is found from the program's own place, not the current folder: a program in
    // /opt/game/bin looks in /opt/game/share/stitchery/content.
    const QCommandLineOption content(
        "content", "The folder of title data, pictures and pages (default: the one built with this program).", "DIR",
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/stitchery/content"));

    QCommandLineParser parser;
    parser.setApplicationDescription("The shared backend of Stitchery: accounts, leaderboards and tourneys.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({listen, database, content});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        parser.showHelp(EXIT_FAILURE);
    }

    try {
        // The server works on these workers, so they are made before it and destroyed after it.
        Backend::Workers workers(parser.value(database).toStdString(), parser.value(content).toStdString(),
                                 QDateTime::currentSecsSinceEpoch, Backend::ContentSource::Given);
        Backend::HttpServer server(workers, {parser.value(listen).toStdString()});
        server.StopOnSignals();
        fmt::print("listening on {}\n", server.Address());
        // Into a pipe or a file stdout is buffered, and without the flush a reader waiting for the
        // address could see nothing while Run() goes on.
        std::fflush(stdout);
        server.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
