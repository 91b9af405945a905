/*
 * Keeps a texture of the painted colours in step with the progress record, one texel per cell.
 * UpdateProgress starts a full build in a job, or leaves it to OnEnable while the component is
 * inactive; DrawPixels writes single batches in between. Batches that arrive during a build are
 * collected and replayed on its result. Init has to come before both, because they need the
 * pattern and the material.
 */
#include "PixelArtCore/Scripts/Controllers/TextureProgressDrawHandler.h"

#include "Engine/Jobs.h"

using namespace Engine;
using namespace PixelArtCore::Data;

namespace PixelArtCore::Controllers {

static const bool kRegistered = RegisterComponent<TextureProgressDrawHandler>("TextureProgressDrawHandler");

namespace {

constexpr std::uint8_t kWrongColorAlpha = 128;

Color32 PaintedTexel(const PatternData& pattern, std::size_t cell, int colorId) {
    // An unpainted cell holds -1, which must not reach the palette lookup below.
    if (colorId < 0) {
        return {};
    }
    Color32 texel = pattern.Palette[colorId];
    if (colorId != pattern.Pixels[cell]) {
        texel.A = kWrongColorAlpha;
    }
    return texel;
}

std::vector<Color32> PaintedTexels(const PatternData& pattern, const std::vector<int>& painted) {
    std::vector<Color32> texels(painted.size());
    for (std::size_t cell = 0; cell < texels.size(); ++cell) {
        texels[cell] = PaintedTexel(pattern, cell, painted[cell]);
    }
    return texels;
}

} // namespace

void TextureProgressDrawHandler::Init(std::shared_ptr<const PatternData> pattern, std::shared_ptr<Material> material) {
    _patternData = std::move(pattern);
    _material = std::move(material);
}

void TextureProgressDrawHandler::UpdateProgress(std::shared_ptr<const ProgressData> progress) {
    if (!progress || !_patternData) {
        // A texture of one texel stands in when there is nothing to show. DrawPixels ignores it
        // for a pattern of any other size.
        _currentTexture = std::make_shared<Texture>(1, 1);
        _material->SetTexture("_Progress", _currentTexture);
        return;
    }
    StopAllRoutines();
    _progress = std::move(progress);
    _requiresUpdate = !IsActiveAndEnabled();
    if (!_requiresUpdate) {
        StartRoutine(Build());
    }
}

void TextureProgressDrawHandler::DrawPixels(std::span<const PixelData> changes) {
    // The build replaces all texels when it ends, so a batch written to the texture now would be
    // lost.
    if (_lateChanges) {
        _lateChanges->insert(_lateChanges->end(), changes.begin(), changes.end());
        return;
    }
    // Without a texture of the pattern's size there is a rebuild to come, and that reads the progress record.
    if (changes.empty() || !_patternData || !_currentTexture || _currentTexture->GetWidth() != _patternData->Width ||
        _currentTexture->GetHeight() != _patternData->Height) {
        return;
    }
    for (const PixelData& change : changes) {
        _currentTexture->SetPixel(change.MapPosition.X, change.MapPosition.Y,
                                  PaintedTexel(*_patternData, change.Id, change.ColorId));
    }
    _currentTexture->Apply();
}

void TextureProgressDrawHandler::SetStyleTexture(std::shared_ptr<Texture> texture) {
    _material->SetTexture("_CellTexture", std::move(texture));
}

void TextureProgressDrawHandler::OnEnable() {
    if (std::exchange(_requiresUpdate, false)) {
        StartRoutine(Build());
    }
}

void TextureProgressDrawHandler::OnDisable() {
    _lateChanges.reset();
}

Task<> TextureProgressDrawHandler::Build() {
    const std::shared_ptr<const PatternData> pattern = _patternData;
    // Copied before the wait, because painting goes on changing the record while the job reads.
    std::vector<int> painted = std::exchange(_progress, nullptr)->Pixels;
    // Nothing may suspend between the copy and this line: a cell painted in that gap would be in
    // neither the copy nor the list.
    _lateChanges.emplace();
    std::vector<Color32> texels =
        co_await Jobs::Run([pattern, painted = std::move(painted)] { return PaintedTexels(*pattern, painted); });

    for (const PixelData& change : *_lateChanges) {
        // If cell 7 was unpainted in the copy and got colour 2 during the wait, its empty texel
        // becomes Palette[2] here.
        texels[change.Id] = PaintedTexel(*pattern, change.Id, change.ColorId);
    }
    _lateChanges.reset();
    if (!_currentTexture) {
        _currentTexture = std::make_shared<Texture>(1, 1);
    }
    // The same texture object is refilled, so holders of the pointer from CurrentTexture see the
    // new size and texels.
    _currentTexture->Reinitialize(pattern->Width, pattern->Height, std::move(texels));
    _currentTexture->Apply();
    _material->SetTexture("_Progress", _currentTexture);
}

} // namespace PixelArtCore::Controllers
