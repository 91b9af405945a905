/*
 * Declares the level-up panel's model and view. The controller fills the model, the view draws it,
 * and OnOkClick carries the tap back to the controller.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpRewardView.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::LevelUpPanel {

struct LevelUpPanelModel : Varnholt::MVC::Model {
    int Level = 0;
    std::vector<ServerSettings::Reward> Rewards;
};

class LevelUpPanelView : public Varnholt::MVC::ModuleView<LevelUpPanelModel> {
public:
    Engine::Event<> OnOkClick;

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;

    RewardCells _levelUpRewardViews;
    // Indexed by reward type, not by cell, so it needs an icon for every type that can be granted.
    std::vector<Engine::Sprite> _levelUpRewardIcons;
    Engine::Button _okButton;
    Engine::Text _levelText;
};

} // namespace Game::Windows::LevelUpPanel
