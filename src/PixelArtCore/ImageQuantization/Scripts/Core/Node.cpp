/*
 * Keeps the colour totals of one tree node and merges it into its parent when the tree shrinks.
 * Nodes update the counters and colour map of their Cube, and the passes visit children before the
 * node itself.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Core/Node.h"

#include "PixelArtCore/ImageQuantization/Scripts/Core/Constants.h"
#include "PixelArtCore/ImageQuantization/Scripts/Core/Cube.h"

#include <algorithm>

namespace ImageQuantization::Core {

// The root is its own parent, and its extreme weight keeps it from being merged at lower
// thresholds.
Node::Node(Cube& cube) : NumberPixels(kHeaviest), _cube(cube), _parent(*this) {}

Node::Node(Node& parent, int id) : _cube(parent._cube), _parent(parent), _id(id), _level(parent._level + 1) {
    ++_cube.Nodes;
    if (_level == _cube.Depth) {
        ++_cube.Colors;
    }
    ++_parent._childNumber;

    // The distance is 64 at level 1, 1 at level 7 and 0 at level 8. An id of 5 moves red and blue
    // up and green down.
    const int half = (1 << (Constants::kMaxTreeDepth - _level)) / 2;
    MiddleRed = parent.MiddleRed + ((id & 1) != 0 ? half : -half);
    MiddleGreen = parent.MiddleGreen + ((id & 2) != 0 ? half : -half);
    MiddleBlue = parent.MiddleBlue + ((id & 4) != 0 ? half : -half);
}

template <class Visit>
void Node::ForEachChild(Visit visit) {
    if (_childNumber == 0) {
        return;
    }
    for (const auto& child : Child) {
        if (child) {
            visit(*child);
        }
    }
}

void Node::PruneLevel(int level) {
    ForEachChild([level](Node& child) { child.PruneLevel(level); });
    if (_level == level) {
        MergeIntoParent();
    }
}

Node::Weight Node::Reduce(Weight threshold, Weight next) {
    // A child weighs less than its parent, so a node that is merged has no children left.
    ForEachChild([&](Node& child) { next = child.Reduce(threshold, next); });
    if (NumberPixels <= threshold) {
        MergeIntoParent();
        return next;
    }
    if (Unique != 0) {
        ++_cube.Colors;
    }
    // Reports the lightest surviving weight, which becomes the next threshold.
    return std::min(NumberPixels, next);
}

void Node::MapColors() {
    ForEachChild([](Node& child) { child.MapColors(); });
    if (Unique != 0) {
        const auto average = [this](std::int64_t total) {
            // Adding half the count rounds to the nearest value: a total of 10 over 4 pixels gives
            // 3.
            return static_cast<std::uint8_t>((total + Unique / 2) / Unique);
        };
        // Number and map position stay in step because Assignment resets Colors first.
        ColorNumber = _cube.Colors++;
        _cube.ColorMap.push_back(0xFF000000 | PackRgb(average(TotalRed), average(TotalGreen), average(TotalBlue)));
    }
}

// NumberPixels is not passed on, since the parent received its own share when the pixel was sorted
// in.
void Node::MergeIntoParent() {
    --_cube.Nodes;
    --_parent._childNumber;
    _parent.Unique += Unique;
    _parent.TotalRed += TotalRed;
    _parent.TotalGreen += TotalGreen;
    _parent.TotalBlue += TotalBlue;
    // This destroys the node itself, so it comes last, and callers touch no member afterwards.
    _parent.Child[_id].reset();
}

} // namespace ImageQuantization::Core
