#include "Fuzz/Fuzzer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace Fuzz {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string TakeUntil(char separator, std::string_view& rest) {
    std::string taken(rest.substr(0, rest.find(separator)));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

std::string TemporaryFile(const char* name) {
    static const QTemporaryDir folder;
    return folder.filePath(name).toStdString();
}

} // namespace Fuzz

/// When the last argument is a corpus folder, the seeds are put into it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt finds its database drivers only while an application exists.
    static const QCoreApplication application(*argc, *argv);

    if (const std::filesystem::path corpus = (*argv)[*argc - 1]; is_directory(corpus)) {
        for (int number = 0; const std::string& seed : Fuzz::Seeds()) {
            std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Run(std::string(data, data + size));
    return 0;
}
