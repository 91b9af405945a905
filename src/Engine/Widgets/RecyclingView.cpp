/*
 * Keeps a map from index to shown cell and one pool of inactive cells for each template. Arrange
 * drives the work: the derived class's ArrangeCells drops indices with KeepOnly and fills missing
 * ones with Show, which asks the cell source. The source draws on the pools through TakeCell, and
 * _taken carries what it took back to Show. Recycle returns a cell to the pool it came from.
 */
#include "Engine/Widgets/RecyclingView.h"

#include "Engine/Log.h"

#include <algorithm>

namespace Engine {

void RecyclingView::Bind(Fields& fields) {
    fields.Get("templates", _templates);
    GetScrollView().OnValueChanged().Add(this, &RecyclingView::Arrange);
    GetObject().Signal("viewportLengthChanged").Add(this, &RecyclingView::Arrange);
}

void RecyclingView::SetCount(int count) {
    GetScrollView().StopMovement();
    RecycleAll();
    _count = std::max(count, 0);
    // The old cells are already pooled here, so the derived class can reset its measurements
    // without any index still being shown.
    OnCountChanged();
    GetObject().Set("count", _count);
    GetScrollView().SetOffset(GetScrollView().GetOffset());
    Arrange();
}

Template RecyclingView::TemplateNamed(const std::string& name) {
    const auto source = _templates[name].As<Template>();
    if (!source) {
        throw std::invalid_argument(ToString() + " has no cell template named " + name);
    }
    return source;
}

RecycledCell RecyclingView::TakeCell(const std::string& templateName) {
    const Template source = TemplateNamed(templateName);
    // The pointer kept in _taken stays valid when other templates are added, since a std::map does
    // not move its elements.
    Pool& pool = _pools[templateName];
    const bool isMade = pool.empty();
    const Object cell = isMade ? source.Instantiate(GetScrollView().GetContent()) : pool.back();
    if (!isMade) {
        pool.pop_back();
    }
    // The erasure also strikes a prepared cell off the list, so it counts as new only once.
    const bool isNew = isMade || std::erase(_unused, cell) > 0;
    _taken.push_back({cell, &pool});
    cell.SetActive(true);
    return {cell, isNew};
}

bool RecyclingView::Prepare(const std::string& templateName, int poolSize) {
    const Template source = TemplateNamed(templateName);
    Pool& pool = _pools[templateName];
    // Counts only the cells waiting in the pool, not those on show.
    if (std::ssize(pool) >= poolSize) {
        return false;
    }
    const Object cell = source.Instantiate(GetScrollView().GetContent());
    cell.SetActive(false);
    pool.push_back(cell);
    _unused.push_back(cell);
    return true;
}

Object RecyclingView::GetShownCell(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? Object() : found->second.Cell;
}

void RecyclingView::RefreshCell(int index) {
    // Removing the entry makes the index look missing, so Arrange requests it again. For an index
    // out of view nothing happens.
    if (const auto entry = _shown.extract(index)) {
        Recycle(entry.mapped());
        Arrange();
    }
}

void RecyclingView::RefreshShownCells() {
    RecycleAll();
    Arrange();
}

void RecyclingView::Arrange() {
    // Filling a cell can move the others or the view, which leads here again.
    _stale = true;
    // A nested call leaves only the _stale mark, and the outer call then makes another pass
    // instead of recursing.
    if (std::exchange(_arranging, true)) {
        return;
    }
    // The mark is cleared before the pass, so a change made during it is noticed.
    while (std::exchange(_stale, false) && _count > 0) {
        // If an exception got out of here, _arranging would stay set and later calls would do
        // nothing.
        Log::Catching([this] { ArrangeCells(); });
    }
    _arranging = false;
    // Runs even with no cells, and after the flag is cleared, so whatever it triggers can arrange
    // in full.
    OnArranged();
}

// Both ends are inclusive. With 2 to 6 shown, KeepOnly(4, 7) recycles 2 and 3. Trimming from the
// two ends is enough because the map is sorted by index.
void RecyclingView::KeepOnly(int first, int last) {
    while (!_shown.empty() && _shown.rbegin()->first > last) {
        Recycle(_shown.extract(std::prev(_shown.end())).mapped());
    }
    while (!_shown.empty() && _shown.begin()->first < first) {
        Recycle(_shown.extract(_shown.begin()).mapped());
    }
}

// The last cell goes first and a pool hands out its newest, so after a refresh every index has its old cell again.
void RecyclingView::RecycleAll() {
    KeepOnly(0, -1);
}

Object RecyclingView::Show(int index) {
    Object cell;
    Log::Catching([&] { cell = RequestCell(index); });

    ShownCell shown;
    // Cells that were taken but not returned go back to their pools. An object that did not come
    // from TakeCell matches none of them and leaves the place blank.
    for (const ShownCell& taken : std::exchange(_taken, {})) {
        if (taken.Cell == cell) {
            shown = taken;
        } else {
            Recycle(taken);
        }
    }
    // Blank places are recorded too, so IsShown holds for them and the source is not asked again
    // on every scroll.
    _shown[index] = shown;
    return shown.Cell;
}

void RecyclingView::Recycle(const ShownCell& shown) {
    // A blank place has no Home to return to.
    if (shown.Cell) {
        shown.Cell.SetActive(false);
        shown.Home->push_back(shown.Cell);
    }
}

} // namespace Engine
