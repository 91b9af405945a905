/*
 * Shows the finished picture and renders it for saving or sharing. SetModel wires the buttons to
 * events, decides which rewards and effects appear, and puts the progress thumbnail into a
 * container sized to the pattern's cells. TakeScreenshot later captures that same container, so
 * whatever changes its content also changes the saved and shared pictures.
 */
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowView.h"

#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "PixelArtCore/Scripts/Controllers/PixelArtController.h"
#include "Scripts/Game/Common/ObjectCapture.h"
#include "Scripts/Game/ServiceLocator.h"

using namespace Engine;
using PixelArtCore::Controllers::PixelArtController;

namespace Game::Windows::PatternCompleteWindow {

namespace {

const bool kRegistered = RegisterComponent<PatternCompleteWindowView>("PatternCompleteWindowView");

// Smaller patterns get larger cells: width 99 gives 990 pixels, 100 gives 800, 199 gives 1592 and
// 200 gives 1000.
int PixelsPerCell(int patternWidth) {
    if (patternWidth < 100) {
        return 10;
    }
    return patternWidth < 200 ? 8 : 5;
}

} // namespace

void PatternCompleteWindowView::Bind(Fields& fields) {
    fields.Get("backButton", _backButton);
    fields.Get("saveButton", _saveButton);
    fields.Get("shareButton", _shareButton);
    fields.Get("imgProgress", _imgProgress);
    fields.Get("previewContainer", _previewContainer);
    fields.Get("xpObject", _xpObject);
    fields.Get("energyObject", _energyObject);
    fields.Get("celebration", _celebration);
}

void PatternCompleteWindowView::SetModel() {
    _backButton.OnClick().Add(this, [this] { EventOnBackClick(); });
    _saveButton.OnClick().Add(this, [this] { EventOnSaveClick(); });
    _shareButton.OnClick().Add(this, [this] { EventOnShareClick(); });

    // Both conditions have to hold: a pattern seen again from the lobby shows no reward, and
    // neither does a new one narrower than kMinRewardedWidth. The celebration depends on IsGame
    // alone.
    const bool isRewarded =
        _model->IsGame && _model->GameData->TargetMeta->Width >= PixelArtController::kMinRewardedWidth;
    _xpObject.SetActive(isRewarded);
    _energyObject.SetActive(isRewarded);
    _celebration.SetActive(_model->IsGame);
    ShowPicture();
}

void PatternCompleteWindowView::ShowPicture() {
    const auto& game = *_model->GameData;
    const auto& meta = *game.TargetMeta;
    auto& thumbnails = *ServiceLocator::Instance()->TextureCach;
    _imgProgress.SetSprite(thumbnails.GetProgress(game.TargetMeta, game.TargetData, game.TargetProgressData));
    // The thumbnail may still lack the last stitches, and what is shown here is also what is saved and shared.
    thumbnails.UpdateProgressTextureNow(meta.PatternId, game.TargetData, game.TargetProgressData);

    // At one unit to the cell a capture is an exact multiple. The template scales it up for the screen.
    _previewContainer.SetSize({static_cast<float>(meta.Width), static_cast<float>(meta.Height)});
}

void PatternCompleteWindowView::TakeScreenshot(std::function<void(std::shared_ptr<Texture>)> callback) {
    const auto& meta = *_model->GameData->TargetMeta;
    // The scale comes from the width alone and is used for the height too, which keeps cells
    // square: 80 by 120 cells become 800 by 1200 pixels.
    const int scale = PixelsPerCell(meta.Width);
    const auto onCaptured = [callback = std::move(callback)](std::shared_ptr<Texture> picture) {
        if (picture) {
            callback(std::move(picture));
        }
    };
    Common::ObjectCapture::TakeScreenshotFromTarget(_previewContainer, meta.Width * scale, meta.Height * scale,
                                                    onCaptured);
}

} // namespace Game::Windows::PatternCompleteWindow
