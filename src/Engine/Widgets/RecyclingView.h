#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"
#include "Engine/Widgets/ScrollView.h"

#include <map>

namespace Engine {

/// A cell on its way to being filled.
struct RecycledCell : Object {
    /// True the first time this object is handed out.
    bool IsNew = false;
};

/// What the recycling list and grid share: only the cells in view are active, and the others wait in a pool.
///
/// Whenever an index comes into view, the game's cell source takes a cell with TakeCell, fills it and returns it; an
/// empty object leaves the place blank. A cell is always switched off between two uses, which ends its routines.
class RecyclingView : public Component {
public:
    ScrollView GetScrollView() const { return ScrollView(GetObject()); }

    int GetCount() const { return _count; }
    /// Stops any movement and fills the view afresh. The scroll position stays as far as the new content reaches.
    void SetCount(int count);

    /// For the cell source: an active cell of one of the control's named templates. An unknown name throws.
    RecycledCell TakeCell(const std::string& templateName);

    /// Makes one inactive cell ahead of need, unless the pool of that template already holds this many, and tells
    /// whether it made one. Making a cell is costly, so a view that knows it will soon fill can spread them over
    /// frames.
    bool Prepare(const std::string& templateName, int poolSize);

    /// Empty for an index that is out of view.
    Object GetShownCell(int index) const;

    // These ask the cell source again.
    void RefreshCell(int index);
    void RefreshShownCells();

protected:
    void Bind(Fields& fields) override;

    /// Places the cells that are in view and pools the rest.
    void Arrange();

    // For ArrangeCells.
    void KeepOnly(int first, int last);
    bool IsShown(int index) const { return _shown.contains(index); }
    Object Show(int index);

private:
    using Pool = std::vector<Object>;

    struct ShownCell {
        Object Cell;
        Pool* Home = nullptr;
    };

    virtual Object RequestCell(int index) = 0;
    virtual void ArrangeCells() = 0;
    virtual void OnCountChanged() = 0;
    virtual void OnArranged() {}

    Template TemplateNamed(const std::string& name);
    void RecycleAll();
    static void Recycle(const ShownCell& shown);

    Value _templates;
    std::map<std::string, Pool> _pools;
    /// Prepared cells that no cell source has had yet.
    std::vector<Object> _unused;
    std::map<int, ShownCell> _shown;
    /// What the cell source has taken during the current request.
    std::vector<ShownCell> _taken;
    int _count = 0;
    bool _arranging = false;
    bool _stale = false;
};

} // namespace Engine
