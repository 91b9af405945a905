#pragma once

#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"

namespace Game::ContentTools {

/// Turns the ".jpg" files of one category into square pattern pictures, quantized as the game would do it.
class ConverterQ {
public:
    static constexpr int MAX_SIZE_PREVIEW = 300;
    static constexpr int MAX_SIZE_QUANTIZE = ImageQuantization::Common::PatternPicture::kWidth;

    /// With justCut the pictures are only cropped and scaled to previews.
    ConverterQ(std::string category, bool justCut) : _category(std::move(category)), _justCut(justCut) {}

    /// Reads and writes the category's sub-folder of each folder. The first failure throws, naming the file.
    void ProcessTextures(const std::string& inputFolder, const std::string& outputFolder);

private:
    std::shared_ptr<Engine::Texture> Convert(const Engine::Texture& picture);

    std::string _category;
    bool _justCut;
    ImageQuantization::Common::QuantizeHelper _quantizeHelper;
};

} // namespace Game::ContentTools
