/*
 * Turns one gift box into its final look once a box of the row is picked: the picked one shows the
 * reward, the others lose their click.
 */
#include "Scripts/Game/Windows/DailyNewRewardWindow/DailyNewRewardItem.h"

#include "Engine/Format.h"

using namespace Engine;

namespace Game::Windows::DailyNewRewardWindow {

static const bool kRegistered = RegisterComponent<DailyNewRewardItem>("DailyNewRewardItem");

void DailyNewRewardItem::Bind(Fields& fields) {
    // QML keeps the name "id" for itself.
    fields.Get("index", _id);
    fields.Get("button", _button);
    fields.Get("contentObject", _contentObject);
    fields.Get("icon", _icon);
    fields.Get("amount", _amount);
}

void DailyNewRewardItem::UpdateReward(const Sprite& icon, Color color, int amount, bool current) {
    // A box that was not picked has only its button disabled; its content stays untouched.
    if (!current) {
        _button.SetInteractable(false);
        return;
    }
    _button.SetActive(false);
    _contentObject.SetActive(true);
    _icon.SetSprite(icon);
    _icon.SetColor(color);
    // An amount of 75 reads "x75".
    _amount.SetText(Format("x{0}", amount));
}

} // namespace Game::Windows::DailyNewRewardWindow
