/*
 * Finds a backdrop by name in six groups, asked in a fixed order, paints it and returns its Stage;
 * an unknown name throws.
 */
#include "Content/Backdrops/Backdrops.h"

#include "Content/Files.h"

namespace Content {

Stage PaintBackdrop(const QString& name, Canvas& canvas) {
    for (const auto group :
         {CountryBackdrops, WildBackdrops, WaterBackdrops, SkyBackdrops, RoomBackdrops, OrnamentBackdrops}) {
        if (const Backdrops backdrops = group(); backdrops.contains(name)) {
            return backdrops.at(name)(canvas);
        }
    }
    throw Error("there is no backdrop '" + name + "'");
}

} // namespace Content
