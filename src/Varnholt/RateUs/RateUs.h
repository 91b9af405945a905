#pragma once

namespace Varnholt::RateUs {

/// Asks the player to rate the game, in a prompt of our own that leads to the store page.
void ShowRateUs();

} // namespace Varnholt::RateUs
