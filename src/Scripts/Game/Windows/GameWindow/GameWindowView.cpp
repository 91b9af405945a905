/*
 * Connects the game screen's widgets with the colouring controller and passes clicks and results
 * on to the window controller as events. SetModel adds the listeners and starts a routine that
 * hands the pattern over after a short delay. From then on progress reports update the milestone
 * markers and raise the reward event, with the claimed flags kept in the pattern's own progress
 * record.
 */
#include "Scripts/Game/Windows/GameWindow/GameWindowView.h"

#include "Engine/Log.h"
#include "Engine/Wait.h"
#include "Scripts/Game/Windows/GameWindow/GameServices.h"

using namespace Engine;
using PixelArtCore::Data::ProgressData;

namespace Game::Windows::GameWindow {

static const bool kRegistered = RegisterComponent<GameWindowView>("GameWindowView");

namespace {

constexpr double kHandOverDelay = 0.5;
constexpr int kPercentsPerMilestone = 25;
// Ordered by milestone: index 0 is 25 % and index 3 is 100 %. _progressRewards must keep the same
// order.
constexpr std::array kMilestoneFlags{&ProgressData::ClaimedReward_25, &ProgressData::ClaimedReward_50,
                                     &ProgressData::ClaimedReward_75, &ProgressData::ClaimedReward_100};

} // namespace

void GameWindowView::CloseGame() {
    // The pattern may not have been handed over yet, and now it must not be.
    StopAllRoutines();
    _pixelArtController->CloseGame();
}

void GameWindowView::Bind(Fields& fields) {
    fields.Get("settingsButton", _settingsButton);
    fields.Get("backButton", _backButton);
    fields.Get("bombButton", _bombButton);
    fields.Get("hintButton", _hintButton);
    fields.Get("finishColorButton", _finishColorButton);
    fields.Get("pixelStyleButton", _pixelStyleButton);
    fields.Get("pixelArtController", _pixelArtController);
    fields.Get("cheatPanel", _cheatPanel);
    fields.Get("pixelStyle", _pixelStyle);
    fields.Get("progressRewards", _progressRewards);
}

void GameWindowView::SetModel() {
    _cheatPanel.SetActive(ServiceLocator::Instance()->IsDevBuild);

    _settingsButton.OnClick().Add(this, &GameWindowView::OnSettingsClick);
    _backButton.OnClick().Add(this, &GameWindowView::OnBackClick);
    _bombButton.OnClick().Add(this, &GameWindowView::OnBombClick);
    _hintButton.OnClick().Add(this, &GameWindowView::OnHintClick);
    _finishColorButton.OnClick().Add(this, &GameWindowView::OnFinishColorClick);
    _pixelStyleButton.OnClick().Add(this, &GameWindowView::OpenPixelStyle);

    _pixelArtController->SetServices(std::make_shared<GameServices>());
    // The listeners are in place before the pattern is handed over, so that no early report is
    // missed.
    _pixelArtController->EventPatternComplete.Add(this, &GameWindowView::PatternComplete);
    _pixelArtController->EventOnChangeColor.Add(this, &GameWindowView::ColorChanged);
    _pixelArtController->EventOnBombUsedColor.Add(this, &GameWindowView::OnBombUsed);
    _pixelArtController->EventOnFinishColorUsed.Add(this, &GameWindowView::OnFinishColorUsed);
    _pixelArtController->EventProgressChanged.Add(this, &GameWindowView::OnProgressChanged);
    _pixelStyle->OnStyleChanged.Add(this, &GameWindowView::UpdateStyleTexture);

    StartRoutine(HandOverPattern());
}

// Drops the listeners on the colouring controller and the style widgets; the other five buttons
// keep theirs until OnDestroy.
void GameWindowView::OnDisable() {
    _pixelArtController->EventPatternComplete.RemoveAll(this);
    _pixelArtController->EventOnChangeColor.RemoveAll(this);
    _pixelArtController->EventOnBombUsedColor.RemoveAll(this);
    _pixelArtController->EventOnFinishColorUsed.RemoveAll(this);
    _pixelArtController->EventProgressChanged.RemoveAll(this);
    _pixelStyleButton.OnClick().RemoveAll(this);
    _pixelStyle->OnStyleChanged.RemoveAll(this);
}

void GameWindowView::OnDestroy() {
    for (const Button& button : {_settingsButton, _backButton, _bombButton, _hintButton, _finishColorButton}) {
        button.OnClick().RemoveAll(this);
    }
    ModuleView::OnDestroy();
}

Task<> GameWindowView::HandOverPattern() {
    co_await Delay(kHandOverDelay);
    const Data::GameData& game = *_model->GameData;
    _pixelArtController->SetData(game.TargetTexture, game.TargetMeta, game.TargetData, game.TargetProgressData,
                                 _model->TargetCamera);
    _pixelStyle->Init(game.TargetProgressData);
    UpdateStyleTexture();
}

void GameWindowView::OnProgressChanged(int percents) {
    // _firsInit starts false, so the exchange makes this true once and false from then on, even if
    // the first report is below 25 %.
    const bool isFirstReport = !std::exchange(_firsInit, true);
    // Only the latest milestone counts, so one that a batch jumps over is never offered.
    const int milestone = percents / kPercentsPerMilestone - 1;
    // Integer division: 60 gives 60 / 25 - 1 = 1, the 50 % milestone, while 24 gives -1, none
    // reached yet.
    if (milestone < 0) {
        return;
    }
    // A reference into the progress record, so setting it below changes the record itself. at()
    // throws for an index above 3, that is from 125 % on.
    bool& claimed = (*_model->GameData->TargetProgressData).*kMilestoneFlags.at(milestone);
    // The first report also hides the markers of a milestone claimed earlier, which raises no
    // event again.
    if (isFirstReport || !claimed) {
        HideMarkersUpTo(milestone);
    }
    // A further report at the same milestone finds the flag true and stays silent. Milestone 1 is
    // reported as (1 + 1) * 25 = 50.
    if (!std::exchange(claimed, true)) {
        Log::Info("--- Check Progress ---");
        EventShowProgressRewardWindow((milestone + 1) * kPercentsPerMilestone);
    }
}

void GameWindowView::HideMarkersUpTo(int lastReached) const {
    for (int marker = 0; marker < std::ssize(_progressRewards); ++marker) {
        // Sets each marker either way: with lastReached 1, markers 0 and 1 hide while 2 and 3
        // show.
        _progressRewards[marker].SetActive(marker > lastReached);
    }
}

void GameWindowView::OpenPixelStyle() {
    if (_model->StyleAvailable) {
        _pixelStyle->GetObject().SetActive(true);
    } else {
        EventOnStyleClick();
    }
}

} // namespace Game::Windows::GameWindow
