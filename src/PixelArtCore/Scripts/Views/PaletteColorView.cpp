/*
 * Drives one palette button: SetColor fills in the number, the background and the click action,
 * Selected animates the size, and ColorDone hides the button. The button is wired once, in Awake,
 * to OnClick, which forwards to whatever action SetColor stored last.
 */
#include "PixelArtCore/Scripts/Views/PaletteColorView.h"

#include "Engine/Tween.h"
#include "Engine/Widgets/Button.h"
#include "PixelArtCore/Scripts/Common/Luma.h"

using namespace Engine;

namespace PixelArtCore::Views {

static const bool kRegistered = RegisterComponent<PaletteColorView>("PaletteColorView");

namespace {

constexpr float kSelectedScale = 1.15f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kScaleTolerance = 1e-5f;

} // namespace

bool PaletteColorView::IsLightColor(Color color) {
    return Common::Luma(color) > Threshold;
}

void PaletteColorView::SetColor(const Sprite& number, Color color, std::function<void()> onClick) {
    _numberIcon.SetActive(static_cast<bool>(number));
    _numberIcon.SetSprite(number);
    _backgroundIcon.SetColor(color);
    if (IsLightColor(color)) {
        _numberIcon.SetColor(Color::Black());
    }
    _onClick = std::move(onClick);
}

void PaletteColorView::OnClick() {
    // A press before SetColor, or with an empty action, does nothing.
    if (_onClick) {
        _onClick();
    }
}

void PaletteColorView::Selected(bool selected) {
    // One bomb can select and unselect a colour within a frame, before the first tween has moved anything.
    Tween::Kill(GetObject());
    const float scale = selected ? kSelectedScale : 1;
    // Compares with the scale the object has now, not with the last target. If a select is undone
    // before its tween moves anything, the scale is still 1 and no new tween starts; if it was
    // stopped at 1.07, one runs back to 1.
    if (std::abs(GetObject().GetScale() - scale) >= kScaleTolerance) {
        Tween::Scale(GetObject(), scale, kScaleSeconds).SpareFromKillAll();
    }
}

void PaletteColorView::ColorDone(bool done) {
    if (done) {
        GetObject().SetActive(false);
    }
}

void PaletteColorView::Bind(Fields& fields) {
    fields.Get("numberIcon", _numberIcon);
    fields.Get("backgroundIcon", _backgroundIcon);
}

void PaletteColorView::Awake() {
    Button(GetObject()).OnClick().Add(this, &PaletteColorView::OnClick);
}

} // namespace PixelArtCore::Views
