#pragma once

/// Keys of the settings that last for one run.
namespace Game::Constants::SessionKeys {

/// True while the shop's free coins are still on offer.
inline constexpr char kShowImportAds[] = "show_import_ads";

} // namespace Game::Constants::SessionKeys
