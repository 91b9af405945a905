/*
 * Fills a cell with its number and price tag, then swaps the cover for the picture if the pattern
 * proves complete.
 */
#include "Scripts/Game/Windows/MysteryWindow/MysteryIconItem.h"

#include "Scripts/Game/Constants/AppConstants.h"

using namespace Engine;

namespace Game::Windows::MysteryWindow {

static const bool kRegistered = RegisterComponent<MysteryIconItem>("MysteryIconItem");

Event<int> MysteryIconItem::EventOnClick;

void MysteryIconItem::Bind(Fields& fields) {
    PaidPatternCell::Bind(fields);
    fields.Get("mysteryObject", _mysteryObject);
    fields.Get("numberText", _numberText);
}

Task<> MysteryIconItem::Load() {
    UpdatePriceTag();
    // Numbers count from 1: the start id shows 1, the next id 2.
    _numberText.SetText(std::to_string(_patternId - Constants::AppConstants::kMysteryStartPatternId + 1));
    // The cover goes up before the wait, so it is there while progress loads.
    _mysteryObject.SetActive(true);

    const bool isComplete = co_await LoadProgress() == Progress::Complete;
    _imgProgress.SetActive(isComplete);
    _mysteryObject.SetActive(!isComplete);
}

} // namespace Game::Windows::MysteryWindow
