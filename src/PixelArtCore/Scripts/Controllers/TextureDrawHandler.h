#pragma once

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "PixelArtCore/Scripts/Data/PatternData.h"

namespace PixelArtCore::Controllers {

/// Builds the texture that tells the field's shader each cell's number. A texel holds the number's place on the
/// sheet of numbers: red is the left edge of its column and green the lower edge of its row.
class TextureDrawHandler : public Engine::Component {
public:
    static constexpr int kNumbersInRow = 6;

    void Init(std::shared_ptr<const Data::PatternData> pattern, std::shared_ptr<Engine::Material> material);

    /// Highlights the cells of this palette index.
    void SetColor(int colorId);

private:
    void OnEnable() override;
    Engine::Task<> Build();

    std::shared_ptr<const Data::PatternData> _patternData;
    std::shared_ptr<Engine::Material> _material;
    bool _requiresUpdate = false;
};

} // namespace PixelArtCore::Controllers
