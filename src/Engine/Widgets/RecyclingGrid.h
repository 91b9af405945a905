#pragma once

#include "Engine/Widgets/RecyclingView.h"

namespace Engine {

struct GridPadding {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

struct GridSettings {
    int ColumnCount = 1;
    Vector2 Spacing;
    GridPadding Padding;
};

/// The component of a RecyclingGrid control: equal cells in rows, scrolling vertically.
///
///     RecyclingGrid { id: grid; cellWidth: 470; cellHeight: 470; templates: ({ "LobbyIconItem": icon }) }
///
/// A view reads it as a Ref<RecyclingGrid> field. The grid gives each cell its size.
class RecyclingGrid : public RecyclingView {
public:
    using CellSource = std::function<Object(RecyclingGrid& grid, int index, int row, int column)>;

    Vector2 GetCellSize() const;
    /// The most cells that the view can show at once.
    int GetCellsInView() const;

    void Init(int count, CellSource source, const GridSettings& settings);

private:
    void Bind(Fields& fields) override;

    Object RequestCell(int index) override;
    void ArrangeCells() override;
    void OnCountChanged() override { UpdateContentLength(); }

    void UpdateContentLength();

    CellSource _source;
    GridSettings _settings;
};

} // namespace Engine
