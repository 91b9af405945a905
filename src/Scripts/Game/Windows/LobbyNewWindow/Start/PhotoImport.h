#pragma once

#include "Engine/Task.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/QuantizeHelper.h"
#include "PixelArtCore/Scripts/Data/GameData.h"

namespace Game::Windows::LobbyWingowNew {

/// Behind the pending panel, lets the player pick a photo and stores a new pattern made from it. Gives null when the
/// player cancels, and throws when the photo cannot be read or stored.
Engine::Task<std::shared_ptr<GameWindow::Data::GameData>>
ImportPhoto(ImageQuantization::Common::QuantizeHelper* helper);

} // namespace Game::Windows::LobbyWingowNew
