#pragma once

#include "Scripts/Game/Windows/LobbyNewWindow/TopScroll/TopScrollView.h"

namespace Game::Windows::LobbyWingowNew {

/// Sits on a Carousel whose slides are TopScrollViews.
class TopScrollCarouselView : public Engine::Component {
public:
    void Setup(const std::vector<TopScrollData>& slides) const;
};

} // namespace Game::Windows::LobbyWingowNew
