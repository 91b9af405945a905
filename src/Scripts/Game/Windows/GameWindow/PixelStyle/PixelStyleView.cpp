/*
 * Lets the player choose a cell style and keeps the choice in the progress record given to Init. A
 * tap goes from the item to OnClick, which stores the id, redraws the items, tells the listeners
 * and then reports to analytics.
 */
#include "Scripts/Game/Windows/GameWindow/PixelStyle/PixelStyleView.h"

#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Varnholt/DIContainer/Services.h"

using namespace Engine;
using PixelArtCore::Data::ProgressData;
using Varnholt::DIContainer::Service;

namespace Game::Windows::GameWindow {

static const bool kRegistered = RegisterComponent<PixelStyleView>("PixelStyleView");

std::string PixelStyleView::GetStyleName(int id) {
    static constexpr std::array<const char*, ProgressData::kStyleCount> kNames{
        "cross_stitch", "block", "disk", "chocolate", "tile", "pop_it", "pyramid", "heart", "knitting"};
    return id >= 0 && id < std::ssize(kNames) ? kNames[id] : "";
}

// Must run before ActiveStyle or OnClick, which use the record without a null check. The record is
// set before the items are connected.
void PixelStyleView::Init(std::shared_ptr<ProgressData> progress) {
    _progressData = std::move(progress);
    _closeButton.OnClick().Add(this, &PixelStyleView::OnClose);
    for (const auto& item : _pixelViews) {
        item->Subscribe();
        item->EventOnClick.Add(this, &PixelStyleView::OnClick);
    }
}

const std::shared_ptr<Texture>& PixelStyleView::ActiveStyle() const {
    return _styles.at(_progressData->ActiveStyleId).GetTexture();
}

void PixelStyleView::UpdateItems() {
    for (const auto& item : _pixelViews) {
        // The panel can be enabled before Init, when there is no record yet; then no item is
        // marked as active.
        item->SetState(_progressData && item->Id == _progressData->ActiveStyleId, true);
    }
}

void PixelStyleView::OnClick(int id, bool /*owned*/) {
    // Stored before the event is raised, so that a listener calling ActiveStyle gets the new
    // texture.
    _progressData->ActiveStyleId = id;
    UpdateItems();
    OnStyleChanged();
    Service<Managers::AnalyticsManager>().SetEvent("change_style_" + GetStyleName(id));
}

void PixelStyleView::Bind(Fields& fields) {
    fields.Get("styles", _styles);
    fields.Get("pixelViews", _pixelViews);
    fields.Get("closeButton", _closeButton);
}

void PixelStyleView::OnDestroy() {
    _closeButton.OnClick().RemoveAll(this);
    for (const auto& item : _pixelViews) {
        item->UnSubscribe();
        item->EventOnClick.RemoveAll(this);
    }
}

} // namespace Game::Windows::GameWindow
