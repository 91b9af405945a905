#pragma once

#include "Engine/Component.h"
#include "Engine/Sprite.h"
#include "PixelArtCore/Scripts/Data/PatternData.h"
#include "PixelArtCore/Scripts/Data/PatternMeta.h"
#include "PixelArtCore/Scripts/Data/ProgressData.h"

#include <list>
#include <unordered_map>

namespace PixelArtCore::Common {

/// The thumbnails of the patterns' progress, one texel a cell, packed into shared atlases and filled by workers.
class TextureCach : public Engine::Component {
public:
    /// The same sprite for every call with that pattern; it is transparent until its fill arrives. Without progress
    /// it shows the pattern in light grey.
    Engine::Sprite GetProgress(const std::shared_ptr<const Data::PatternMeta>& meta,
                               const std::shared_ptr<const Data::PatternData>& pattern,
                               const std::shared_ptr<const Data::ProgressData>& progress);

    /// Redraws the pattern's thumbnail, if it has one.
    void UpdateProgressTexture(int patternId, const std::shared_ptr<const Data::PatternData>& pattern,
                               const std::shared_ptr<const Data::ProgressData>& progress);

    /// The same without a worker: the thumbnail is up to date on return, whatever fills are still under way.
    void UpdateProgressTextureNow(int patternId, const std::shared_ptr<const Data::PatternData>& pattern,
                                  const std::shared_ptr<const Data::ProgressData>& progress);

    /// How many first fills are under way.
    int TextureComplete() const { return static_cast<int>(_imageTasks.size()); }

    /// The painted cells in their colours and the rest transparent, in cell order.
    static std::vector<Engine::Color32> CalcProgress(const Data::PatternData& pattern,
                                                     const Data::ProgressData& progress);
    static std::vector<Engine::Color32> CalcGreyPixels(const Data::PatternData& pattern);

private:
    static constexpr int kTextureSize = 512;
    static constexpr int kOffset = 2;
    /// A first fill waits while more than this many are under way.
    static constexpr int kMaxThreads = 3;

    /// A texture that is filled shelf by shelf, from the bottom.
    struct RuntimeAtlas {
        std::optional<Engine::RectInt> Reserve(int width, int height);

        std::shared_ptr<Engine::Texture> Texture;
        int PosX = 0;
        int PosY = 0;
        int MaxHeight = 0;
    };

    struct Thumbnail {
        Engine::Sprite Sprite;
        /// The number of the newest fill drawn. An older one that arrives later is dropped.
        int ShownFill = 0;
    };

    using Texels = std::vector<Engine::Color32>;

    struct Fill {
        std::shared_ptr<Thumbnail> Target;
        int Number = 0;
        std::function<Texels()> Job;
    };

    void OnDisable() override { _imageTasks.clear(); }

    Engine::Sprite GetNewSprite(int width, int height);
    std::shared_ptr<Thumbnail> Find(int patternId, const Data::PatternData& pattern) const;
    Fill NewFill(std::shared_ptr<Thumbnail> target, std::shared_ptr<const Data::PatternData> pattern,
                 const std::shared_ptr<const Data::ProgressData>& progress);

    Engine::Task<> ProcessedTexture(Fill fill);
    static Engine::Task<> UpdateTextureRoutine(Fill fill);
    static void Draw(const Fill& fill, const Texels& texels);

    std::vector<RuntimeAtlas> _texturesList;
    std::unordered_map<int, std::shared_ptr<Thumbnail>> _spritesLib;
    std::list<Engine::Future<Texels>> _imageTasks;
    int _fillCount = 0;
};

} // namespace PixelArtCore::Common
