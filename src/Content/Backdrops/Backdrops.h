#pragma once

#include "Content/Backdrops/Canvas.h"

namespace Content {

// Where a backdrop wants its figures.
struct Stage {
    int Ground = 124; // The line that the subject stands on; 0 when it always floats.
    int Centre = 62;  // The middle of a floating subject.
    int SubjectSize = 96;
    int PropGround = 137;
    int AirFloor = 80; // Flying props stay above this line.
    Role Shadow = nullptr;
    Role SubjectHalo = nullptr;
    bool IsOrnament = false;
    std::function<void(Canvas&)> Foreground; // Painted over the subject.
};

using Backdrops = std::map<QString, Stage (*)(Canvas&)>;

// These take the outdoor palettes.
Backdrops CountryBackdrops();
Backdrops WildBackdrops();
Backdrops WaterBackdrops();
Backdrops SkyBackdrops();
// These take the indoor palettes.
Backdrops RoomBackdrops();
Backdrops OrnamentBackdrops();

Stage PaintBackdrop(const QString& name, Canvas& canvas);

} // namespace Content
