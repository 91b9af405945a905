/*
 * Lays out cells of differing length, which are known only once a cell has been filled and
 * measured. Until then a cell counts as long as the longest seen, and each surprise recomputes
 * _starts and arranges again. The content length is kept in _contentLength and handed to the
 * control separately by PublishLength. On top of this sits paging: OnArranged tracks the cell
 * nearest to the start of the view, and drags and wheel turns glide to a cell.
 */
#include "Engine/Widgets/RecyclingList.h"

#include <algorithm>

namespace Engine {

static const bool kRegistered = RegisterComponent<RecyclingList>("RecyclingList");

/// A page that rests against the edge of the view does not count as in view, whatever the rounding.
static constexpr float kEdgeSlack = 0.5f;

void RecyclingList::Bind(Fields& fields) {
    RecyclingView::Bind(fields);
    fields.Get("snaps", _snaps);
    fields.Get("spacing", _spacing);
    fields.Get("leadingPadding", _leadingPadding);
    fields.Get("trailingPadding", _trailingPadding);

    const Object& list = GetObject();
    list.Signal("dragStarted").Add(this, [this] { OnBeginDrag(); });
    list.Signal("dragEnded").Add(this, &RecyclingList::EndDrag);
    list.Signal("wheeledBack").Add(this, [this] { TurnPage(-1); });
    list.Signal("wheeledForward").Add(this, [this] { TurnPage(1); });
}

void RecyclingList::Init(int count, CellSource source) {
    _source = std::move(source);
    SetCount(count);
    // Filling the view inside SetCount measures cells, so the length published there may be out of
    // date by now.
    PublishLength();
}

void RecyclingList::SetCrossOffset(float offset) {
    _crossOffset = offset;
    Arrange();
}

void RecyclingList::MoveTo(int index) {
    if (GetCount() == 0) {
        return;
    }
    // The cells that come into view may not be as long as was assumed, which moves the target.
    do {
        PublishLength();
        GetScrollView().SetOffset(RestingOffset(index));
    } while (_publishedLength != _contentLength);
}

void RecyclingList::SnapTo(int index) {
    if (GetCount() > 0) {
        PublishLength();
        GetScrollView().GlideTo(RestingOffset(index));
    }
}

float RecyclingList::GetPositionInView(int index) const {
    return _starts.at(index) - GetScrollView().GetOffset();
}

void RecyclingList::OnCountChanged() {
    // Forgets all measured lengths but keeps _longest, which remains the estimate for the new
    // cells.
    _lengths.assign(GetCount(), 0);
    UpdateStarts();
    PublishLength();
}

void RecyclingList::ArrangeCells() {
    const ScrollView view = GetScrollView();
    const bool horizontal = view.IsHorizontal();
    const float begin = view.GetOffset() + kEdgeSlack;
    const float end = view.GetOffset() + view.GetViewportLength() - kEdgeSlack;

    const int first = IndexAt(begin);
    // The upper end is an estimate from lengths known so far. The loop below decides for itself
    // where to stop.
    KeepOnly(first, std::max(first, IndexAt(end)));
    // _starts is read afresh on each pass, since measuring a cell can shift those after it. The
    // first cell is shown wherever it starts, so that there is something to measure.
    for (int index = first; index < GetCount() && (index == first || _starts[index] < end); ++index) {
        if (!IsShown(index)) {
            const Vector2 size = Show(index).GetSize();
            SetLength(index, horizontal ? size.X : size.Y);
        }
        const Object cell = GetShownCell(index);
        cell.Set("x", horizontal ? _starts[index] : _crossOffset);
        cell.Set("y", horizontal ? _crossOffset : _starts[index]);
    }
}

void RecyclingList::OnArranged() {
    const int nearest = NearestIndex();
    // The new index is stored before the event, so handlers read it from GetSnapIndex. An emptied
    // list changes to -1 without raising the event.
    if (std::exchange(_snapIndex, nearest) != nearest && nearest >= 0) {
        OnSnapIndexChanged();
    }
}

void RecyclingList::SetLength(int index, float length) {
    // Zero marks a cell as unmeasured, so such a length is not recorded.
    if (length <= 0) {
        return;
    }
    const float assumed = LengthOf(index);
    _lengths[index] = length;
    _longest = std::max(_longest, length);
    // A new longest cell always differs from its assumed length, so the estimates for unseen cells
    // are refreshed too. If 80 was assumed and 120 measured, unseen cells count as 120 from now
    // on. Called from ArrangeCells, Arrange only requests another pass.
    if (length != assumed) {
        UpdateStarts();
        Arrange();
    }
}

float RecyclingList::LengthOf(int index) const {
    return _lengths[index] > 0 ? _lengths[index] : _longest;
}

void RecyclingList::UpdateStarts() {
    _starts.resize(GetCount());
    // Summed in double so that rounding errors do not build up along a long list.
    double next = _leadingPadding;
    for (int index = 0; index < GetCount(); ++index) {
        _starts[index] = static_cast<float>(next);
        next += LengthOf(index) + _spacing;
    }
    // Takes off the spacing after the last cell. Leading padding 10 and three cells of 100 with
    // spacing 20 give starts 10, 130 and 250, and a length of 370 - 20 plus the trailing padding.
    _contentLength = GetCount() > 0 ? next - _spacing + _trailingPadding : 0;
}

// Cells are measured while the view moves, and a new length may move it. So the view hears of it only afterwards.
void RecyclingList::PublishLength() {
    // Repeats because setting the property may bring new cells into view and change the length
    // again.
    while (std::exchange(_publishedLength, _contentLength) != _contentLength) {
        GetObject().Set("contentLength", _contentLength);
    }
}

int RecyclingList::IndexAt(float offset) const {
    // Before any cell is measured the starts differ by the spacing alone, so a search among them
    // would mean nothing.
    if (_longest == 0) {
        return 0;
    }
    // Finds the last cell starting at or before the offset: with starts 0, 120 and 240, an offset
    // of 130 gives 1. The gap after a cell belongs to it, and anything before the first start
    // gives 0.
    return std::max(0, static_cast<int>(std::ranges::upper_bound(_starts, offset) - _starts.begin()) - 1);
}

int RecyclingList::NearestIndex() const {
    if (GetCount() == 0) {
        return -1;
    }
    const float offset = GetScrollView().GetOffset() + _leadingPadding;
    const int index = IndexAt(offset);
    // With length 100 and spacing 20, the next cell is nearer once the offset is more than 60 past
    // this one's start.
    const bool pastMiddle = offset - _starts[index] > (LengthOf(index) + _spacing) / 2;
    return std::min(index + (pastMiddle ? 1 : 0), GetCount() - 1);
}

// Needs at least one cell, because clamp is undefined for an upper bound of -1. MoveTo and SnapTo
// check this first.
float RecyclingList::RestingOffset(int index) const {
    return _starts[std::clamp(index, 0, GetCount() - 1)] - _leadingPadding;
}

void RecyclingList::EndDrag() {
    if (_snaps) {
        // Precedes the event so that a handler's own SnapTo comes last and prevails.
        SnapTo(_snapIndex);
    }
    OnEndDrag();
}

void RecyclingList::TurnPage(int direction) {
    OnBeginDrag();
    SnapTo(_snapIndex + direction);
}

} // namespace Engine
