/*
 * Pictures two dialogs that can meet a player at launch: one with the network down, then one with
 * title data that names version 99.0.
 */
#include "Tour/Tour.h"

TEST_P(Tour, Dialogs) {
    IsNetworkUp = false;
    LaunchWithConsent(Setting());
    ASSERT_TRUE(WaitUntil([this] { return bool(Find("positive")); }, 2));
    Snap("ConnectivityDialog");

    IsNetworkUp = true;
    Server.SetTitleData("GeneralGameSettings", R"({"VersionAndroid": "99.0"})");
    LaunchIntoLobby(Setting());
    ASSERT_TRUE(WaitUntil([this] { return bool(Find("positive")); }, 2));
    Snap("VersionDialog");
}
