/*
 * Pictures the rewards in the order of a session: the daily gift, a completed pattern with its
 * share sheet, then the panels for progress and level. The gift is claimed through the interface,
 * while the later windows get their data made by hand, so no pattern has to be painted.
 */
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpWindowData.h"
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowData.h"
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardPanelData.h"
#include "Tour/Tour.h"

using namespace Game::Windows;

TEST_P(Tour, Rewards) {
    LaunchIntoDailyGift(Setting());
    Snap("DailyNewRewardWindow");
    Tap("DailyNewRewardWindow/box2");
    Snap("DailyNewRewardWindow-opened", 0.8);
    Tap("DailyNewRewardWindow/claim");
    WaitForState(StateType::LobbyState);

    // Takes whatever pattern the shipped categories list first, so no id is fixed here.
    const int patternId = Record<Game::ServerSettings::Categories>().CategoryData.at(0).Items.at(0);
    const auto picture = Await(Locator().ContentComponent->GetTexture(patternId));
    const auto game = Await(Locator().ProgressComponent->CreateData(patternId, picture));
    // Giving the progress the target's own pixels makes every cell count as painted.
    game->TargetProgressData->Pixels = game->TargetData->Pixels;
    const auto finished = std::make_shared<PatternCompleteWindow::PatternCompleteWindowData>(game);
    finished->IsGame = true;
    Windows().OpenWindow(WindowId::PatternCompleteWindow, finished);
    Snap("PatternCompleteWindow", 0.8);
    Tap("PatternCompleteWindow/share");
    Snap("ShareSheet");
    Tap("ShareSheet/close");

    Windows().OpenPanel(WindowId::ProgressRewardPanel,
                        std::make_shared<ProgressRewardPanel::ProgressRewardPanelData>(100));
    // Opened second and pictured first: its ok button has to be tapped before the other panel gets
    // its picture.
    Windows().OpenPanel(WindowId::LevelUpPanel, std::make_shared<LevelUpPanel::LevelUpWindowData>(5));
    Snap("LevelUpPanel", 1.1);
    Tap("LevelUpPanel/ok");
    Snap("ProgressRewardPanel");
}
