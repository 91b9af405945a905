/*
 * Converts the ".jpg" files of a category's input folder into PNG files of the same base name in
 * its output folder, one after another. ProcessTextures finds, loads and saves the files, while
 * Convert makes each picture, either cropped and scaled or built by PatternPicture and then
 * cropped. An exception from any step ends the run, and files already written stay.
 */
#include "Scripts/ContentTools/ConverterQ.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Scripts/ContentTools/FileNames.h"
#include "Scripts/ContentTools/SourcePicture.h"

#include <fmt/core.h>

using namespace Engine;
using namespace ImageQuantization::Common;

namespace Game::ContentTools {

void ConverterQ::ProcessTextures(const std::string& inputFolder, const std::string& outputFolder) {
    const std::string input = inputFolder + '/' + _category;
    const std::string output = outputFolder + '/' + _category;
    if (!Files::DirectoryExists(input)) {
        throw std::runtime_error("Folder 1 does not exist: " + input);
    }
    Files::CreateDirectory(output);

    std::vector<std::string> names = Files::ListFiles(input);
    // The case of the extension does not matter, so "Cat.JPG" is kept, but "Cat.jpeg" is dropped.
    std::erase_if(names, [](const std::string& name) { return LowerCaseExtension(name) != ".jpg"; });
    for (std::size_t done = 0; const std::string& name : names) {
        const auto picture = LoadSourcePicture(Files::Combine(input, name));
        const std::string resultName = std::filesystem::path(name).replace_extension(".png");
        Files::Write(Files::Combine(output, resultName), Convert(*picture)->EncodeToPng());
        Log::Info(fmt::format("[{}/{}] {}", ++done, names.size(), resultName));
    }
    Log::Info("-- Complete --");
}

std::shared_ptr<Texture> ConverterQ::Convert(const Texture& picture) {
    if (_justCut) {
        // Cropping to a square first keeps the scaling to 300 by 300 from distorting the picture.
        return QuantizeHelper::ResizeTexture(*PatternPicture::TrimToSquare(picture), MAX_SIZE_PREVIEW,
                                             MAX_SIZE_PREVIEW);
    }
    return PatternPicture::TrimToSquare(*PatternPicture::FromCatalogue(_quantizeHelper, picture));
}

} // namespace Game::ContentTools
