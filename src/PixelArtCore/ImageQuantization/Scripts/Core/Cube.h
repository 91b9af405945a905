#pragma once

#include "PixelArtCore/ImageQuantization/Scripts/Core/Node.h"

#include <span>
#include <vector>

namespace ImageQuantization::Core {

/// The octree of one quantization. Its three passes run once each, in the order declared.
class Cube {
public:
    Cube(std::span<Rgb> pixels, int maxColors);

    /// Sorts the pixels into the tree.
    void Classification();
    /// Merges the lightest nodes until few enough colours remain.
    void Reduction();
    /// Fills the colour map and replaces each pixel by its colour's number.
    void Assignment();

    /// Colours as 0xFFRRGGBB, by number.
    std::vector<Rgb> ColorMap;
    int Depth;
    int Colors = 0;
    int Nodes = 0;

private:
    std::span<Rgb> _pixels;
    int _maxColors;
    Node _root{*this};
};

} // namespace ImageQuantization::Core
