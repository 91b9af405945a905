#pragma once

#include "PixelArtCore/Scripts/Controllers/IGameServices.h"
#include "PixelArtCore/Scripts/Data/PatternData.h"
#include "PixelArtCore/Scripts/Data/PixelData.h"

#include <limits>

namespace PixelArtCore::Views {
class GameFieldView;
}

namespace PixelArtCore::Controllers {

/// The vibration that answers painting and choosing a colour.
class Haptics {
public:
    /// The first colour is chosen by the game, not by the player, and passes in silence.
    void OnColorChanged(IGameServices& services);
    void OnPainted(IGameServices& services);

private:
    bool _firstColorSelected = false;
    double _prevVibrationTime = std::numeric_limits<double>::lowest();
};

/// Plays the style's effect over each cell of a batch, unless the batch is a large one.
void ShowPaintEffects(Views::GameFieldView& field, const Data::PatternData& pattern, int styleId,
                      std::span<const Data::PixelData> cells);

} // namespace PixelArtCore::Controllers
