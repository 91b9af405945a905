#pragma once

namespace Common {

enum class DeviceType { Standard, Tablet, Long };

/// The aspect is width divided by height. A screen that is square or only a little wider counts as Standard.
DeviceType DeviceTypeFor(float aspect);

} // namespace Common
