#pragma once

#include "Engine/Texture.h"
#include "PixelArtCore/Scripts/Data/PatternData.h"
#include "PixelArtCore/Scripts/Data/PatternMeta.h"
#include "PixelArtCore/Scripts/Data/ProgressData.h"
#include "Varnholt/DataHolder/BaseData.h"

#include <memory>

namespace Game::Windows::GameWindow::Data {

/// A pattern with its progress: all that a game needs. It lives here because the colouring engine plays it.
struct GameData : Varnholt::DataHolder::BaseData {
    /// Empty until the screen that starts a game puts the picture in.
    std::shared_ptr<Engine::Texture> TargetTexture;
    std::shared_ptr<PixelArtCore::Data::PatternMeta> TargetMeta;
    std::shared_ptr<PixelArtCore::Data::PatternData> TargetData;
    std::shared_ptr<PixelArtCore::Data::ProgressData> TargetProgressData;
};

} // namespace Game::Windows::GameWindow::Data
