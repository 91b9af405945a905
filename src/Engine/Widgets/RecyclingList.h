#pragma once

#include "Engine/Widgets/RecyclingView.h"

namespace Engine {

/// The component of a RecyclingList control: one column or row of cells, each as long as its object is once filled.
///
///     RecyclingList { id: list; spacing: 20; templates: ({ "Item": row }); Component { id: row; Card { ... } } }
///
/// A view reads it as a Ref<RecyclingList> field.
class RecyclingList : public RecyclingView {
public:
    using CellSource = std::function<Object(RecyclingList& list, int index)>;

    void Init(int count, CellSource source);

    /// The cells' distance from the left edge of a column, or from the top edge of a row.
    void SetCrossOffset(float offset);

    /// Puts the cell at the start of the view at once, or as near to it as the content allows.
    void MoveTo(int index);

    // ---- Pages: with `snaps: true` every drag ends with one cell at the start of the view ----

    /// Also raised before the wheel turns a page.
    Event<> OnBeginDrag;
    /// The list is on its way to the nearest cell by now. A handler may send it elsewhere with SnapTo.
    Event<> OnEndDrag;
    /// Also raised when the list is first filled. The nearest cell is shown by then.
    Event<> OnSnapIndexChanged;

    /// The cell nearest to the start of the view; -1 in an empty list.
    int GetSnapIndex() const { return _snapIndex; }
    /// Glides to the cell; an index beyond either end means that end.
    void SnapTo(int index);

    /// Of the current or last drag, in units a second; positive towards the right, or downwards.
    float GetVelocity() const { return GetObject().Get("dragVelocity").As<float>(); }
    /// From the left or top edge of the view to that of the cell.
    float GetPositionInView(int index) const;

private:
    void Bind(Fields& fields) override;
    void LateUpdate() override { PublishLength(); }

    Object RequestCell(int index) override { return _source(*this, index); }
    void ArrangeCells() override;
    void OnCountChanged() override;
    void OnArranged() override;

    void SetLength(int index, float length);
    float LengthOf(int index) const;
    void UpdateStarts();
    void PublishLength();
    int IndexAt(float offset) const;
    int NearestIndex() const;
    float RestingOffset(int index) const;

    void EndDrag();
    void TurnPage(int direction);

    CellSource _source;
    bool _snaps = false;
    float _spacing = 0;
    float _leadingPadding = 0;
    float _trailingPadding = 0;
    float _crossOffset = 0;

    /// Zero for a cell that has not been seen yet. It counts as long as the longest that was.
    std::vector<float> _lengths;
    float _longest = 0;
    std::vector<float> _starts;
    double _contentLength = 0;
    double _publishedLength = 0;

    int _snapIndex = -1;
};

} // namespace Engine
