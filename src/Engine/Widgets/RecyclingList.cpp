#include "Engine/Widgets/RecyclingList.h"

#include "Engine/Time.h"

#include <algorithm>

namespace Engine {

static const bool kRegistered = RegisterComponent<RecyclingList>("RecyclingList");

/// A page that rests against the edge of the view does not count as in view, whatever the rounding.
static constexpr float kEdgeSlack = 0.5f;

/// The velocity forgets a movement in about this many seconds, so a finger that has come to rest is no swipe.
static constexpr float kVelocityMemory = 0.05f;

void RecyclingList::Bind(Fields& fields) {
    RecyclingView::Bind(fields);
    fields.Get("snaps", _snaps);
    fields.Get("spacing", _spacing);
    fields.Get("leadingPadding", _leadingPadding);
    fields.Get("trailingPadding", _trailingPadding);

    const Object& list = GetObject();
    list.Signal("dragStarted").Add(this, &RecyclingList::BeginDrag);
    list.Signal("dragEnded").Add(this, &RecyclingList::EndDrag);
    list.Signal("wheeledBack").Add(this, [this] { TurnPage(-1); });
    list.Signal("wheeledForward").Add(this, [this] { TurnPage(1); });
}

void RecyclingList::Init(int count, CellSource source) {
    _source = std::move(source);
    SetCount(count);
}

void RecyclingList::SetCrossOffset(float offset) {
    _crossOffset = offset;
    Arrange();
}

void RecyclingList::MoveTo(int index) {
    if (GetCount() > 0) {
        GetScrollView().SetOffset(RestingOffset(index));
    }
}

void RecyclingList::SnapTo(int index) {
    if (GetCount() > 0) {
        GetScrollView().GlideTo(RestingOffset(index));
    }
}

float RecyclingList::GetPositionInView(int index) const {
    return _starts.at(index) - GetScrollView().GetOffset();
}

void RecyclingList::OnCountChanged() {
    _lengths.assign(GetCount(), 0);
    UpdateStarts();
}

void RecyclingList::ArrangeCells() {
    const ScrollView view = GetScrollView();
    const bool horizontal = view.IsHorizontal();
    const float begin = view.GetOffset() + kEdgeSlack;
    const float end = view.GetOffset() + view.GetViewportLength() - kEdgeSlack;

    const int first = IndexAt(begin);
    KeepOnly(first, std::max(first, IndexAt(end)));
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
    if (std::exchange(_snapIndex, nearest) != nearest && nearest >= 0) {
        OnSnapIndexChanged();
    }
}

void RecyclingList::SetLength(int index, float length) {
    if (length <= 0) {
        return;
    }
    const float assumed = LengthOf(index);
    _lengths[index] = length;
    if (_usualLength == 0) {
        _usualLength = length;
    }
    if (length != assumed) {
        UpdateStarts();
        Arrange();
    }
}

float RecyclingList::LengthOf(int index) const {
    return _lengths[index] > 0 ? _lengths[index] : _usualLength;
}

void RecyclingList::UpdateStarts() {
    _starts.resize(GetCount());
    double next = _leadingPadding;
    for (int index = 0; index < GetCount(); ++index) {
        _starts[index] = static_cast<float>(next);
        next += LengthOf(index) + _spacing;
    }
    GetObject().Set("contentLength", GetCount() > 0 ? next - _spacing + _trailingPadding : 0);
}

int RecyclingList::IndexAt(float offset) const {
    if (_usualLength == 0) {
        return 0;
    }
    return std::max(0, static_cast<int>(std::ranges::upper_bound(_starts, offset) - _starts.begin()) - 1);
}

int RecyclingList::NearestIndex() const {
    if (GetCount() == 0) {
        return -1;
    }
    const float offset = GetScrollView().GetOffset() + _leadingPadding;
    const int index = IndexAt(offset);
    const bool pastMiddle = offset - _starts[index] > (LengthOf(index) + _spacing) / 2;
    return std::min(index + (pastMiddle ? 1 : 0), GetCount() - 1);
}

float RecyclingList::RestingOffset(int index) const {
    return _starts[std::clamp(index, 0, GetCount() - 1)] - _leadingPadding;
}

void RecyclingList::BeginDrag() {
    _dragging = true;
    _dragOffset = GetScrollView().GetOffset();
    _velocity = 0;
    OnBeginDrag();
}

void RecyclingList::Update() {
    if (const float seconds = Time::DeltaTime(); _dragging && seconds > 0) {
        const float offset = GetScrollView().GetOffset();
        const float moved = std::exchange(_dragOffset, offset) - offset;
        _velocity = Lerp(_velocity, moved / seconds, std::min(1.f, seconds / kVelocityMemory));
    }
}

void RecyclingList::EndDrag() {
    _dragging = false;
    if (_snaps) {
        SnapTo(_snapIndex);
    }
    OnEndDrag();
}

void RecyclingList::TurnPage(int direction) {
    OnBeginDrag();
    SnapTo(_snapIndex + direction);
}

} // namespace Engine
