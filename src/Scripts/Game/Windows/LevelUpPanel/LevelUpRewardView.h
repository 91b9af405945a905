#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"

namespace Game::Windows::LevelUpPanel {

/// One reward with its amount. Templates get a row of them from RewardRow.qml.
class LevelUpRewardView : public Engine::Component {
public:
    /// With the prefix the amount reads "x3", without it "3".
    void SetData(const Engine::Sprite& icon, int amount, bool withPrefiks);

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Image _icon;
    Engine::Text _amountText;
};

using RewardCells = std::vector<Engine::Ref<LevelUpRewardView>>;

/// Shows one cell for each reward and hides the others. Rewards beyond the cells are left out.
/// The icons are indexed by RewardType.
void ShowRewards(const RewardCells& cells, const std::vector<Engine::Sprite>& icons,
                 const std::vector<ServerSettings::Reward>& rewards, bool withPrefiks);

} // namespace Game::Windows::LevelUpPanel
