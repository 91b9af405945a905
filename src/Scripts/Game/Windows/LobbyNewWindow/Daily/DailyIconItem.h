#pragma once

#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyIconItem.h"

namespace Game::Windows::LobbyWingowNew {

/// A pattern's cell together with the day that it belongs to.
class DailyIconItem : public LobbyIconItem {
public:
    void SetDay(int dayNumber, const std::string& dayOfWeek, bool isCurrent) const;

private:
    void Bind(Engine::Fields& fields) override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    Engine::Text _dayText;
    Engine::Text _dayOfWeekText;
    Engine::Image _backgroundImage;
    Engine::Image _shadowImage;
    Engine::Color _activeColor;
    Engine::Color _defaultColor;
    /// For other days, and for today.
    std::vector<Engine::Color> _shadowColor;
    Engine::Object _playButton;
};

} // namespace Game::Windows::LobbyWingowNew
