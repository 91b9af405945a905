#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows {

/// One player in a ranking: what the tourney's items and the leaderboard's rows have in common.
class RankingItemView : public Engine::Component {
protected:
    void Bind(Engine::Fields& fields) override;

    /// The place counts from 0. The active item is the player's own.
    void ShowEntry(int place, int score, const Engine::Sprite& avatar, const std::string& playerName, bool isActive);

    Engine::Text _placeText;

private:
    Engine::Text _name;
    Engine::Text _completeText;
    Engine::Image _avatar;
    Engine::Image _image;
    Engine::Image _outline;
    Engine::Image _shadow;
    Engine::Color _defaultColorFrame;
    Engine::Color _activeColorFrame;
    Engine::Color _activeColorItem;
};

} // namespace Game::Windows
