/*
 * Puts a grid of mystery patterns into the common window for paid patterns. When the view gets its
 * model, it prepares the page and sets the grid's count; the grid then asks the page for cells by
 * index, and the page turns each index into a pattern id. A tapped cell raises a static event, on
 * which the base controller buys and starts the pattern.
 */
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Windows/MysteryWindow/MysteryIconItem.h"
#include "Scripts/Game/Windows/PaidPatterns/PaidPatternsController.h"
#include "Scripts/Game/Windows/PaidPatterns/PaidPatternsView.h"

using namespace Engine;
using namespace Game::Constants::AppConstants;
using namespace Game::Windows::PaidPatterns;

/// Sells patterns whose pictures the player first sees by stitching them.
namespace Game::Windows::MysteryWindow {

class MysteryPageItem : public LobbyWingowNew::LobbyPageItem {
public:
    // Both end ids are included: ids 10 to 14 would make 14 - 10 + 1 = 5 patterns.
    static constexpr int kMysteryPatternsCount = kMysteryEndPatternId - kMysteryStartPatternId + 1;

    void SetData() { _grid->SetCount(kMysteryPatternsCount); }

private:
    Object OnGetItemByRowColumn(RecyclingGrid&, int itemIndex, int, int) override {
        // A negative index has no pattern, so the grid gets an empty object.
        if (itemIndex < 0) {
            return {};
        }
        auto& cell = TakeCell<MysteryIconItem>("MysteryIconItem");
        cell.SetItemData(kMysteryStartPatternId + itemIndex);
        return cell.GetObject();
    }
};

struct MysteryWindowModel : PaidPatternsModel {};

class MysteryWindowView : public PaidPatternsView<MysteryWindowModel> {
    void Bind(Fields& fields) override {
        PaidPatternsView::Bind(fields);
        fields.Get("mysteryPageItem", _mysteryPageItem);
    }

    void SetModel() override {
        PaidPatternsView::SetModel();
        InitPage(*_mysteryPageItem);
        _mysteryPageItem->SetData();
    }

    Ref<MysteryPageItem> _mysteryPageItem;
};

class MysteryWindowController : public PaidPatternsController<MysteryWindowView, MysteryIconItem> {
public:
    MysteryWindowController() : PaidPatternsController(WindowId::MysteryWindow) {}
};

static const bool kRegistered = RegisterComponent<MysteryPageItem>("MysteryPageItem") &&
                                RegisterComponent<MysteryWindowView>("MysteryWindowView") &&
                                Varnholt::MVC::RegisterController<MysteryWindowController>();

} // namespace Game::Windows::MysteryWindow
