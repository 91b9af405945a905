/*
 * Draws reward cells, one by one through SetData or as a whole row through ShowRewards, which fits
 * a list of rewards to a fixed set of cells.
 */
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpRewardView.h"

#include "Engine/Format.h"

using namespace Engine;

namespace Game::Windows::LevelUpPanel {

static const bool kRegistered = RegisterComponent<LevelUpRewardView>("LevelUpRewardView");

void LevelUpRewardView::Bind(Fields& fields) {
    fields.Get("icon", _icon);
    fields.Get("amountText", _amountText);
}

void LevelUpRewardView::SetData(const Sprite& icon, int amount, bool withPrefiks) {
    _icon.SetSprite(icon);
    _amountText.SetText(Format(withPrefiks ? "x{0}" : "{0}", amount));
}

void ShowRewards(const RewardCells& cells, const std::vector<Sprite>& icons,
                 const std::vector<ServerSettings::Reward>& rewards, bool withPrefiks) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With three cells and two rewards, cells 0 and 1 are filled and cell 2 is hidden.
        const bool isUsed = i < rewards.size();
        cells[i]->GetObject().SetActive(isUsed);
        if (isUsed) {
            // A reward type without an icon makes at() throw.
            cells[i]->SetData(icons.at(static_cast<std::size_t>(rewards[i].Type)), rewards[i].Amount, withPrefiks);
        }
    }
}

} // namespace Game::Windows::LevelUpPanel
