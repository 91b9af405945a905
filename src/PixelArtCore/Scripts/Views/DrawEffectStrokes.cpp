/*
 * Animates two mirrored strokes over a cloth that changes from white to the threads' colour.
 * SetColor has to come before StartAnimation, which reads the cloth's final colour from the first
 * thread. The subclasses supply the left stroke's path and the right one's delay.
 */
#include "PixelArtCore/Scripts/Views/DrawEffectStrokes.h"

using namespace Engine;

namespace PixelArtCore::Views {

static const bool kRegistered = RegisterComponent<DrawEffectStitch>("DrawEffectStitch") &&
                                RegisterComponent<DrawEffectKnitting>("DrawEffectKnitting");

static Vector2 Mirrored(Vector2 point) {
    return {-point.X, point.Y};
}

void DrawEffectStrokes::StartAnimation(std::function<void()> onEnd) {
    const Image cloth = _coloredObjects.at(0);
    cloth.SetColor(Color::White());

    // A toast that closes kills the other tweens, and a half-drawn stroke would stay on the field for good.
    Tween left = Tween::Sequence(GetObject()).SpareFromKillAll();
    AppendStroke(left, _leftStitch, _leftStart, _leftEnd);
    left.Join(Tween::To(
        cloth, Color::White, [cloth](Color color) { cloth.SetColor(color); }, _coloredObjects.at(1).GetColor(),
        _animSpeed));

    Tween right = Tween::Sequence(GetObject()).SpareFromKillAll();
    right.AppendInterval(RightStrokeDelay(_animSpeed));
    AppendStroke(right, _rightStitch, Mirrored(_leftStart), Mirrored(_leftEnd));
    // The right stroke starts later and lasts as long as the left, so its end is the end of the
    // whole effect. For a stitch with a speed value of 0.5, it waits 0.1 and ends at 0.6.
    right.OnComplete(std::move(onEnd));
}

void DrawEffectStrokes::SetColor(Color color) {
    _coloredObjects.at(1).SetColor(color);
    _coloredObjects.at(2).SetColor(color);
}

void DrawEffectStrokes::Bind(Fields& fields) {
    fields.Get("coloredObjects", _coloredObjects);
    fields.Get("leftStitch", _leftStitch);
    fields.Get("rightStitch", _rightStitch);
    fields.Get("animSpeed", _animSpeed);
}

void DrawEffectStrokes::AppendStroke(Tween& sequence, const Object& stroke, Vector2 start, Vector2 end) const {
    stroke.SetPosition(start);
    stroke.SetScale(0);
    sequence.Append(Tween::Move(stroke, end, _animSpeed)).Join(Tween::Scale(stroke, 1, _animSpeed));
}

} // namespace PixelArtCore::Views
