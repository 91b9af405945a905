#pragma once

#include "Engine/Component.h"

namespace Game::Components {

/// Prompts the store's in-app review. The store decides whether the player sees anything.
class AppReviewComponent : public Engine::Component {
public:
    void ShowReviewWindow();
};

} // namespace Game::Components
