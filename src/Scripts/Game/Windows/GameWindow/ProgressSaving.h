#pragma once

#include "Engine/Future.h"
#include "PixelArtCore/Scripts/Data/GameData.h"

namespace Game::Windows::GameWindow {

/// Stamps the progress record and writes it as it is now. The write lands even when the game is quitting.
Engine::Future<> WriteProgress(const Data::GameData& game);

/// Writes the record, then refreshes the thumbnail and the store of patterns. After a failed write it throws instead.
Engine::Task<> SaveProgress(std::shared_ptr<const Data::GameData> game);

} // namespace Game::Windows::GameWindow
