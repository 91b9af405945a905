/*
 * Draws pattern thumbnails into shared atlas textures and keeps them by pattern id. GetProgress
 * returns a sprite at once, and a coroutine fills in its pixels when a job has computed them.
 * Later updates redraw the same region, through a job or directly on the calling thread. Every
 * fill takes a rising number when it is requested, so a slow job cannot overwrite a newer picture.
 */
#include "PixelArtCore/Scripts/Common/TextureCach.h"

#include "Engine/Jobs.h"
#include "Engine/Wait.h"

#include <algorithm>

using namespace Engine;
using namespace PixelArtCore::Data;

namespace PixelArtCore::Common {

namespace {

const bool kRegistered = RegisterComponent<TextureCach>("TextureCach");

std::vector<Color32> LookUp(const std::vector<int>& cells, const std::vector<Color32>& palette) {
    std::vector<Color32> texels(cells.size());
    // A negative index marks a cell without colour and gives a default Color32. An index past the
    // palette throws, which fails the job.
    std::ranges::transform(cells, texels.begin(), [&](int index) { return index < 0 ? Color32{} : palette.at(index); });
    return texels;
}

Color32 LightGrey(Color32 source) {
    const Color color = Color::From(source);
    // The three weights add up to 0.5, so black becomes 0.5 and white 1, and the order of
    // brightness is kept.
    const float grey = 0.5f + 0.105f * color.R + 0.36f * color.G + 0.035f * color.B;
    return Color{grey, grey, grey}.ToColor32();
}

} // namespace

Sprite TextureCach::GetProgress(const std::shared_ptr<const PatternMeta>& meta,
                                const std::shared_ptr<const PatternData>& pattern,
                                const std::shared_ptr<const ProgressData>& progress) {
    // A thumbnail that is found is returned as it is, without looking at progress; redrawing is
    // left to the update methods. The sizes in meta and pattern must agree, or Find would reject
    // the new entry on the next call as well.
    auto thumbnail = Find(meta->PatternId, *pattern);
    if (!thumbnail) {
        thumbnail = std::make_shared<Thumbnail>(Thumbnail{GetNewSprite(meta->Width, meta->Height)});
        _spritesLib[meta->PatternId] = thumbnail;
        StartRoutine(ProcessedTexture(NewFill(thumbnail, pattern, progress)));
    }
    return thumbnail->Sprite;
}

void TextureCach::UpdateProgressTexture(int patternId, const std::shared_ptr<const PatternData>& pattern,
                                        const std::shared_ptr<const ProgressData>& progress) {
    // Without a thumbnail there is nothing to redraw, since GetProgress will draw the progress it
    // is given then.
    if (const auto thumbnail = Find(patternId, *pattern)) {
        StartRoutine(UpdateTextureRoutine(NewFill(thumbnail, pattern, progress)));
    }
}

void TextureCach::UpdateProgressTextureNow(int patternId, const std::shared_ptr<const PatternData>& pattern,
                                           const std::shared_ptr<const ProgressData>& progress) {
    if (const auto thumbnail = Find(patternId, *pattern)) {
        const Fill fill = NewFill(thumbnail, pattern, progress);
        // Runs the job on the calling thread. Its number is the highest so far, so jobs still
        // under way are dropped when they finish.
        Draw(fill, fill.Job());
    }
}

std::vector<Color32> TextureCach::CalcProgress(const PatternData& pattern, const ProgressData& progress) {
    return LookUp(progress.Pixels, pattern.Palette);
}

std::vector<Color32> TextureCach::CalcGreyPixels(const PatternData& pattern) {
    std::vector<Color32> greys(pattern.Palette.size());
    std::ranges::transform(pattern.Palette, greys.begin(), LightGrey);
    return LookUp(pattern.Pixels, greys);
}

// Fills the atlas in rows: to the right while the width fits, otherwise in a new row. Both height
// checks come before any change, so after a refusal a smaller region may still find room.
std::optional<RectInt> TextureCach::RuntimeAtlas::Reserve(int width, int height) {
    const auto fits = [](int from, int length) { return from + length + 2 * kOffset < kTextureSize; };

    if (fits(PosX, width)) {
        if (!fits(PosY, height)) {
            return std::nullopt;
        }
        MaxHeight = std::max(MaxHeight, height + kOffset);
    } else {
        if (!fits(PosY + MaxHeight, height)) {
            return std::nullopt;
        }
        PosX = 0;
        // Steps past the old row and starts the new one with this region's height. From PosY 10
        // and MaxHeight 50, a height of 30 leads to PosY 60 and MaxHeight 30.
        PosY += std::exchange(MaxHeight, height);
    }
    const RectInt region{PosX + kOffset, PosY + kOffset, width, height};
    // PosX is now the right edge of this region, and the next one in the row starts kOffset beyond
    // it.
    PosX += width + kOffset;
    return region;
}

Sprite TextureCach::GetNewSprite(int width, int height) {
    // Too big for any atlas, so the picture gets a texture of its own.
    if (std::max(width, height) + kOffset > kTextureSize) {
        return std::make_shared<Texture>(width, height);
    }
    for (RuntimeAtlas& atlas : _texturesList) {
        if (const auto region = atlas.Reserve(width, height)) {
            return {atlas.Texture, *region};
        }
    }
    const auto texture = std::make_shared<Texture>(kTextureSize, kTextureSize);
    // The cursor starts out past the first region, which is placed here without calling Reserve.
    _texturesList.push_back(
        {.Texture = texture, .PosX = width + kOffset, .PosY = kOffset, .MaxHeight = height + kOffset});
    return {texture, {kOffset, kOffset, width, height}};
}

std::shared_ptr<TextureCach::Thumbnail> TextureCach::Find(int patternId, const PatternData& pattern) const {
    const auto entry = _spritesLib.find(patternId);
    if (entry == _spritesLib.end()) {
        return nullptr;
    }
    // A pattern that was cleared may come back in another size, and then its old region is of no use.
    const RectInt region = entry->second->Sprite.GetRegion();
    return region.Width == pattern.Width && region.Height == pattern.Height ? entry->second : nullptr;
}

TextureCach::Fill TextureCach::NewFill(std::shared_ptr<Thumbnail> target, std::shared_ptr<const PatternData> pattern,
                                       const std::shared_ptr<const ProgressData>& progress) {
    // The player paints on while the job runs.
    auto snapshot = progress ? std::make_shared<const ProgressData>(*progress) : nullptr;
    // The number is taken along with the snapshot, so it ranks fills by the age of their data and
    // not by when their jobs end. Without progress the picture is the grey pattern.
    return {std::move(target), ++_fillCount, [pattern = std::move(pattern), snapshot = std::move(snapshot)] {
                return snapshot ? CalcProgress(*pattern, *snapshot) : CalcGreyPixels(*pattern);
            }};
}

// Takes the fill by value, because the coroutine outlives the call that starts it.
Task<> TextureCach::ProcessedTexture(Fill fill) {
    while (TextureComplete() > kMaxThreads) {
        co_await NextFrame();
    }
    const Future<Texels> texels = Jobs::Run(fill.Job);
    // The iterator is held across frames while other coroutines add and erase entries, so the
    // container must keep it valid, as std::list does.
    const auto place = _imageTasks.insert(_imageTasks.end(), texels);
    while (!texels.IsDone()) {
        co_await NextFrame();
    }
    // The place is given back first, because Get throws when the job has failed.
    _imageTasks.erase(place);
    Draw(fill, texels.Get());
}

// Starts its job without waiting for a place among _imageTasks.
Task<> TextureCach::UpdateTextureRoutine(Fill fill) {
    Draw(fill, co_await Jobs::Run(fill.Job));
}

void TextureCach::Draw(const Fill& fill, const Texels& texels) {
    Thumbnail& thumbnail = *fill.Target;
    // If fill 5 is already shown, the late result of fill 4 is discarded.
    if (fill.Number > thumbnail.ShownFill) {
        thumbnail.ShownFill = fill.Number;
        thumbnail.Sprite.GetTexture()->SetPixels(thumbnail.Sprite.GetRegion(), texels);
        thumbnail.Sprite.GetTexture()->Apply();
    }
}

} // namespace PixelArtCore::Common
