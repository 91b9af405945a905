/*
 * Adds a date, colours for today and a play button to the lobby's pattern cell. The daily list
 * reuses these cells, so SetDay sets every part that differs between days.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyIconItem.h"

#include "Scripts/Game/Common/PressFeedback.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<DailyIconItem>("DailyIconItem");

void DailyIconItem::Bind(Fields& fields) {
    // The base binds the fields of the pattern cell itself, which this class does not repeat.
    LobbyIconItem::Bind(fields);
    fields.Get("dayText", _dayText);
    fields.Get("dayOfWeekText", _dayOfWeekText);
    fields.Get("backgroundImage", _backgroundImage);
    fields.Get("shadowImage", _shadowImage);
    fields.Get("activeColor", _activeColor);
    fields.Get("defaultColor", _defaultColor);
    fields.Get("shadowColor", _shadowColor);
    fields.Get("playButton", _playButton);
}

void DailyIconItem::SetDay(int dayNumber, const std::string& dayOfWeek, bool isCurrent) const {
    _dayText.SetText(std::to_string(dayNumber));
    _dayOfWeekText.SetText(dayOfWeek);
    _backgroundImage.SetColor(isCurrent ? _activeColor : _defaultColor);
    // Index 1 is today's shadow and index 0 that of other days, so the template must list two
    // colours.
    _shadowImage.SetColor(_shadowColor.at(isCurrent ? 1 : 0));
    // Undoes any scale left on a reused cell.
    _playButton.SetScale(1);
}

void DailyIconItem::OnPointerDown() {
    Common::PressFeedback::Press(_playButton);
}

void DailyIconItem::OnPointerUp() {
    Common::PressFeedback::Release(_playButton);
}

} // namespace Game::Windows::LobbyWingowNew
