/*
 * Rejects a colour limit below one, then takes the picture through a single Cube, first
 * classification, then reduction, then assignment, and moves the finished colour map out.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Core/Quantize.h"

#include "PixelArtCore/ImageQuantization/Scripts/Core/Cube.h"

#include <stdexcept>

namespace ImageQuantization::Core::Quantize {

std::vector<Rgb> QuantizeImage(std::span<Rgb> pixels, int maxColors) {
    if (maxColors < 1) {
        throw std::invalid_argument("A picture needs at least one colour");
    }
    Cube cube(pixels, maxColors);
    cube.Classification();
    cube.Reduction();
    cube.Assignment();
    return std::move(cube.ColorMap);
}

} // namespace ImageQuantization::Core::Quantize
