/*
 * Decides what a tap on a paid pattern leads to: a start, a purchase and a start, or the shop.
 * Ownership is read from a static set in LobbyNewWindowController, while the profile keeps a list
 * of its own, so a purchase writes to both before the server is told.
 */
#include "Scripts/Game/Windows/PaidPatterns/PatternSeller.h"

#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/Windows/LobbyNewWindow/LobbyNewWindowController.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace Game::Windows::LobbyWingowNew;
using Varnholt::DIContainer::Service;

namespace Game::Windows::PaidPatterns {

bool IsOwned(int patternId) {
    return LobbyNewWindowController::PatternsOwned.contains(patternId);
}

PatternSeller::PatternSeller(WindowId window)
    : _window(window),
      _starter(window == WindowId::MysteryWindow ? PatternStarter::Origin::Mystery : PatternStarter::Origin::Books) {}

void PatternSeller::BuyAndStart(int patternId) {
    if (!PatternStarter::CanStart()) {
        return;
    }
    // The order matters: TryBuy does not check ownership, so an owned pattern that reached it
    // would be charged again.
    if (IsOwned(patternId) || TryBuy(patternId)) {
        _starter.Start(patternId);
    } else {
        auto& windows = Service<WindowManager>();
        windows.OpenWindow(WindowId::ShopWindow);
        windows.CloseWindowById(_window);
    }
}

bool PatternSeller::TryBuy(int patternId) const {
    auto& records = Service<Varnholt::DataHolder::DataHolderManager>();
    const auto profile = records.GetData<PlayerProfile>();
    // Exactly 100 coins are enough and leave 0; 99 return here with nothing changed.
    if (profile->CoinsAmount < kPrice) {
        return false;
    }

    if (_window == WindowId::MysteryWindow) {
        Service<AnalyticsManager>().SetEvent(Constants::AnalyticsConstants::kBuyMysteryEvent);
    }
    // IsOwned reads this set, so a price tag updated after this line is off.
    LobbyNewWindowController::PatternsOwned.insert(patternId);
    profile->PatternsOwned.push_back(patternId);
    profile->CoinsAmount -= kPrice;
    records.SetData(profile);

    auto& server = Service<ServerRequestManager>();
    // The whole list is sent, with the new id at its end.
    server.UpdatePlayerData(kPatternsOwnedKey, PatternsOwnedData{profile->PatternsOwned});
    server.CallExecuteCloudFunction(CloudScriptFunction::BuyBookItemHandler);
    return true;
}

} // namespace Game::Windows::PaidPatterns
