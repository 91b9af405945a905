#pragma once

namespace Plugins::NativeAlerts {

/// The game shows no alerts on iOS.
class IOSNativeAlert {};

} // namespace Plugins::NativeAlerts
