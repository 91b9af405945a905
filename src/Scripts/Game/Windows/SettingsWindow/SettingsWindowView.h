/*
 * Separates the look of the settings from their meaning. The model is filled from outside, the
 * widgets' presses leave as public events, and the view never writes to the model. After any
 * change to a switch in the model, UpdateToggles has to be called, or the window goes on showing
 * the old state.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::SettingsWindow {

struct SettingsWindowModel : Varnholt::MVC::Model {
    bool Music = false;
    bool Sounds = false;
    bool Vibration = false;
    std::string UserId;
};

class SettingsWindowView : public Varnholt::MVC::ModuleView<SettingsWindowModel> {
public:
    // The events carry no arguments, so a listener works out a switch's new state from the model.
    Engine::Event<> EventOnClose;
    Engine::Event<> EventMusic;
    Engine::Event<> EventSounds;
    Engine::Event<> EventVibration;
    Engine::Event<> EventSupport;
    Engine::Event<> EventPrivacy;
    Engine::Event<> EventTerms;
    Engine::Event<> EventTutoriallick;

    /// Shows the model on the switches, and raises no event.
    void UpdateToggles();

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;

    // These handlers pass a widget's press on to the public event, so listeners need no access to
    // the private widgets.
    void CloseButtonClick() { EventOnClose(); }
    void MusicButtonClick() { EventMusic(); }
    void SoundsButtonClick() { EventSounds(); }
    void VibrationButtonClick() { EventVibration(); }
    void SupportButtonClick() { EventSupport(); }
    void TermsButtonClick() { EventTerms(); }
    void PrivacyButtonClick() { EventPrivacy(); }
    void TutorialClick() { EventTutoriallick(); }

    Engine::Button _closeButton;
    Engine::Toggle _musicButton;
    Engine::Toggle _soundsButton;
    Engine::Toggle _vibrationButton;
    Engine::Button _supportButton;
    Engine::Button _termsButton;
    Engine::Button _privacyButton;
    Engine::Button _tutorialButton;
    Engine::Text _userIdText;
};

} // namespace Game::Windows::SettingsWindow
