/*
 * Answers painting with vibration and with effects on the field. Haptics decides from its own
 * small state whether a pulse is due and leaves the pulse itself to the game services.
 * ShowPaintEffects keeps no state and maps the style to an effect for each painted cell.
 */
#include "PixelArtCore/Scripts/Controllers/PaintFeedback.h"

#include "Engine/Time.h"
#include "PixelArtCore/Scripts/Common/FieldGrid.h"
#include "PixelArtCore/Scripts/Views/GameFieldView.h"

using namespace Engine;

namespace PixelArtCore::Controllers {

namespace {

constexpr double kSecondsBetweenPulses = 0.1;
constexpr std::size_t kMaxAnimations = 12;
constexpr int kCrossStitchStyle = 0;
constexpr int kKnittingStyle = 8;

struct EffectKind {
    const char* PoolKey;
    int TemplateNumber;
};

EffectKind EffectOf(int styleId) {
    switch (styleId) {
    case kCrossStitchStyle:
        return {"StitchEffect", 0};
    case kKnittingStyle:
        return {"DrawEffectKnitting", 2};
    default:
        return {"OtherEffect", 1};
    }
}

} // namespace

void Haptics::OnColorChanged(IGameServices& services) {
    // The flag is exchanged only while vibration is on, so with vibration off the silent first
    // choice is not used up.
    if (services.VibrationIsOn() && std::exchange(_firstColorSelected, true)) {
        services.Vibrate();
    }
}

void Haptics::OnPainted(IGameServices& services) {
    // The starting time is the lowest double, so the first painted cell passes this test at once.
    if (services.VibrationIsOn() && Time::Now() - _prevVibrationTime >= kSecondsBetweenPulses) {
        services.Vibrate();
        _prevVibrationTime = Time::Now();
    }
}

void ShowPaintEffects(Views::GameFieldView& field, const Data::PatternData& pattern, int styleId,
                      std::span<const Data::PixelData> cells) {
    // A batch of 12 cells still gets its effects; one of 13 gets none at all, not the first 12.
    if (cells.size() > kMaxAnimations) {
        return;
    }
    const Common::FieldGrid grid{pattern.Width, pattern.Height};
    const EffectKind kind = EffectOf(styleId);
    for (const Data::PixelData& cell : cells) {
        field.ShowEffect(kind.PoolKey, kind.TemplateNumber, styleId, grid.WorldPointOf(cell.MapPosition),
                         Color::From(pattern.Palette[cell.ColorId]));
    }
}

} // namespace PixelArtCore::Controllers
