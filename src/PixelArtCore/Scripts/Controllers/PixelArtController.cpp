/*
 * Sets up a game, closes it and keeps its current colour. SetData stores the records, hands one
 * material to both draw handlers and the field, and starts CountCells, which tallies the progress
 * on a worker. Until that tally arrives _counts is empty, and code that uses it has to allow for
 * that. Colour choices from the palette go through SetCurrentColor, which may redirect them, and
 * end in ChangeColor. Touches arrive through the static events of PanAndZoom, connected only
 * between OnEnable and OnDisable.
 */
#include "PixelArtCore/Scripts/Controllers/PixelArtController.h"

#include "Engine/Jobs.h"
#include "Engine/Screen.h"
#include "PixelArtCore/Scripts/Common/PanAndZoom.h"
#include "PixelArtCore/Scripts/Controllers/CellSelection.h"
#include "Scripts/Game/Constants/AppConstants.h"

using namespace Engine;
using namespace PixelArtCore::Data;
using namespace Game::Constants;
using PixelArtCore::Common::PanAndZoom;

namespace PixelArtCore::Controllers {

static const bool kRegistered = RegisterComponent<PixelArtController>("PixelArtController");

namespace {

constexpr Vector3 kRestingCameraPosition{0, -1, -5};
constexpr float kZoomOutButtonFromZoom = 0.02f;

} // namespace

Event<> PixelArtController::EventOnResetZoom;
Event<Vector3> PixelArtController::EventOnHintClick;
Event<std::shared_ptr<ProgressData>, std::shared_ptr<Texture>> PixelArtController::OnSave;

void PixelArtController::SetData(const std::shared_ptr<Texture>& picture, std::shared_ptr<PatternMeta> meta,
                                 std::shared_ptr<PatternData> pattern, std::shared_ptr<ProgressData> progress,
                                 const Camera& camera) {
    // Point filtering keeps each texel a sharp square when the picture is enlarged. It is set on
    // the caller's texture itself, not on a copy.
    picture->SetFilterMode(FilterMode::Point);
    const std::shared_ptr<Material> material = _mainMaterial->Copy();
    _gameCompleted = false;
    _camera = camera;
    _patternMeta = std::move(meta);
    _patternData = std::move(pattern);
    _progressData = std::move(progress);
    _grid = {_patternData->Width, _patternData->Height};

    _textureDrawHandler->Init(_patternData, material);
    _textureProgressDrawHandler->Init(_patternData, material);
    _palette.Fill(_patternData->Palette, [this](int colorId) { SetCurrentColor(colorId); });
    // A count still waiting for its worker belongs to the previous game and would otherwise store
    // its result in _counts after the new records are in place. The palette is filled before the
    // new count starts, because CountCells marks the buttons as done.
    StopAllRoutines();
    StartRoutine(CountCells());
    // Only the width decides: a pattern 99 wide and 300 high gets no progress bar.
    _progressRewardAvailable = _patternMeta->Width >= kMinRewardedWidth;
    _progressDisplay.SetBarVisible(_progressRewardAvailable);
    CreateField(picture, material);
}

void PixelArtController::CloseGame() {
    StopAllRoutines();
    if (_gameFieldView) {
        // The reference is emptied before the object goes, and OnHintClick takes an empty one to
        // mean that no game runs.
        std::exchange(_gameFieldView, nullptr)->GetObject().Destroy();
    }
    _camera.SetWorldPosition(kRestingCameraPosition);
    _camera.SetOrthographicSize(PanAndZoom::kOverviewZoom);
}

void PixelArtController::UpdateStyleTexture(std::shared_ptr<Texture> texture) {
    _textureProgressDrawHandler->SetStyleTexture(std::move(texture));
}

void PixelArtController::SetCurrentColor(int colorId) {
    if (!_patternData || colorId < 0 || colorId >= std::ssize(_patternData->Palette)) {
        return;
    }
    // Without a tally the choice is taken as it is. With one, a done colour gives way to the
    // nearest undone index above, then to the nearest below: if 1, 3 and 4 of five colours are
    // done, choosing 1 leads up to 2 and choosing 3 leads down to 2. When all are done the choice
    // stands.
    if (_counts && _counts->IsDone(colorId)) {
        if (const std::optional<int> next = _counts->UndoneAbove(colorId)) {
            ChangeColor(*next);
            return;
        }
        colorId = _counts->UndoneBelow(colorId).value_or(colorId);
    }
    _boosters.DisarmAll();
    ChangeColor(colorId);
}

void PixelArtController::OnHintClick() {
    if (!_gameFieldView) {
        return;
    }
    // The search starts from the cell under the middle of the screen, so the hint depends on where
    // the player is looking. With nothing left to paint in the current colour, the target is that
    // middle cell.
    const Vector2Int center = _grid.CellAt(_camera.ScreenToWorldPoint(Screen::Size() * 0.5f));
    const Vector2 target =
        _grid.WorldPointOf(CellSelection::NearestUnpainted(*_patternData, *_progressData, _currentColorId, center));
    EventOnHintClick({target.X, target.Y, kRestingCameraPosition.Z});
}

void PixelArtController::OnZoom(float zoom) {
    _zoomOutButton.SetActive(zoom > kZoomOutButtonFromZoom);
}

void PixelArtController::Bind(Fields& fields) {
    fields.Get("gameFieldTemplate", _gameFieldTemplate);
    fields.Get("textureDrawHandler", _textureDrawHandler);
    fields.Get("textureProgressDrawHandler", _textureProgressDrawHandler);
    fields.Get("bombSizeSlider", _bombSizeSlider);
    fields.Get("finishBoosterButtons", _finishBoosterButtons);
    fields.Get("zoomOutButton", _zoomOutButton);
    fields.Get("finishButton", _finishButton);
    fields.Get("misteryImage", _misteryImage);
    Value mainMaterial;
    fields.Get("mainMaterial", mainMaterial);
    _mainMaterial = Material::From(mainMaterial);
    _palette.Bind(fields);
    _progressDisplay.Bind(fields);
    _boosters.Bind(fields);
}

void PixelArtController::OnEnable() {
    // The event takes its answer through the reference parameter, so the return value of
    // CheckTapHit has to be written there.
    PanAndZoom::EventOnTap.Add(this, [this](Vector2 point, bool& paints) { paints = CheckTapHit(point); });
    PanAndZoom::EventOnDrag.Add(this, &PixelArtController::DraggingPixels);
    PanAndZoom::EventOnZoom.Add(this, &PixelArtController::OnZoom);
    _finishBoosterButtons.OnClick().Add(this, &PixelArtController::OnFinishBoosterClick);
    _finishButton.OnClick().Add(this, &PixelArtController::OnFinishClick);
    _zoomOutButton.OnClick().Add(this, &PixelArtController::ResetZoom);
    // Starts afresh each time the component is enabled, so the colour the game chooses next is
    // silent again.
    _haptics = {};
}

void PixelArtController::OnDisable() {
    // These events are static and can outlive this component, so a handler left behind would be
    // called on an object that is gone.
    PanAndZoom::EventOnTap.RemoveAll(this);
    PanAndZoom::EventOnDrag.RemoveAll(this);
    PanAndZoom::EventOnZoom.RemoveAll(this);
    for (const Button& button : {_finishBoosterButtons, _finishButton, _zoomOutButton}) {
        button.OnClick().RemoveAll(this);
    }
}

void PixelArtController::CreateField(const std::shared_ptr<Texture>& picture, std::shared_ptr<Material> material) {
    // Both ends of the range are mysteries. Such a pattern gets the shared mystery image on its
    // field in place of its own picture.
    const bool mystery = _patternMeta->PatternId >= AppConstants::kMysteryStartPatternId &&
                         _patternMeta->PatternId <= AppConstants::kMysteryEndPatternId;
    _gameFieldView = _gameFieldTemplate.Instantiate(_camera.GetWorld()).GetComponent<Views::GameFieldView>();
    _gameFieldView->Init(std::move(material), mystery ? _misteryImage.As<Sprite>().GetTexture() : picture, mystery);
}

Task<> PixelArtController::CountCells() {
    // Only the display starts from zero. The record keeps its percentage, in case the player leaves before the count.
    _progressDisplay.Clear();
    _counts.reset();
    _paintedWhileCounting.clear();
    // The worker gets its own copy of the painted cells, because the player can go on painting and
    // the record changes in place. The pattern is shared by pointer, which also keeps it alive for
    // the worker.
    _counts = co_await Jobs::Run(
        [pattern = _patternData, painted = _progressData->Pixels] { return ColorCounts(*pattern, painted); });

    // Catches up with the cells painted since the copy was made: if the copy had 40 cells of a
    // colour and three more were painted meanwhile, the tally goes on from 43. This has to come
    // before the done marks and the percentage, which read it.
    for (const int colorId : _paintedWhileCounting) {
        _counts->Add(colorId);
    }
    for (int colorId = 0; colorId < std::ssize(_patternData->Palette); ++colorId) {
        _palette.SetDone(colorId, _counts->IsDone(colorId));
    }
    UpdatePercents();
    // Runs after the tally is complete, so this selects the first colour that still has work, not
    // necessarily colour 0.
    SetCurrentColor(0);
    _textureProgressDrawHandler->UpdateProgress(_progressData);
    // Only cells painted during the count can have finished the pattern here. A record that was
    // already complete when loaded does not reach the check.
    if (!_paintedWhileCounting.empty()) {
        CheckCompletion();
    }
}

void PixelArtController::ChangeColor(int colorId) {
    // Set before the event, so that listeners asking GetCurrentColor get the new colour. The
    // services are used without a check, so they must be in place by the first colour change.
    _currentColorId = colorId;
    EventOnChangeColor();
    _haptics.OnColorChanged(*_services);
    _palette.Select(colorId);
    _textureDrawHandler->SetColor(colorId);
}

} // namespace PixelArtCore::Controllers
