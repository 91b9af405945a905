/*
 * Shows the level reached and its rewards. SetModel reads the model, so the controller fills that
 * before handing it over.
 */
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpPanelView.h"

using namespace Engine;

namespace Game::Windows::LevelUpPanel {

static const bool kRegistered = RegisterComponent<LevelUpPanelView>("LevelUpPanelView");

void LevelUpPanelView::Bind(Fields& fields) {
    fields.Get("levelUpRewardViews", _levelUpRewardViews);
    fields.Get("levelUpRewardIcons", _levelUpRewardIcons);
    fields.Get("okButton", _okButton);
    fields.Get("levelText", _levelText);
}

void LevelUpPanelView::SetModel() {
    // The lambda raises the event at the time of the tap, so listeners added after this line are
    // reached too.
    _okButton.OnClick().Add(this, [this] { OnOkClick(); });
    _levelText.SetText(std::to_string(_model->Level));
    ShowRewards(_levelUpRewardViews, _levelUpRewardIcons, _model->Rewards, true);
}

} // namespace Game::Windows::LevelUpPanel
