#pragma once

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "PixelArtCore/Scripts/Data/PatternData.h"
#include "PixelArtCore/Scripts/Data/PixelData.h"
#include "PixelArtCore/Scripts/Data/ProgressData.h"

namespace PixelArtCore::Controllers {

/// Keeps the texture that holds the colour painted into each cell.
class TextureProgressDrawHandler : public Engine::Component {
public:
    void Init(std::shared_ptr<const Data::PatternData> pattern, std::shared_ptr<Engine::Material> material);

    /// Rebuilds the whole texture, on a worker.
    void UpdateProgress(std::shared_ptr<const Data::ProgressData> progress);
    /// Writes the cells of one painted batch.
    void DrawPixels(std::span<const Data::PixelData> changes);
    void SetStyleTexture(std::shared_ptr<Engine::Texture> texture);

    const std::shared_ptr<Engine::Texture>& CurrentTexture() const { return _currentTexture; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Task<> Build();

    std::shared_ptr<const Data::PatternData> _patternData;
    std::shared_ptr<const Data::ProgressData> _progress;
    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::Texture> _currentTexture;
    bool _requiresUpdate = false;
    /// Set while a worker builds from its copy of the progress: the changes which that copy lacks.
    std::optional<std::vector<Data::PixelData>> _lateChanges;
};

} // namespace PixelArtCore::Controllers
