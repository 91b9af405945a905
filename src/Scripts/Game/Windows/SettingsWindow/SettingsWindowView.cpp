/*
 * Shows the user id and the switches, and passes each press on as an event. No setting is changed
 * here: the listener changes the model and calls UpdateToggles, which brings the switches in line
 * with it.
 */
#include "Scripts/Game/Windows/SettingsWindow/SettingsWindowView.h"

using namespace Engine;

namespace Game::Windows::SettingsWindow {

static const bool kRegistered = RegisterComponent<SettingsWindowView>("SettingsWindowView");

void SettingsWindowView::Bind(Fields& fields) {
    fields.Get("closeButton", _closeButton);
    fields.Get("musicButton", _musicButton);
    fields.Get("soundsButton", _soundsButton);
    fields.Get("vibrationButton", _vibrationButton);
    fields.Get("supportButton", _supportButton);
    fields.Get("termsButton", _termsButton);
    fields.Get("privacyButton", _privacyButton);
    fields.Get("tutorialButton", _tutorialButton);
    fields.Get("userIdText", _userIdText);
}

void SettingsWindowView::SetModel() {
    _userIdText.SetText("User Id: " + _model->UserId);

    _closeButton.OnClick().Add(this, &SettingsWindowView::CloseButtonClick);
    // The toggles' handlers pass on no state. The listener flips the model instead, and the switch
    // is then set from that.
    _musicButton.OnToggled().Add(this, &SettingsWindowView::MusicButtonClick);
    _soundsButton.OnToggled().Add(this, &SettingsWindowView::SoundsButtonClick);
    _vibrationButton.OnToggled().Add(this, &SettingsWindowView::VibrationButtonClick);
    _supportButton.OnClick().Add(this, &SettingsWindowView::SupportButtonClick);
    _termsButton.OnClick().Add(this, &SettingsWindowView::TermsButtonClick);
    _privacyButton.OnClick().Add(this, &SettingsWindowView::PrivacyButtonClick);
    _tutorialButton.OnClick().Add(this, &SettingsWindowView::TutorialClick);

    // This can follow the adding of the handlers only because setting a switch raises no event;
    // otherwise opening the window could flip the settings.
    UpdateToggles();
}

void SettingsWindowView::UpdateToggles() {
    _musicButton.SetOn(_model->Music);
    _soundsButton.SetOn(_model->Sounds);
    _vibrationButton.SetOn(_model->Vibration);
}

} // namespace Game::Windows::SettingsWindow
