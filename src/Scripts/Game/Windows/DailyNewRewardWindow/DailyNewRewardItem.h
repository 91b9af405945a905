#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::DailyNewRewardWindow {

/// One gift box.
class DailyNewRewardItem : public Engine::Component {
public:
    /// With the box's index in the window's row.
    Engine::Event<int> EventOnGiftClick;

    /// The current box opens and shows the reward. Any other stays shut for good.
    void UpdateReward(const Engine::Sprite& icon, Engine::Color color, int amount, bool current);

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override { _button.OnClick().Add(this, &DailyNewRewardItem::OnClick); }
    void OnDisable() override { _button.OnClick().Remove(this, &DailyNewRewardItem::OnClick); }
    void OnClick() { EventOnGiftClick(_id); }

    int _id = 0;
    Engine::Button _button;
    Engine::Object _contentObject;
    Engine::Image _icon;
    Engine::Text _amount;
};

} // namespace Game::Windows::DailyNewRewardWindow
