/*
 * Fills the carousel with one slide for each entry of the list, giving every slide the entry at
 * its own index, and registers the component by name.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/TopScroll/TopScrollCarouselView.h"

#include "Engine/Widgets/Carousel.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<TopScrollCarouselView>("TopScrollCarouselView");

void TopScrollCarouselView::Setup(const std::vector<TopScrollData>& slides) const {
    GetObject().GetComponent<Carousel>()->SetSlides(
        static_cast<int>(slides.size()),
        [&](const Object& slide, int index) { slide.GetComponent<TopScrollView>()->SetData(slides[index]); });
}

} // namespace Game::Windows::LobbyWingowNew
