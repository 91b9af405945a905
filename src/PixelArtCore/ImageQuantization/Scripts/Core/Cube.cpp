/*
 * Reduces a pixel array to a limited set of colours through a tree of nodes. Classification adds
 * each pixel's colour to a node at the current depth, Reduction folds light nodes into their
 * parents, and Assignment numbers the remaining colours and overwrites the pixels with those
 * numbers.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Core/Cube.h"

#include "PixelArtCore/ImageQuantization/Scripts/Core/Constants.h"

#include <algorithm>

namespace ImageQuantization::Core {

namespace {

// Counts how often the number divides by 4 before reaching 0: 32 goes to 8, 2 and 0, which gives
// depth 3.
int DepthFor(int maxColors) {
    int depth = 0;
    for (int rest = maxColors; rest != 0; rest /= 4) {
        ++depth;
    }
    return std::clamp(depth, 2, Constants::kMaxTreeDepth);
}

/// What a pixel adds to the weight of a node. It halves with each level, so fine distinctions are given up first.
constexpr Node::Weight Shift(int level) {
    return 1 << (15 - level);
}

} // namespace

Cube::Cube(std::span<Rgb> pixels, int maxColors) : Depth(DepthFor(maxColors)), _pixels(pixels), _maxColors(maxColors) {}

void Cube::Classification() {
    for (auto pixel = _pixels.rbegin(); pixel != _pixels.rend(); ++pixel) {
        if (Nodes > Constants::kMaxNodes) {
            // Colors is not lowered here and may now be too high; Reduction counts afresh if it
            // exceeds the limit.
            _root.PruneLevel(Depth--);
        }

        const Rgb color = *pixel;
        Node* node = &_root;
        for (int level = 1; level <= Depth; ++level) {
            const int slot = node->SlotOf(color);
            if (!node->Child[slot]) {
                node->Child[slot] = std::make_unique<Node>(*node, slot);
            }
            node = node->Child[slot].get();
            node->NumberPixels += Shift(level);
        }

        ++node->Unique;
        node->TotalRed += RedOf(color);
        node->TotalGreen += GreenOf(color);
        node->TotalBlue += BlueOf(color);
    }
}

void Cube::Reduction() {
    Node::Weight threshold = 1;
    while (Colors > _maxColors) {
        Colors = 0;
        // The first round only finds the lightest weight, as level 8 already adds 128 per pixel.
        // Each later round merges the nodes up to that weight.
        threshold = _root.Reduce(threshold, Node::kHeaviest);
    }
}

void Cube::Assignment() {
    Colors = 0;
    _root.MapColors();

    for (Rgb& pixel : _pixels) {
        const Node* node = &_root;
        // Stops at the deepest node left on the pixel's path, which has absorbed the merged ones
        // below it.
        while (const Node* child = node->Child[node->SlotOf(pixel)].get()) {
            node = child;
        }
        pixel = node->ColorNumber;
    }
}

} // namespace ImageQuantization::Core
