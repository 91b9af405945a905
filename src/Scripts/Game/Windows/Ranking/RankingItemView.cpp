/*
 * Draws one ranking entry: place, name, score and avatar, with colours that set the player's own
 * row apart. Those colours are bound fields, while the plain item colour is fixed in the code.
 */
#include "Scripts/Game/Windows/Ranking/RankingItemView.h"

#include "Engine/Format.h"
#include "Scripts/Localization/ScriptLocalization.h"

using namespace Engine;

namespace Game::Windows {

void RankingItemView::Bind(Fields& fields) {
    fields.Get("placeText", _placeText);
    fields.Get("name", _name);
    fields.Get("completeText", _completeText);
    fields.Get("avatar", _avatar);
    fields.Get("image", _image);
    fields.Get("outline", _outline);
    fields.Get("shadow", _shadow);
    fields.Get("defaultColorFrame", _defaultColorFrame);
    fields.Get("activeColorFrame", _activeColorFrame);
    fields.Get("activeColorItem", _activeColorItem);
}

void RankingItemView::ShowEntry(int place, int score, const Sprite& avatar, const std::string& playerName,
                                bool isActive) {
    // Every colour is set for both kinds of row, so a row drawn again for another player loses the
    // active look.
    const Color frame = isActive ? _activeColorFrame : _defaultColorFrame;
    _image.SetColor(isActive ? _activeColorItem : Color{1, 1, 1, 1});
    _outline.SetColor(frame);
    _shadow.SetColor(frame);

    // Place 0 shows as "1". Widening to 64 bits before the addition keeps the largest int from
    // overflowing.
    _placeText.SetText(std::to_string(std::int64_t{place} + 1));
    _avatar.SetSprite(avatar);
    _name.SetText(playerName);
    _completeText.SetText(Format(ScriptLocalization::embroidered(), score));
}

} // namespace Game::Windows
