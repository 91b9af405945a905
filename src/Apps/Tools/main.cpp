/*
 * Bundles three picture tools into one program and picks one by the first argument. Each command
 * makes its own application object and describes its options through Command, which parses the
 * arguments that Qt holds by then. Mistakes and failed work travel as exceptions to main(), which
 * logs them and exits with a failure. Only quantize opens a window, so the other two make do with
 * a QCoreApplication.
 */
#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Qt/Host.h"
#include "PixelArtCore/ImageQuantization/Example/QuantizeController.h"
#include "Scripts/ContentTools/ConverterQ.h"
#include "Scripts/ContentTools/ImageRenamer.h"
#include "Scripts/ContentTools/SourcePicture.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <fmt/core.h>

using namespace Engine;
using namespace Game::ContentTools;

namespace {

constexpr const char* kUsage = R"(Usage: stitchery-tools COMMAND [OPTIONS]
Prepares pictures for Stitchery. COMMAND --help lists a command's options.

  convert    turn a category of photos into square pattern pictures
  rename     number a folder of pictures as mystery patterns
  quantize   try the quantizer's settings on one picture, in a window
)";

/// The command line of one command. A mistake in it throws.
class Command : public QCommandLineParser {
public:
    // Needs a living application object, whose arguments it reads. The synopsis starts with the
    // command's word, which becomes the name of the first positional argument: "quantize PICTURE"
    // gives "quantize". process() answers --help and unknown options itself and ends the program.
    Command(const char* synopsis, const char* description, const QList<QCommandLineOption>& options,
            int operandCount = 0) {
        setApplicationDescription(description);
        addHelpOption();
        addOptions(options);
        addPositionalArgument("command", QString(synopsis).section(' ', 0, 0), synopsis);
        process(QCoreApplication::arguments());
        // The command's own word is a positional argument as well, hence the 1: "quantize a.png"
        // has two, for an operandCount of 1.
        if (positionalArguments().size() != 1 + operandCount) {
            throw std::runtime_error(fmt::format("Wrong arguments.\n{}", helpText().toStdString()));
        }
    }

    // A missing option and one given with an empty value are refused alike. An option's default
    // counts as its value, so it passes when the option is left out.
    std::string Required(const QString& option) const {
        if (value(option).isEmpty()) {
            throw std::runtime_error(fmt::format("--{} is required", option.toStdString()));
        }
        return value(option).toStdString();
    }
};

int Convert(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const Command command("convert", "Turns each DIR/NAME/*.jpg into a square PNG, quantized as the game does it.",
                          {{"input", "The folder that holds the category's folder.", "DIR"},
                           {"output", "The folder in which the category's folder is written.", "DIR"},
                           {"category", "The sub-folder to convert.", "NAME"},
                           {"just-cut", "Only crop, and scale to 300 x 300."}});
    ConverterQ(command.Required("category"), command.isSet("just-cut"))
        .ProcessTextures(command.Required("input"), command.Required("output"));
    return EXIT_SUCCESS;
}

int Rename(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString mystery = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/Mystery";
    const Command command("rename", "Numbers the pictures of a folder from 30000 on. No file is ever replaced.",
                          {{"folder", "The folder of pictures (default: Mystery on the desktop).", "DIR", mystery}});
    return ImageRenamer::RenameImages(command.Required("folder")) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Quantize(int argc, char** argv) {
    // The arguments and the picture are checked before a display is needed.
    std::shared_ptr<Texture> picture;
    QString dataFolder;
    {
        // Must be gone by the end of this block, because Qt allows one application object at a
        // time and the QGuiApplication follows. The picture and the folder are declared outside so
        // that they outlive it.
        const QCoreApplication application(argc, argv);
        const Command command("quantize PICTURE", "Opens a window in which to try the quantizer's settings.",
                              {{"data-dir", "The folder below which results are saved.", "DIR",
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)}},
                              1);
        // The count check in Command guarantees an operand here, so last() is the picture and not
        // the command's word.
        picture = LoadSourcePicture(command.positionalArguments().last().toStdString());
        dataFolder = command.value("data-dir");
    }

    // Comes before the QGuiApplication, the same order as in the game's main().
    Host::PrepareProcess();
    const QGuiApplication application(argc, argv);
    const Host host({.DataFolder = dataFolder});
    const Object scene = Template::Find("QuantizeScene").Instantiate();
    scene.GetComponent<ImageQuantization::Example::QuantizeController>()->SetSourcePicture(picture);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // The command has to be the first argument. With an option in front of it, as in "--input DIR
    // convert", the usage is printed instead.
    const std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "convert") {
            return Convert(argc, argv);
        }
        if (command == "rename") {
            return Rename(argc, argv);
        }
        if (command == "quantize") {
            return Quantize(argc, argv);
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }

    // Help that was asked for is a success on stdout. A missing or unknown command gets the same
    // text on stderr, with a failing exit code, so that a script notices.
    const bool askedForHelp = command == "--help" || command == "-h";
    fmt::print(askedForHelp ? stdout : stderr, "{}", kUsage);
    return askedForHelp ? EXIT_SUCCESS : EXIT_FAILURE;
}
