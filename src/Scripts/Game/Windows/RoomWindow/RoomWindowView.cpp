/*
 * Draws the slider and the button's label from one progress value, so the two agree. Clicks are
 * only passed on as events; what a click on the main button does is decided by the controller, not
 * by the label shown here.
 */
#include "Scripts/Game/Windows/RoomWindow/RoomWindowView.h"

#include "Scripts/Localization/ScriptLocalization.h"

using namespace Engine;

namespace Game::Windows::RoomWindow {

static const bool kRegistered = RegisterComponent<RoomWindowView>("RoomWindowView");

void RoomWindowView::Bind(Fields& fields) {
    fields.Get("bg", _bg);
    fields.Get("useButton", _useButton);
    fields.Get("progressSlider", _progressSlider);
    fields.Get("infoButton", _infoButton);
}

void RoomWindowView::SetModel() {
    UpdateProgressSlider();
    _useButton->GetButton().OnClick().Add(this, [this] { EventOnUseClick(); });
    _infoButton.OnClick().Add(this, [this] { EventOnInfoClick(); });
}

void RoomWindowView::UpdateProgressSlider() const {
    _progressSlider.SetValue(_model->ProgressValue);
    // A progress of 0.8 gives the label for using energy, and 1 the label for going on to the next
    // room.
    _useButton->SetText(_model->ProgressValue < 1 ? ScriptLocalization::use_energy() : ScriptLocalization::btn_next());
}

void RoomWindowView::ChangeActiveState(bool isActive) const {
    _bg.SetActive(isActive);
    _useButton->GetObject().SetActive(isActive);
    _progressSlider.SetActive(isActive);
}

} // namespace Game::Windows::RoomWindow
