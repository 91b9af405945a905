#pragma once

namespace Apps {

/// From now on SIGTERM, SIGINT and SIGHUP end the event loop, as closing the window does.
void QuitOnSignal();

} // namespace Apps
