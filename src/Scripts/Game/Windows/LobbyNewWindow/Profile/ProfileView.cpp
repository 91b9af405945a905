/*
 * Shows the player's standing and edits the name and avatar in the PlayerProfile record. Each time
 * the panel is enabled it notes the current name and avatar id, and OnOkClick sends only what
 * differs from them. A tapped avatar goes into the record at once, while a typed name stays in the
 * input field until OK. Init must run before the panel is first enabled, because OnEnable reads
 * the records it fetches.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Profile/ProfileView.h"

#include "Backend/Client/Client.h"
#include "Engine/Format.h"
#include "Platform/ProfanityFilter.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Profile/ProfileAvatarItem.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

using namespace Engine;
using namespace Game::Constants::AnalyticsConstants;
using Game::Managers::AnalyticsManager;
using Varnholt::DIContainer::Service;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<ProfileView>("ProfileView");

Event<bool> ProfileView::EventProfileStateChanged;

void ProfileView::Bind(Fields& fields) {
    fields.Get("avatarImage", _avatarImage);
    fields.Get("avatarList", _avatarList);
    fields.Get("inputField", _inputField);
    fields.Get("levelText", _levelText);
    fields.Get("xpText", _xpText);
    fields.Get("userIdText", _userIdText);
    fields.Get("patternsCompleteValueText", _patternsCompleteValueText);
    fields.Get("levelProgressBar", _levelProgressBar);
    fields.Get("okButton", _okButton);
    fields.Get("hudAvatarIcon", _hudAvatarIcon);
    fields.Get("levelUpRewardViews", _levelUpRewardViews);
    fields.Get("levelUpRewardIcons", _levelUpRewardIcons);
}

void ProfileView::Init(std::vector<Sprite> avatars) {
    _userIdText.SetText("User Id: " + ServiceLocator::Instance()->UserId);
    auto& records = Service<Varnholt::DataHolder::DataHolderManager>();
    _playerProfile = records.GetData<ServerSettings::PlayerProfile>();
    _levelUpRewards = records.GetData<ServerSettings::LevelUpRewardsDictionary>();
    _avatars = std::move(avatars);
    _okButton.OnClick().Add(this, &ProfileView::OnOkClick);
}

void ProfileView::OnEnable() {
    EventProfileStateChanged(true);
    Service<AnalyticsManager>().SetEvent(kOnProfileClickEvent);
    _name = _playerProfile->PlayerName;
    _avatarId = _playerProfile->AvatarId;

    _inputField.SetText(_name);
    ShowStanding();
    ShowAvatars();
}

void ProfileView::ShowStanding() const {
    const ServerSettings::PlayerProfile& profile = *_playerProfile;
    _levelProgressBar.SetValue(profile.GetLevelProgress());
    _levelText.SetText(std::to_string(profile.CurrentLevel));
    _patternsCompleteValueText.SetText(std::to_string(profile.PatternsCompleted));
    _xpText.SetText(Format("{0}/{1} XP", profile.CurrentExperience, profile.ExperienceForNextLevel));
    // The rewards shown are those of the level to come: a player at level 4 sees what level 5
    // brings.
    LevelUpPanel::ShowRewards(_levelUpRewardViews, _levelUpRewardIcons,
                              _levelUpRewards->RewardsFor(profile.CurrentLevel + 1), true);
}

void ProfileView::ShowAvatars() {
    // The id must have a picture: with 12 pictures, 0 to 11 are valid, and at() throws for
    // anything else.
    _avatarImage.SetSprite(_avatars.at(_avatarId));
    // The lobby is built after every game and the profile seldom opened, so the cells wait until they are needed.
    _avatarList->Init(static_cast<int>(_avatars.size()), std::bind_front(&ProfileView::OnGetItemByIndex, this));
    // The list needs its item count from Init before it can move to the chosen avatar.
    _avatarList->MoveTo(_avatarId);
}

Object ProfileView::OnGetItemByIndex(RecyclingList& list, int index) {
    // An index beyond either end, such as -1 or 12 with 12 pictures, gets an empty object and
    // takes no cell.
    if (index < 0 || index >= std::ssize(_avatars)) {
        return {};
    }
    const RecycledCell object = list.TakeCell("AvatarItem");
    ProfileAvatarItem& cell = *object.GetComponent<ProfileAvatarItem>();
    if (object.IsNew) {
        cell.Init();
        // Connected for new cells only. Adding the handler again on reuse would run it twice for
        // one tap.
        cell.OnClick.Add(this, &ProfileView::OnAvatarItemClick);
    }
    // Compared with the record and not with _avatarId, so the frame follows a tap before OK is
    // pressed.
    cell.UpdateData(index, _avatars[index], index == _playerProfile->AvatarId);
    return object;
}

void ProfileView::OnAvatarItemClick(int avatarId) {
    // The record must change before the refresh, which reads it to move the frame and to make the
    // former avatar tappable again. _avatarId keeps the old value for the comparison in OnOkClick.
    _playerProfile->AvatarId = avatarId;
    _avatarImage.SetSprite(_avatars.at(avatarId));
    _avatarList->RefreshShownCells();
}

void ProfileView::OnOkClick() {
    const std::string name = _inputField.GetText();
    // An empty name counts as no change: nothing is sent, the old name stays, and the panel still
    // closes.
    if (name != _name && !name.empty()) {
        if (Platform::ProfanityFilter::ObjectsTo(name)) {
            NotificationPanel::ShowToast(ScriptLocalization::invalid_name());
            // The panel stays open and the avatar is not sent yet. Its change is still in the
            // record and is found at the next OK.
            return;
        }
        SendName(name);
    }
    // Going from avatar 3 to 5 and back to 3 sends nothing.
    if (_avatarId != _playerProfile->AvatarId) {
        SendAvatar();
    }
    EventProfileStateChanged(false);
    GetObject().SetActive(false);
}

void ProfileView::SendName(const std::string& name) const {
    Service<AnalyticsManager>().SetEvent(kOnChangeNameEvent);
    // With the record updated here, the panel shows the new name when it is next opened.
    _playerProfile->PlayerName = name;
    Backend::Client::Current().UpdateDisplayName({name});
}

void ProfileView::SendAvatar() const {
    Service<AnalyticsManager>().SetEvent(kOnChangeAvatarEvent);
    // The lobby's icon changes only now. _avatarImage already holds the picture, set by
    // OnAvatarItemClick.
    _hudAvatarIcon.SetSprite(_avatarImage.GetSprite());
    Backend::Client::Current().UpdateAvatar({std::to_string(_playerProfile->AvatarId)});
}

} // namespace Game::Windows::LobbyWingowNew
