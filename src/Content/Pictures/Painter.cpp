/*
 * Composes the picture of a recipe from a backdrop and emoji sprites. LoadGlyphs must first have
 * drawn the emojis, because Paint only looks them up. Paint lays down the backdrop, has a Scene
 * stamp the subject and then the props, and flattens the colours last, when all figures are in
 * place. The Scene remembers which cells its figures cover, so that later shadows spare them and
 * flying props avoid them. Content errors are thrown again with the place of the recipe's row.
 */
#include "Content/Pictures/Painter.h"

#include "Content/Backdrops/Backdrops.h"
#include "Content/Pictures/Flatten.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cmath>

namespace Content {
namespace {

constexpr int kMargin = 3;
constexpr int kStandingPropSize = 31;
constexpr int kFlyingPropSize = 23;

void TurnHue(QImage& sprite, int degrees) {
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QColor old = sprite.pixelColor(x, y);
            // Greys and dark outlines keep their colour. Greys also have a hue of -1, which could
            // not be turned.
            if (old.hsvSaturation() > 60 && old.value() > 90) {
                // Pure blues and greens glare beside the warm colours that they replace.
                const int saturation = std::min(old.hsvSaturation(), 175);
                const int hue = (old.hsvHue() + degrees) % 360;
                sprite.setPixelColor(x, y, QColor::fromHsv(hue, saturation, old.value() * 15 / 16, old.alpha()));
            }
        }
    }
}

// The box around the lowest part of a sprite, which is what it stands on.
QRectF Footprint(const QImage& sprite) {
    QRect footprint;
    // Looks at the lowest sixth only: rows 25 to 29 of a sprite 30 high.
    for (int y = sprite.height() * 5 / 6; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (qAlpha(sprite.pixel(x, y)) != 0) {
                footprint |= QRect(x, y, 1, 1);
            }
        }
    }
    return footprint;
}

// Puts the figures of one recipe on its backdrop.
class Scene {
public:
    Scene(Canvas& canvas, const Stage& stage, const Glyphs& glyphs) : _canvas(canvas), _stage(stage), _glyphs(glyphs) {}

    void AddSubject(const Figure& figure) {
        // In a trio the large figure stands slightly raised, and the two small companions are
        // stamped after it, so they overlap it as if nearer.
        PlaceSubject(figure, figure.IsTrio ? 0.88 : 1, kMiddle, figure.IsTrio ? -3 : 0);
        if (figure.IsTrio) {
            for (const int side : {-1, 1}) {
                Figure companion = figure;
                // The companions face opposite ways, whatever the recipe's own mirror mark says.
                companion.IsMirrored = side < 0;
                PlaceSubject(companion, 0.44, kMiddle + side * 46, 9);
            }
        }
        // Painted over the subject but before the props, which therefore stay in front of it. Its
        // cells are not marked as taken.
        if (_stage.Foreground) {
            _stage.Foreground(_canvas);
        }
    }

    // Ornaments repeat their props in the four corners; scenes stand them left and right, or let them fly.
    void AddProps(const std::vector<Figure>& props) {
        if (_stage.IsOrnament && !props.empty()) {
            for (size_t corner = 0; corner < 4; ++corner) {
                // The corners run clockwise from the top left. Two props thus share diagonals: the
                // first gets top left and bottom right, the second the other two.
                PlaceInCorner(props[corner % props.size()], corner == 1 || corner == 2, corner >= 2);
            }
            return;
        }
        bool isRight = false;
        for (const Figure& prop : props) {
            if (prop.IsFlying) {
                PlaceInAir(prop);
            } else {
                // Only standing props switch sides, so a flying one between them does not upset
                // the alternation.
                PlaceOnGround(prop, isRight);
                isRight = !isRight;
            }
        }
    }

private:
    // A slim figure may use the whole box, where a solid one would hide the backdrop.
    QImage Cut(const Figure& figure, QSizeF box, double area) const {
        const Glyph& glyph = _glyphs.at(figure.Emoji);
        // The tightest of width, height and area decides. For a prop box of 31 the area is 528.55:
        // a solid glyph of 100 by 100 is held to a scale of 0.23 by its area, while a slim one of
        // 20 by 100 with area 2000 reaches 0.31 and fills the height.
        const double scale = std::min(
            {box.width() / glyph.Size().width(), box.height() / glyph.Size().height(), std::sqrt(area / glyph.Area())});
        // The recipe's own scale comes after the limits, so a figure marked larger may outgrow the
        // box.
        QImage sprite = glyph.Sprite(scale * figure.Scale).mirrored(figure.IsMirrored, false);
        if (figure.HueTurn != 0) {
            TurnHue(sprite, figure.HueTurn);
        }
        return sprite;
    }

    QImage CutProp(const Figure& prop, int size) const { return Cut(prop, QSizeF(size, size), size * size * 0.55); }

    // A figure that is lowered seems nearer.
    void PlaceSubject(const Figure& figure, double share, int x, int lowered) {
        const double size = _stage.SubjectSize * share;
        const QImage sprite = Cut(figure, {size * (_stage.IsOrnament ? 1 : 1.12), size}, size * size * 0.56);
        const bool floats = figure.IsFlying || _stage.Ground == 0;
        const int top =
            floats ? _stage.Centre + lowered * 4 - sprite.height() / 2 : _stage.Ground + lowered - sprite.height();
        const QPoint corner(x - sprite.width() / 2, top);
        // The shadow comes first so that the sprite covers its upper part.
        if (!floats) {
            CastShadow(sprite, corner);
        }
        Stamp(sprite, corner, _stage.SubjectHalo);
    }

    void PlaceOnGround(const Figure& prop, bool isRight) {
        const QImage sprite = CutProp(prop, kStandingPropSize);
        const int inset = kMargin + _canvas.Random(0, 3);
        const int left = isRight ? kSide - inset - sprite.width() : inset;
        const int foot = _stage.PropGround - _canvas.Random(0, 2);
        const QPoint corner(left, foot - sprite.height());
        CastShadow(sprite, corner);
        Stamp(sprite, corner);
    }

    void PlaceInCorner(Figure prop, bool isRight, bool isLow) {
        prop.IsMirrored = !isRight;
        const QImage sprite = CutProp(prop, kFlyingPropSize);
        const QPoint centre(isRight ? kSide - 16 : 16, isLow ? kSide - 16 : 16);
        Stamp(sprite, centre - sprite.rect().center(), _stage.SubjectHalo);
    }

    // Tries spots on a grid of 5 cells and takes the least cluttered. On a tie the first one
    // stays, which is the highest and then the leftmost.
    void PlaceInAir(const Figure& prop) {
        const QImage sprite = CutProp(prop, kFlyingPropSize);
        QRect best;
        int least = INT_MAX;
        // The starting offsets leave room for the margin added around the spot and for the cell to
        // the left that Clutter reads.
        for (int y = kMargin + 3; y + sprite.height() < _stage.AirFloor; y += 5) {
            for (int x = kMargin + 2; x + sprite.width() < kSide - kMargin; x += 5) {
                const QRect spot({x, y}, sprite.size());
                const int clutter = Clutter(spot.adjusted(-kMargin, -kMargin, kMargin, kMargin), least);
                if (clutter < least) {
                    least = clutter;
                    best = spot;
                }
            }
        }
        Stamp(sprite, best.topLeft());
    }

    // How much a figure would hide here: other figures count most, then the outlines of the backdrop.
    int Clutter(QRect area, int enough) const {
        const QImage& image = _canvas.Image();
        int clutter = 0;
        // Stops after a row once the best spot so far cannot be beaten. The sum is then
        // incomplete, but no less than enough, so the caller still rejects the spot.
        for (int y = area.top(); y <= area.bottom() && clutter < enough; ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // A covered cell costs 6, and a free one costs 1 if its colour differs from its
                // left neighbour's. Ten covered cells thus outweigh 59 such changes.
                clutter += IsTaken({x, y}) ? 6 : image.pixel(x, y) != image.pixel(x - 1, y);
            }
        }
        return clutter;
    }

    // Numbers the cells row by row. The bitset does not check the index, so the point must lie on
    // the canvas.
    static std::size_t CellOf(QPoint at) {
        return static_cast<std::size_t>(at.y()) * kSide + static_cast<std::size_t>(at.x());
    }

    bool IsTaken(QPoint at) const { return _taken[CellOf(at)]; }

    void CastShadow(const QImage& sprite, QPoint corner) {
        if (!_stage.Shadow) {
            return;
        }
        const QRectF feet = Footprint(sprite).translated(corner);
        // Wider feet cast a deeper shadow: a width of 32 gives a depth of 3.5 and a half width of
        // 19.
        const double depth = 1.5 + feet.width() / 16;
        _canvas.Where(_stage.Shadow, [&](int x, int y) {
            return !IsTaken({x, y}) &&
                   IsInOval(x - feet.center().x(), y - feet.bottom() + depth / 2, feet.width() / 2 + 3, depth);
        });
    }

    void Stamp(const QImage& sprite, QPoint corner, Role halo = nullptr) {
        const auto forEachCell = [&](auto paint) {
            for (int y = 0; y < sprite.height(); ++y) {
                for (int x = 0; x < sprite.width(); ++x) {
                    if (qAlpha(sprite.pixel(x, y)) != 0 && _canvas.Image().valid(corner + QPoint(x, y))) {
                        paint(corner + QPoint(x, y), sprite.pixel(x, y));
                    }
                }
            }
        };
        // The whole halo goes down before the first sprite cell, or the discs of later cells would
        // paint over earlier ones. Halo cells do not count as taken.
        if (halo) {
            forEachCell([&](QPoint at, QRgb) { _canvas.Disc(halo, at.x() + 0.5, at.y() + 0.5, 2.3); });
        }
        forEachCell([&](QPoint at, QRgb colour) {
            _canvas.Image().setPixel(at, colour);
            _taken.set(CellOf(at));
        });
    }

    // The scene borrows these three, so they must outlive it.
    Canvas& _canvas;
    const Stage& _stage;
    const Glyphs& _glyphs;
    std::bitset<kSide * kSide> _taken;
};

} // namespace

Glyphs LoadGlyphs(const std::vector<Recipe>& recipes) {
    Glyphs glyphs;
    for (const Recipe& recipe : recipes) {
        try {
            // Builds a glyph only when the emoji is new, so repeated emojis are drawn once.
            glyphs.try_emplace(recipe.Subject.Emoji, recipe.Subject.Emoji);
            for (const Figure& prop : recipe.Props) {
                glyphs.try_emplace(prop.Emoji, prop.Emoji);
            }
        } catch (const Error& error) {
            recipe.Source.Fail(error.what());
        }
    }
    return glyphs;
}

QImage Paint(const Recipe& recipe, const std::map<QString, Palette>& palettes, const Glyphs& glyphs) {
    // Looked up outside the try block, since a failure inside it would be caught and get the place
    // in front twice.
    const auto palette = palettes.find(recipe.Palette);
    if (palette == palettes.end()) {
        recipe.Source.Fail("there is no palette '" + recipe.Palette + "'");
    }
    try {
        Canvas canvas(palette->second, static_cast<unsigned>(recipe.Id));
        const Stage stage = PaintBackdrop(recipe.Backdrop, canvas);
        Scene scene(canvas, stage, glyphs);
        scene.AddSubject(recipe.Subject);
        scene.AddProps(recipe.Props);
        Flatten(canvas.Image(), palette->second);
        return canvas.Image();
    } catch (const Error& error) {
        recipe.Source.Fail(error.what());
    }
}

} // namespace Content
