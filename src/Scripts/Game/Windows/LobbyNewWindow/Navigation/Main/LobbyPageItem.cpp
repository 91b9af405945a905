/*
 * Lays out a grid for the device's width and feeds it pattern cells on demand. Init fixes the
 * columns, gaps and padding; SetItemData then supplies the ids, and the grid asks for each cell by
 * index.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyPageItem.h"

#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyIconItem.h"

#include <algorithm>

using namespace Engine;
using Common::DeviceType;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<LobbyPageItem>("LobbyPageItem");

static constexpr float kLongTopFactor = 1.1f;
static constexpr int kBottomPadding = 300;

void LobbyPageItem::Bind(Fields& fields) {
    fields.Get("grid", _grid);
    fields.Get("topOffset", TopOffset);
}

void LobbyPageItem::Init(float width, DeviceType deviceType) {
    _realWidth = width;
    CalculateLayout(deviceType == DeviceType::Tablet);
    // Follows CalculateLayout, since the side padding is taken from the spacing worked out there.
    SetPadding(deviceType == DeviceType::Long ? kLongTopFactor : 1);
    _grid->Init(0, std::bind_front(&LobbyPageItem::OnGetItemByRowColumn, this), _settingParam);
}

void LobbyPageItem::CalculateLayout(bool isWideScreen) {
    const int columns = isWideScreen ? TABLET_COLUMNCOUNT : MOBILE_COLUMNCOUNT;
    _grid->GetObject().SetSize({_realWidth, _grid->GetObject().GetSize().Y});

    // The width left over is shared by the gaps between columns and the two edges. At width 1080
    // with two cells of 480, the gap is 120 / 3 = 40, and rows are 20 apart.
    const float gap = (_realWidth - _grid->GetCellSize().X * columns) / (columns + 1);
    _settingParam.ColumnCount = columns;
    _settingParam.Spacing = {gap, gap / 2};
}

void LobbyPageItem::SetPadding(float factor) {
    const int side = static_cast<int>(_settingParam.Spacing.X);
    _settingParam.Padding = {side, side, static_cast<int>(TopOffset * factor), kBottomPadding};
}

void LobbyPageItem::SetItemData(ServerSettings::CategoryData category, bool sort) {
    _categoryData = std::move(category);
    if (sort) {
        std::ranges::sort(_categoryData.Items);
    }
    // The count changes last, because the callback reads the stored ids by index.
    _grid->SetCount(static_cast<int>(_categoryData.Items.size()));
}

Object LobbyPageItem::OnGetItemByRowColumn(RecyclingGrid&, int itemIndex, int, int) {
    if (itemIndex < 0 || itemIndex >= std::ssize(_categoryData.Items)) {
        return {};
    }
    // The cell may have shown another pattern before, so SetItemData has to reset it fully.
    auto& cell = TakeCell<LobbyIconItem>("LobbyIconItem");
    cell.SetItemData(_categoryData.Items[itemIndex]);
    return cell.GetObject();
}

} // namespace Game::Windows::LobbyWingowNew
