/*
 * Holds what pattern cells have in common: press feedback, reuse for a new pattern, and loading of
 * the picture and the progress. SetItemData clears the cell and runs the derived class's Load,
 * which can build on LoadPicture and LoadProgress.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/PatternCell.h"

#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Common/PressFeedback.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/ServiceLocator.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

void PatternCell::Bind(Fields& fields) {
    fields.Get("bg", _bg);
    fields.Get("loadingText", _loadingText);
    fields.GetOptional("preview", _preview);
    fields.GetOptional("imgProgress", _imgProgress);
    fields.GetOptional("completeObject", _completeObject);
}

void PatternCell::Init() {
    const Button button(GetObject());
    button.OnClick().Add(this, &PatternCell::OnButtonClick);
    button.OnPointerDown().Add(this, &PatternCell::OnPointerDown);
    button.OnPointerUp().Add(this, &PatternCell::OnPointerUp);
}

void PatternCell::OnPointerDown() {
    Common::PressFeedback::Press(_bg);
}

void PatternCell::OnPointerUp() {
    Common::PressFeedback::Release(_bg);
}

void PatternCell::SetItemData(int patternId) {
    // Stopped before the id changes, or a load for the former pattern could go on to fill the cell
    // with the wrong images.
    _load.Stop();
    _patternId = patternId;
    // Undoes any scale left on the background from the cell's earlier use.
    _bg.SetScale(1);
    _preview.SetActive(false);
    _imgProgress.SetActive(false);
    _completeObject.SetActive(false);
    _loadingText.SetActive(false);
    _load.Run(Load());
}

Task<> PatternCell::LoadPicture() {
    // Drops the former pattern's picture for the time of the wait. Whether the preview is visible
    // is left to the caller.
    _preview.SetSprite({});
    _loadingText.SetActive(true);
    const auto picture = co_await ServiceLocator::Instance()->ContentComponent->GetTexture(_patternId);
    _preview.SetSprite(picture);
    // With no picture to show, the text stays on.
    _loadingText.SetActive(!picture);
}

Task<PatternCell::Progress> PatternCell::LoadProgress() {
    std::shared_ptr<GameWindow::Data::GameData> game;
    try {
        game = co_await ServiceLocator::Instance()->ProgressComponent->GetGameData(_patternId);
    } catch (const std::exception&) {
        // The store has logged the reason.
        co_return Progress::Unreadable;
    }
    // No stored game means never started. As with unreadable records, the progress image stays
    // hidden, as SetItemData left it.
    if (!game) {
        co_return Progress::NotStarted;
    }

    const bool isComplete = game->TargetProgressData->Percents == 100;
    _completeObject.SetActive(isComplete);
    // The sprite is set before the image is shown, so a recycled cell does not flash its old one.
    _imgProgress.SetSprite(ServiceLocator::Instance()->TextureCach->GetProgress(game->TargetMeta, game->TargetData,
                                                                                game->TargetProgressData));
    _imgProgress.SetActive(true);
    co_return isComplete ? Progress::Complete : Progress::Started;
}

} // namespace Game::Windows::LobbyWingowNew
