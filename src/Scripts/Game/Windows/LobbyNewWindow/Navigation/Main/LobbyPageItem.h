#pragma once

#include "Engine/Widgets/RecyclingGrid.h"
#include "Scripts/Game/Common/DeviceType.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"

namespace Game::Windows::LobbyWingowNew {

/// A scrolling grid of pattern cells, with as many columns as suit the device.
class LobbyPageItem : public Engine::Component {
public:
    static constexpr int MOBILE_COLUMNCOUNT = 2;
    static constexpr int TABLET_COLUMNCOUNT = 3;

    /// The space above the first row, before it is scaled for the device.
    int TopOffset = 0;

    /// Lays out an empty grid.
    void Init(float width, Common::DeviceType deviceType);

    /// Shows the category's patterns, by ascending id if asked to sort. The scroll position stays.
    void SetItemData(ServerSettings::CategoryData category, bool sort);

    /// Makes one more of the cells that a screenful needs, and tells whether it did. After Init.
    bool PrepareCell() const { return _grid->Prepare("LobbyIconItem", _grid->GetCellsInView()); }

    Engine::ScrollView GetScrollView() const { return _grid->GetScrollView(); }

protected:
    void Bind(Engine::Fields& fields) override;

    virtual Engine::Object OnGetItemByRowColumn(Engine::RecyclingGrid& grid, int itemIndex, int row, int column);

    /// The component of a cell made from the grid's template of that name, initialised on its first use.
    template <class Cell>
    Cell& TakeCell(const std::string& templateName) {
        const Engine::RecycledCell object = _grid->TakeCell(templateName);
        Cell& cell = *object.GetComponent<Cell>();
        if (object.IsNew) {
            cell.Init();
        }
        return cell;
    }

    Engine::Ref<Engine::RecyclingGrid> _grid;

private:
    void CalculateLayout(bool isWideScreen);
    void SetPadding(float factor);

    ServerSettings::CategoryData _categoryData;
    float _realWidth = 0;
    Engine::GridSettings _settingParam;
};

} // namespace Game::Windows::LobbyWingowNew
