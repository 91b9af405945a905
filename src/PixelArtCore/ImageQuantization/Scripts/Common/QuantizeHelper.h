#pragma once

#include "Engine/Texture.h"
#include "PixelArtCore/ImageQuantization/Scripts/Core/Rgb.h"

namespace ImageQuantization::Common {

/// Shrinks a picture to a grid of cells and reduces its colours. It keeps the latest result, which is opaque.
class QuantizeHelper {
public:
    void Quantize(const Engine::Texture& picture, int maxColors, int width, int height);

    // The result; only after a call of Quantize.
    const std::shared_ptr<Engine::Texture>& GetTexture() const { return _resultTexture; }
    const std::vector<Engine::Color32>& GetColors32() const { return _resultTexture->GetPixels(); }
    int GetWidth() const { return _resultTexture->GetWidth(); }
    int GetHeight() const { return _resultTexture->GetHeight(); }
    /// In order of first appearance.
    std::vector<Engine::Color32> GetUniqColors32() const;

    static Engine::Color32 GetColor(Core::Rgb color);

    /// An opaque copy of that size, by nearest-neighbour sampling.
    static std::shared_ptr<Engine::Texture> ResizeTexture(const Engine::Texture& picture, int width, int height);

    /// Some rows of what ResizeTexture would give, without making the others.
    static std::shared_ptr<Engine::Texture> ResizeRows(const Engine::Texture& picture, int width, int height,
                                                       int firstRow, int rowCount);

private:
    std::shared_ptr<Engine::Texture> _resultTexture;
};

} // namespace ImageQuantization::Common
