#pragma once

#include "PixelArtCore/ImageQuantization/Scripts/Core/Rgb.h"

#include <array>
#include <limits>
#include <memory>

namespace ImageQuantization::Core {

class Cube;

/// One cube of the colour space. Its children are its eight octants.
class Node {
public:
    /// 64 bits, because each pixel adds up to 2^14 and a photo has millions.
    using Weight = std::int64_t;
    static constexpr Weight kHeaviest = std::numeric_limits<Weight>::max();

    /// The root, which is too heavy ever to be merged.
    explicit Node(Cube& cube);
    Node(Node& parent, int id);

    /// Which octant holds the colour.
    int SlotOf(Rgb color) const {
        return (RedOf(color) > MiddleRed) | (GreenOf(color) > MiddleGreen) << 1 | (BlueOf(color) > MiddleBlue) << 2;
    }

    /// Merges every node of that level into its parent.
    void PruneLevel(int level);

    /// Merges the nodes that weigh no more than the threshold and counts the colours left. Returns the lightest weight
    /// that survived, or next if that is lighter still.
    Weight Reduce(Weight threshold, Weight next);

    /// Numbers the colours of this subtree and appends them to the cube's map.
    void MapColors();

    std::array<std::unique_ptr<Node>, 8> Child;
    int MiddleRed = 128;
    int MiddleGreen = 128;
    int MiddleBlue = 128;
    Weight NumberPixels = 0;

    // The pixels that end in this node, and the sums of their channels.
    std::int64_t Unique = 0;
    std::int64_t TotalRed = 0;
    std::int64_t TotalGreen = 0;
    std::int64_t TotalBlue = 0;

    int ColorNumber = 0;

private:
    /// Destroys this node.
    void MergeIntoParent();

    template <class Visit>
    void ForEachChild(Visit visit);

    Cube& _cube;
    Node& _parent;
    int _id = 0;
    int _level = 0;
    int _childNumber = 0;
};

} // namespace ImageQuantization::Core
