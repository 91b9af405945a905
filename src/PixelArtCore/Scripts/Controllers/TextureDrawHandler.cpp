/*
 * Turns a pattern's palette indices into a texture for the field's material, and points the
 * material at the highlighted number. Init has to come first, since it supplies the material that
 * the rest writes to. The texels are computed in a job and handed over when it ends; on an
 * inactive component this waits for OnEnable.
 */
#include "PixelArtCore/Scripts/Controllers/TextureDrawHandler.h"

#include "Engine/Jobs.h"

using namespace Engine;
using PixelArtCore::Data::PatternData;

namespace PixelArtCore::Controllers {

static const bool kRegistered = RegisterComponent<TextureDrawHandler>("TextureDrawHandler");

namespace {

Vector2 PlaceOnSheet(int colorId) {
    constexpr int kInRow = TextureDrawHandler::kNumbersInRow;
    const int column = colorId % kInRow;
    const int row = colorId / kInRow;
    // Rows count from the top while the vertical axis points up. Index 8 is column 2, row 1, so
    // its place is (2/6, 1 - 2/6), about (0.33, 0.67). Indices 0 to 35 keep both parts within 0
    // and 1.
    return {static_cast<float>(column) / kInRow, 1 - static_cast<float>(row + 1) / kInRow};
}

std::vector<Color32> NumberTexels(const PatternData& pattern) {
    std::vector<Color32> texels(pattern.Pixels.size());
    for (std::size_t cell = 0; cell < texels.size(); ++cell) {
        // Cells with nothing to paint keep the default texel; their index of -1 has no place on
        // the sheet.
        if (pattern.Pixels[cell] != PatternData::kNoCell) {
            const Vector2 place = PlaceOnSheet(pattern.Pixels[cell]);
            texels[cell] = Color{place.X, place.Y, 0, 1}.ToColor32();
        }
    }
    return texels;
}

} // namespace

void TextureDrawHandler::Init(std::shared_ptr<const PatternData> pattern, std::shared_ptr<Material> material) {
    // Ends a build for the former pattern, which would otherwise write into the new material.
    StopAllRoutines();
    _patternData = std::move(pattern);
    _material = std::move(material);
    _requiresUpdate = !IsActiveAndEnabled();
    if (!_requiresUpdate) {
        StartRoutine(Build());
    }
}

void TextureDrawHandler::SetColor(int colorId) {
    const Vector2 place = PlaceOnSheet(colorId);
    _material->SetFloat("_HighLightX", place.X);
    _material->SetFloat("_HighLightY", place.Y);
}

void TextureDrawHandler::OnEnable() {
    if (std::exchange(_requiresUpdate, false)) {
        StartRoutine(Build());
    }
}

Task<> TextureDrawHandler::Build() {
    const std::shared_ptr<const PatternData> pattern = std::exchange(_patternData, nullptr);
    std::vector<Color32> texels = co_await Jobs::Run([pattern] { return NumberTexels(*pattern); });

    const Vector2 cells{static_cast<float>(pattern->Width), static_cast<float>(pattern->Height)};
    _material->SetTexture("_Pattern", std::make_shared<Texture>(pattern->Width, pattern->Height, std::move(texels)));
    _material->SetFloat("_SizeX", 1 / cells.X);
    _material->SetFloat("_SizeY", 1 / cells.Y);
    _material->SetTextureScale("_CellTexture", cells);
}

} // namespace PixelArtCore::Controllers
