#include "Scripts/Game/Components/ButtonClickSound.h"

#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Audio/AudioManager.h"
#include "Scripts/Game/ServiceLocator.h"

using namespace Engine;

namespace Game::Components {

static const bool kRegistered = RegisterComponent<ButtonClickSound>("ButtonClickSound");

void ButtonClickSound::Play() {
    if (const auto locator = ServiceLocator::Instance(); locator && locator->AudioManager) {
        locator->AudioManager->PlaySound(Audio::AudioId::ButtonClick);
    }
}

// Connected for good, so that a button which an earlier handler of the same click hides still sounds.
void ButtonClickSound::Awake() {
    Button(GetObject()).OnClick().Add(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnClick() {
    if (IsEnabled()) {
        Play();
    }
}

} // namespace Game::Components
