/*
 * Keeps one booster type as the armed one and sends changes through Report, which tints the icon
 * and raises the event together; None and Cheat have neither, so Report does nothing for them.
 */
#include "PixelArtCore/Scripts/Controllers/BoosterSwitch.h"

namespace PixelArtCore::Controllers {

void BoosterSwitch::Bind(Engine::Fields& fields) {
    fields.Get("bombImage", _bombImage);
    fields.Get("finishColorImage", _finishColorImage);
    fields.Get("selectedColor", _selectedColor);
    fields.Get("defaultColor", _defaultColor);
}

void BoosterSwitch::Arm(BoosterType type) {
    const BoosterType before = std::exchange(_boosterType, type);
    // Arming the same booster again skips the false and only repeats the true. _boosterType
    // already holds the new type, so a listener that asks Armed() during the false sees the new
    // booster.
    if (before != type) {
        Report(before, false);
    }
    Report(type, true);
}

void BoosterSwitch::DisarmAll() {
    _boosterType = BoosterType::None;
    Report(BoosterType::Bombs, false);
    Report(BoosterType::FinishColor, false);
}

void BoosterSwitch::Report(BoosterType type, bool armed) const {
    const Engine::Color tint = armed ? _selectedColor : _defaultColor;
    if (type == BoosterType::Bombs) {
        _bombImage.SetColor(tint);
        _onBomb(armed);
    } else if (type == BoosterType::FinishColor) {
        _finishColorImage.SetColor(tint);
        _onFinishColor(armed);
    }
}

} // namespace PixelArtCore::Controllers
