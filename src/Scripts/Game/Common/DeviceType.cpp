/*
 * Sorts an aspect into a device shape, with separate thresholds for portrait and landscape.
 */
#include "Scripts/Game/Common/DeviceType.h"

#include "Scripts/Game/Constants/AppConstants.h"

using namespace Game::Constants::AppConstants;

namespace Common {

DeviceType DeviceTypeFor(float aspect) {
    if (aspect < 1) {
        // In portrait, 9:20 (0.45) is Long, 9:16 (0.5625) is Standard and 3:4 (0.75) is Tablet.
        if (aspect < kStandardAspectPortrait) {
            return DeviceType::Long;
        }
        return aspect < kTabletAspectPortrait ? DeviceType::Standard : DeviceType::Tablet;
    }
    if (aspect >= kLongAspectLandscape) {
        return DeviceType::Long;
    }
    // 4:3 (1.33) falls in the tablet band, while 1.2 and 16:9 (1.78) lie outside it and are
    // Standard.
    const bool isTablet = aspect >= kTabletAspectLandscape && aspect < kStandardAspectLandscape;
    return isTablet ? DeviceType::Tablet : DeviceType::Standard;
}

} // namespace Common
