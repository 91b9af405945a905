/*
 * Scales its object once, in Start, by one of three bound factors, so a later change of the
 * screen's shape has no effect on it. It is reached through its registered name, as the class is
 * defined here and not in a header.
 */
#include "Engine/Component.h"
#include "Engine/Screen.h"
#include "Scripts/Game/Constants/AppConstants.h"

using namespace Engine;
using namespace Game::Constants;

namespace Common {

/// Scales its object to suit the shape of the screen.
class TabletRescaleComponent : public Component {
    void Bind(Fields& fields) override {
        fields.Get("scaleLong", _scaleLong);
        fields.Get("scaleStandard", _scaleStandard);
        fields.Get("scaleTablet", _scaleTablet);
    }

    void Start() override {
        const float aspect = Screen::Aspect();
        // Aspects below 0.56 take the long scale, those below 0.66 the standard one, and the rest
        // the tablet one.
        GetObject().SetScale(aspect < AppConstants::kStandardAspectPortrait ? _scaleLong
                             : aspect < AppConstants::kTabletAspectPortrait ? _scaleStandard
                                                                            : _scaleTablet);
    }

    float _scaleLong = 1;
    float _scaleStandard = 1;
    float _scaleTablet = 1;
};

static const bool kRegistered = RegisterComponent<TabletRescaleComponent>("TabletRescaleComponent");

} // namespace Common
