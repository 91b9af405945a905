/*
 * Works out from the scroll offset which rows of equal cells are in view, and places those cells.
 * The base class decides when to arrange and keeps the pools, while this class supplies the index
 * range, the positions and the content length. All of these follow from one pitch, the cell size
 * plus the spacing.
 */
#include "Engine/Widgets/RecyclingGrid.h"

#include <algorithm>

namespace Engine {

static const bool kRegistered = RegisterComponent<RecyclingGrid>("RecyclingGrid");

void RecyclingGrid::Bind(Fields& fields) {
    RecyclingView::Bind(fields);
    for (const char* signal : {"cellWidthChanged", "cellHeightChanged"}) {
        GetObject().Signal(signal).Add(this, [this] {
            UpdateContentLength();
            Arrange();
        });
    }
}

Vector2 RecyclingGrid::GetCellSize() const {
    return {GetObject().Get("cellWidth").As<float>(), GetObject().Get("cellHeight").As<float>()};
}

// With a viewport of 1000 and a pitch of 480, ceil(2.08) + 1 gives 4 rows, or 12 cells in 3
// columns.
int RecyclingGrid::GetCellsInView() const {
    const float pitch = GetCellSize().Y + _settings.Spacing.Y;
    if (pitch <= 0) {
        return 0;
    }
    // A row cut at the top and one cut at the bottom.
    const int rows = static_cast<int>(std::ceil(GetScrollView().GetViewportLength() / pitch)) + 1;
    return rows * _settings.ColumnCount;
}

void RecyclingGrid::Init(int count, CellSource source, const GridSettings& settings) {
    _source = std::move(source);
    _settings = settings;
    // The column count is a divisor throughout, so it must never be 0. Source and settings are
    // stored before SetCount, which already uses them to fill the view.
    _settings.ColumnCount = std::max(_settings.ColumnCount, 1);
    SetCount(count);
}

Object RecyclingGrid::RequestCell(int index) {
    return _source(*this, index, index / _settings.ColumnCount, index % _settings.ColumnCount);
}

void RecyclingGrid::UpdateContentLength() {
    // Rounds up, so 7 cells in 3 columns make (7 + 2) / 3 = 3 rows. Spacing lies between rows
    // only, hence one is taken off below.
    const int rows = (GetCount() + _settings.ColumnCount - 1) / _settings.ColumnCount;
    const float cells = rows > 0 ? rows * (GetCellSize().Y + _settings.Spacing.Y) - _settings.Spacing.Y : 0;
    GetObject().Set("contentLength", _settings.Padding.Top + cells + _settings.Padding.Bottom);
}

void RecyclingGrid::ArrangeCells() {
    const Vector2 size = GetCellSize();
    const Vector2 pitch = size + _settings.Spacing;
    if (pitch.Y <= 0) {
        return;
    }

    const float top = GetScrollView().GetOffset() - _settings.Padding.Top;
    const float bottom = top + GetScrollView().GetViewportLength();
    // A row ends one spacing before the next begins. With height 100 and spacing 10, a top of 105
    // gives floor(115 / 110) = 1, as row 0 already ended at 100.
    const int firstRow = static_cast<int>(std::floor((top + _settings.Spacing.Y) / pitch.Y));
    const int endRow = static_cast<int>(std::ceil(bottom / pitch.Y));
    const int columns = _settings.ColumnCount;
    // Above the first row, within the padding for instance, firstRow is negative. endRow is
    // exclusive, so last is the final index in view, and a last below first means that no cell is.
    const int first = std::max(firstRow * columns, 0);
    const int last = std::min(endRow * columns, GetCount()) - 1;

    // Comes before the loop so that cells leaving the view are back in their pools when Show asks
    // for new ones.
    KeepOnly(first, last);
    for (int index = first; index <= last; ++index) {
        const Object cell = IsShown(index) ? GetShownCell(index) : Show(index);
        const int row = index / columns;
        const int column = index % columns;
        cell.SetSize(size);
        cell.Set("x", _settings.Padding.Left + column * pitch.X);
        cell.Set("y", _settings.Padding.Top + row * pitch.Y);
    }
}

} // namespace Engine
