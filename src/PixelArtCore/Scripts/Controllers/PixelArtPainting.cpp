// The part of PixelArtController that leads from a touch or a booster to painted cells and their consequences.

#include "Engine/Log.h"
#include "PixelArtCore/Scripts/Controllers/CellSelection.h"
#include "PixelArtCore/Scripts/Controllers/PixelArtController.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"

using namespace Engine;
using namespace PixelArtCore::Data;
using namespace Game::Constants;

namespace PixelArtCore::Controllers {

namespace {

/// Changed cells between two save requests.
constexpr int kSaveFrequency = 20;
constexpr int kFinishButtonFromPercents = 80;

} // namespace

bool PixelArtController::CheckTapHit(Vector2 point) {
    const Vector2Int cell = _grid.CellAt(point);
    // GetPixel and Map index their vectors without a range check, so a point outside the grid has
    // to leave here. With a width of 10, x = 10 and y = 0 would read the cell at x = 0, y = 1.
    if (!_gameFieldView || !_grid.Contains(cell)) {
        return false;
    }
    const int wanted = _patternData->GetPixel(cell.X, cell.Y);
    // Read before the bomb goes off, so the result below tells how the cell stood at the tap.
    const int painted = _progressData->Map(cell.X, cell.Y);
    if (_boosters.Armed() == BoosterType::Bombs) {
        _boosters.Arm(BoosterType::None);
        Paint(CellSelection::InCircle(*_patternData, cell, BombBoosterSize()));
    }
    return wanted == _currentColorId && painted != _currentColorId;
}

void PixelArtController::DraggingPixels(const std::vector<Vector2>& points) {
    std::vector<PixelData> changes;
    for (const Vector2 point : points) {
        const Vector2Int cell = _grid.CellAt(point);
        if (_grid.Contains(cell) && _grid.IndexOf(cell) != _lastPixelId &&
            _patternData->GetPixel(cell.X, cell.Y) == _currentColorId) {
            // Consecutive points in one cell yield one change. Matching cells 5, 5, 6, 5 give
            // changes for 5, 6 and 5, and Paint drops the repeat.
            _lastPixelId = _grid.IndexOf(cell);
            changes.push_back({_lastPixelId, cell, _currentColorId});
        }
    }
    ApplyBoosters(changes);
}

void PixelArtController::OnFinishBoosterClick() {
    if (_gameFieldView) {
        _boosters.Arm(BoosterType::Cheat);
        // The default change only makes the loop in ApplyBoosters run once; its cell and colour
        // are not read while Cheat is armed.
        ApplyBoosters({PixelData()});
    }
}

void PixelArtController::OnFinishClick() {
    _services->ShowRewardedAd(Guarded(GetLifetime(), [this] {
        _services->SendAnalyticsEvent(AnalyticsConstants::kOnFinishPatternBoosterClickEvent);
        Paint(CellSelection::All(*_patternData));
    }));
}

// A booster takes effect inside the loop, so an empty batch leaves it armed, yet still reaches
// Paint.
void PixelArtController::ApplyBoosters(const std::vector<PixelData>& changes) {
    std::vector<PixelData> boosted;
    for (const PixelData& change : changes) {
        if (_boosters.Armed() == BoosterType::FinishColor) {
            boosted = CellSelection::OfColor(*_patternData, change.ColorId);
            // Disarmed at the first change, so the rest of the batch is appended as it stands.
            // Cells of the same colour are then listed twice, and Paint skips the second request.
            _boosters.Arm(BoosterType::None);
        } else if (_boosters.Armed() == BoosterType::Cheat) {
            boosted = CellSelection::All(*_patternData);
            if (!boosted.empty()) {
                // One cell is held back: of 100 listed cells, 99 are requested.
                boosted.erase(boosted.begin());
            }
        } else {
            boosted.push_back(change);
        }
    }
    Paint(boosted);
}

void PixelArtController::Paint(const std::vector<PixelData>& changes) {
    if (!_gameFieldView) {
        return;
    }
    std::vector<PixelData> applied;
    applied.reserve(changes.size());
    for (const PixelData& change : changes) {
        int& painted = _progressData->Pixels[change.Id];
        // A cell is painted once and only in its own colour. A duplicate request finds the colour
        // that the first one wrote and is skipped.
        if (painted == ProgressData::kUnpainted && _patternData->Pixels[change.Id] == change.ColorId) {
            painted = change.ColorId;
            CountPainted(change.ColorId);
            applied.push_back(change);
        }
    }
    // Comes before the save request below, so that the record handed to OnSave carries the new
    // percentage.
    UpdatePercents();
    if (!applied.empty()) {
        _textureProgressDrawHandler->DrawPixels(applied);
        _haptics.OnPainted(*_services);
        if (_progressRewardAvailable) {
            ShowPaintEffects(*_gameFieldView, *_patternData, _progressData->ActiveStyleId, applied);
        }
        CountTowardsSave(static_cast<int>(applied.size()));
    }
    CheckCompletion();
}

void PixelArtController::CountPainted(int colorId) {
    if (!_counts) {
        // Until the counts exist, painted colours are queued; the percentage and the completion
        // check wait for the counts too.
        _paintedWhileCounting.push_back(colorId);
        return;
    }
    _counts->Add(colorId);
    if (_counts->IsDone(colorId)) {
        _palette.SetDone(colorId, true);
        if (colorId == _currentColorId) {
            SetCurrentColor(colorId);
        }
    }
}

void PixelArtController::UpdatePercents() {
    if (!_counts) {
        return;
    }
    const int percents = _counts->Percents();
    _progressData->Percents = percents;
    if (!_counts->HasCells()) {
        return;
    }
    _progressDisplay.Show(percents);
    if (percents >= kFinishButtonFromPercents) {
        _finishButton.SetActive(true);
    }
    if (_progressRewardAvailable) {
        EventProgressChanged(percents);
    }
}

void PixelArtController::CountTowardsSave(int changedCells) {
    _changesAmount += changedCells;
    if (_changesAmount >= kSaveFrequency) {
        // The surplus is not carried over: batches of 12 and 9 make 21, request one save and start
        // again from 0.
        _changesAmount = 0;
        OnSave(_progressData, _textureProgressDrawHandler->CurrentTexture());
    }
}

void PixelArtController::CheckCompletion() {
    if (_counts && _counts->IsComplete() && !_gameCompleted) {
        // Set before the event, so a handler that leads back here cannot raise it twice.
        _gameCompleted = true;
        Log::Info("Game Completed");
        const auto game = std::make_shared<GameData>();
        game->TargetMeta = _patternMeta;
        game->TargetData = _patternData;
        game->TargetProgressData = _progressData;
        EventPatternComplete(game);
    }
}

} // namespace PixelArtCore::Controllers
