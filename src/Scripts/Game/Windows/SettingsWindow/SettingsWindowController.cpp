/*
 * Connects the settings view to the stored preferences and to the parts that act on them. Each
 * opening reads the switches into a new model, and the table in Handlers ties every view event to
 * its method. A press on a switch goes through Flip, which changes the model, stores it and
 * redraws; the new state then goes to the audio manager or the service locator. The remaining
 * handlers open a page or a panel, write to support, or close the window.
 */
#include "Engine/Preferences.h"
#include "Platform/Browser.h"
#include "Scripts/Game/Audio/AudioManager.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/SettingsWindow/SettingsWindowView.h"
#include "Scripts/Game/Windows/TutorialPanel/TutorialPanelData.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"
#include "Varnholt/Support/SupportManager.h"

using namespace Engine;
using namespace Game::Constants;
using namespace Varnholt::MVC;
using Game::Audio::AudioId;
using Varnholt::DataHolder::DataHolderManager;
using Varnholt::DIContainer::Service;

namespace Game::Windows::SettingsWindow {

class SettingsWindowController : public WindowModuleController<SettingsWindowView, WindowId> {
public:
    SettingsWindowController() : WindowModuleController(WindowId::SettingsWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        // The model is filled before the view gets it, because the view draws the user id and the
        // switches as it takes the model over.
        SetModel();
        Target->Model(_model);
        // The handler is captured by copy, since the table is a temporary that is gone after the
        // loop.
        for (const auto& [event, handler] : Handlers()) {
            event->Add(this, [this, handler] {
                // The click comes first, so switching the sounds off is heard and switching them on is not.
                _audioManager->PlaySound(AudioId::ButtonClick);
                (this->*handler)();
            });
        }
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        // Building the table again gives the same events, so a row added to Handlers is both tied
        // and released. Target must still be set at this point, as the table takes the addresses
        // of its events.
        for (const auto& [event, handler] : Handlers()) {
            event->RemoveAll(this);
        }
    }

private:
    using Handler = void (SettingsWindowController::*)();

    // The pointers lead into the current Target, so the table is built when needed and should not
    // be kept beyond that view.
    std::vector<std::pair<Event<>*, Handler>> Handlers() const {
        return {{&Target->EventOnClose, &SettingsWindowController::CloseClick},
                {&Target->EventMusic, &SettingsWindowController::MusicClick},
                {&Target->EventSounds, &SettingsWindowController::SoundsClick},
                {&Target->EventVibration, &SettingsWindowController::VibrationClick},
                {&Target->EventTerms, &SettingsWindowController::OnTermsClick},
                {&Target->EventPrivacy, &SettingsWindowController::OnPrivacyClick},
                {&Target->EventSupport, &SettingsWindowController::OnSupportClick},
                {&Target->EventTutoriallick, &SettingsWindowController::TutorialClick}};
    }

    void SetModel() {
        _model = std::make_shared<SettingsWindowModel>();
        // Only a stored 1 counts as on; any other number reads as off.
        _model->Music = Preferences::GetInt(AppConstants::kMusicKey) == 1;
        _model->Sounds = Preferences::GetInt(AppConstants::kSoundKey) == 1;
        _model->Vibration = Preferences::GetInt(AppConstants::kVibrationKey) == 1;
        _model->UserId = _dataHolderManager.GetData<ServerSettings::PlayerProfile>()->UserAccountInfo.PlayerId;
    }

    /// Flips, stores and shows one switch of the model, and gives its new state.
    bool Flip(bool& isOn, const char* key) {
        // The reference leads into the model, so the change has to come before UpdateToggles,
        // which draws from there. Music that was on becomes false, is stored as 0, shows as off,
        // and false is returned.
        isOn = !isOn;
        Preferences::SetInt(key, isOn ? 1 : 0);
        Target->UpdateToggles();
        return isOn;
    }

    void MusicClick() {
        // Flip has already changed the model when the next line tests it, so the branch follows
        // the new state: switched on, the lobby track starts in a loop.
        _audioManager->SetMusicOn(Flip(_model->Music, AppConstants::kMusicKey));
        if (_model->Music) {
            _audioManager->PlayMusic(AudioId::Lobby, /*hasLoop=*/true);
        } else {
            _audioManager->StopMusic();
        }
    }

    // Unlike the music, the sounds have no track to start or stop, so passing on the new state is
    // enough.
    void SoundsClick() { _audioManager->SetSoundsOn(Flip(_model->Sounds, AppConstants::kSoundKey)); }

    void VibrationClick() {
        // No manager is told about vibration; the flag on the locator takes the new state.
        ServiceLocator::Instance()->VibrationIsOn = Flip(_model->Vibration, AppConstants::kVibrationKey);
    }

    void OnTermsClick() { Platform::Browser::Current().OpenPage(AppConstants::kTermsLink); }
    void OnPrivacyClick() { Platform::Browser::Current().OpenPage(AppConstants::kPrivacyLink); }

    void OnSupportClick() {
        Service<Varnholt::Support::SupportManager>().SendMessageToSupport(ServiceLocator::Instance()->UserId);
    }

    void TutorialClick() {
        // The tutorial is opened with its close button asked for, and the settings window is not
        // closed for it.
        _windowManager.OpenPanel(WindowId::TutorialPanel,
                                 std::make_shared<TutorialPanel::TutorialPanelData>(/*showCloseButton=*/true));
    }

    void CloseClick() { _windowManager.CloseWindowById(Id); }

    Managers::WindowManager& _windowManager = Service<Managers::WindowManager>();
    DataHolderManager& _dataHolderManager = Service<DataHolderManager>();
    Ref<Audio::AudioManager> _audioManager = ServiceLocator::Instance()->AudioManager;
    // Replaced at each opening. Flip writes to it, and the view reads it in UpdateToggles.
    std::shared_ptr<SettingsWindowModel> _model;
};

static const bool kRegistered = RegisterController<SettingsWindowController>();

} // namespace Game::Windows::SettingsWindow
