#include "Varnholt/RateUs/RateUs.h"

#include "Engine/Component.h"
#include "Engine/Preferences.h"
#include "Engine/Widgets/Button.h"
#include "Platform/Browser.h"
#include "Scripts/Game/Constants/AppConstants.h"

using namespace Engine;

namespace Varnholt::RateUs {

namespace {

class RateUsView : public Component {
    void Bind(Fields& fields) override {
        Button rateButton;
        Button closeButton;
        fields.Get("rateButton", rateButton);
        fields.Get("closeButton", closeButton);
        rateButton.OnClick().Add(this, &RateUsView::OnRateClick);
        closeButton.OnClick().Add(this, &RateUsView::Hide);
    }

    void OnRateClick() {
        Preferences::SetInt(Game::Constants::AppConstants::kLikeUsWasShowed, 1);
        Platform::Browser::Current().OpenStorePage();
        Hide();
    }

    /// Every showing makes a new prompt, so a hidden one is of no further use.
    void Hide() {
        GetObject().SetActive(false);
        GetObject().Destroy();
    }
};

const bool kRegistered = RegisterComponent<RateUsView>("RateUsView");

} // namespace

void ShowRateUs() {
    Template::Find("RateUsCanvas").Instantiate();
}

} // namespace Varnholt::RateUs
