#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/RecyclingList.h"
#include "Engine/Widgets/Slider.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpRewardView.h"

namespace Game::ServerSettings {
struct PlayerProfile;
}

namespace Game::Windows::LobbyWingowNew {

/// The panel in the lobby where players see their standing and choose a name and an avatar. OK sends the changes.
class ProfileView : public Engine::Component {
public:
    /// With true when the panel is shown, and with false when OK closes it.
    static Engine::Event<bool> EventProfileStateChanged;

    /// The pictures are indexed by avatar id.
    void Init(std::vector<Engine::Sprite> avatars);

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override;

    void ShowStanding() const;
    void ShowAvatars();
    Engine::Object OnGetItemByIndex(Engine::RecyclingList& list, int index);
    void OnAvatarItemClick(int avatarId);

    void OnOkClick();
    void SendName(const std::string& name) const;
    void SendAvatar() const;

    Engine::Image _avatarImage;
    Engine::Ref<Engine::RecyclingList> _avatarList;
    Engine::InputField _inputField;
    Engine::Text _levelText;
    Engine::Text _xpText;
    Engine::Text _userIdText;
    Engine::Text _patternsCompleteValueText;
    Engine::Slider _levelProgressBar;
    Engine::Button _okButton;
    Engine::Image _hudAvatarIcon;
    LevelUpPanel::RewardCells _levelUpRewardViews;
    std::vector<Engine::Sprite> _levelUpRewardIcons;

    std::vector<Engine::Sprite> _avatars;
    std::shared_ptr<ServerSettings::PlayerProfile> _playerProfile;
    std::shared_ptr<ServerSettings::LevelUpRewardsDictionary> _levelUpRewards;

    // As they were when the panel was shown.
    std::string _name;
    int _avatarId = 0;
};

} // namespace Game::Windows::LobbyWingowNew
