/*
 * Loads a lobby cell in two steps, the picture and then the player's progress, and dresses the
 * cell to suit. The preview stays hidden until the progress is known, so an unstarted pattern and
 * a begun one never swap tints in view.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyIconItem.h"

#include "Scripts/Game/Constants/AppConstants.h"

using namespace Engine;
using namespace Game::Constants::AppConstants;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<LobbyIconItem>("LobbyIconItem");

Event<int> LobbyIconItem::EventOnClick;
Event<int> LobbyIconItem::EventOnClearClick;

void LobbyIconItem::Bind(Fields& fields) {
    PatternCell::Bind(fields);
    fields.GetOptional("normalColor", _normalColor);
    fields.GetOptional("inProgressColor", _inProgressColor);
    fields.GetOptional("onClearClickButton", _onClearClickButton);
    fields.GetOptional("mystery", _mystery);
}

void LobbyIconItem::Init() {
    PatternCell::Init();
    // The button is optional in the template, so it is connected only where it exists.
    if (_onClearClickButton) {
        _onClearClickButton.OnClick().Add(this, &LobbyIconItem::OnClearClick);
    }
}

Task<> LobbyIconItem::Load() {
    _mystery.SetActive(_patternId >= kMysteryStartPatternId && _patternId <= kMysteryEndPatternId);
    // A recycled cell may still show the button from its former pattern.
    _onClearClickButton.SetActive(false);

    co_await LoadPicture();
    const Progress progress = co_await LoadProgress();

    // Unreadable records can be cleared too, or the pattern would be lost for good.
    _onClearClickButton.SetActive(progress != Progress::NotStarted);
    _preview.SetColor(progress == Progress::NotStarted ? _normalColor : _inProgressColor);
    // A complete pattern is shown by its painted image alone.
    _preview.SetActive(progress != Progress::Complete);
    if (progress == Progress::Complete) {
        _mystery.SetActive(false);
        _loadingText.SetActive(false);
    }
}

} // namespace Game::Windows::LobbyWingowNew
