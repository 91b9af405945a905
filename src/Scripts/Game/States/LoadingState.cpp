/*
 * Covers the fetching of the server's data with a loading window, then readies sound, vibration,
 * the safe area, the tourney and the room. Entering only schedules the requests; the setting up
 * waits for the exit, when a following state is about to need it. UpdateState picks that state
 * from what the device has stored.
 */
#include "Scripts/Game/States/LoadingState.h"

#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Platform/Vibrator.h"
#include "Scripts/Game/Audio/AudioManager.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Constants/StorageKeys.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/TourneyManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Room/RoomComponent.h"
#include "Varnholt/StorageData/StorageDataManager.h"

using namespace Engine;
using namespace Game::Constants;
using Varnholt::DIContainer::Service;

namespace Game::States {

namespace {

/// A switch starts out on.
bool ReadSwitch(const char* key) {
    // A missing key is written as 1 and so reads as on, while a stored 0 stays off.
    if (!Preferences::Has(key)) {
        Preferences::SetInt(key, 1);
    }
    return Preferences::GetInt(key) == 1;
}

void ApplySwitches(ServiceLocator& locator) {
    const bool isMusicOn = ReadSwitch(AppConstants::kMusicKey);
    const bool areSoundsOn = ReadSwitch(AppConstants::kSoundKey);
    const bool isVibrationOn = ReadSwitch(AppConstants::kVibrationKey);

    Audio::AudioManager& audio = *locator.AudioManager;
    // Audio is initialized before its switches are set, and the lobby music starts only after
    // them, so that a player who turned music off does not hear it begin.
    audio.Init();
    locator.VibrationIsOn = isVibrationOn;
    audio.SetMusicOn(isMusicOn);
    audio.SetSoundsOn(areSoundsOn);
    audio.PlayMusic(Audio::AudioId::Lobby, true);
}

} // namespace

void LoadingState::EnterState(StateMachineManager&) {
    Log::Info("Enter LoadingState");
    _windowManager.OpenWindow(Windows::WindowId::LoadingWindow);
    Service<Managers::ServerRequestManager>().ScheduleGettingData();
}

// The loading window stays until the next one replaces it.
void LoadingState::ExitState(StateMachineManager&) {
    ServiceLocator& locator = *ServiceLocator::Instance();
    ApplySwitches(locator);
    Platform::Vibrator::Current().Initialize();
    Service<Common::ContentRoot>().UpdateSafeArea();
    Service<Managers::TourneyManager>().Init();
    locator.RoomComponent->Init(true);
}

void LoadingState::UpdateState(StateMachineManager& owner) {
    // Only the presence of the key counts, not its value. TutorialState writes it on exit, so a
    // first run goes to the tutorial.
    const bool knowsTheGame = _storageDataManager.Has(StorageKeys::kTutorialCompleted);
    owner.ChangeState(knowsTheGame ? GiftOrLobby() : StateType::TutorialState);
}

} // namespace Game::States
