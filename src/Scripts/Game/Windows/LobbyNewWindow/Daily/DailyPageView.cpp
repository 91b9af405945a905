/*
 * Shows the daily patterns in a recycling list. Init measures the screen and reads the date,
 * OnEnable decides whether to build the list or just refresh it, and OnGetItemByIndex turns an
 * entry into a heading or a pattern cell when the list asks for one. The entries and the list's
 * count must agree, so both are set together in InitializeScroll.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyPageView.h"

#include "Engine/Localization.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/Managers/TimerManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyIconItem.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailySeparatorItem.h"
#include "Varnholt/DIContainer/Services.h"

using namespace Engine;
using Varnholt::DIContainer::Service;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered =
    RegisterComponent<DailyPageView>("DailyPageView") && RegisterComponent<DailySeparatorItem>("DailySeparatorItem");

static constexpr float kShareOfScreenHeight = 0.68f;
static constexpr float kCellWidth = 900;

void DailyPageView::Bind(Fields& fields) {
    fields.Get("dayList", _dayList);
    fields.Get("container", _container);
    fields.Get("bottomDayText", _bottomDayText);
}

void DailyPageView::Init() {
    const Vector2 screen = Service<Common::ContentRoot>().GetRealScreenSize();
    _container.SetSize({screen.X, screen.Y * kShareOfScreenHeight});
    // Centres the column of cells: a screen 1080 wide leaves 90 on each side.
    _xOffset = (screen.X - kCellWidth) / 2;

    _startDateTime = Clock::ToLocal(kDailyStart);
    TakeToday();
    // Clearing a pattern regenerates the entries from the same two dates, so their number stays as
    // the list knows it.
    ServiceLocator::Instance()->ProgressComponent->OnClearClick.Add(this, &DailyPageView::SetItemsData);
}

void DailyPageView::OnEnable() {
    // A lobby left open past midnight lists the new day the next time the page is shown.
    const bool isNewDay = TakeToday();
    // Init has already taken today's date, so the first showing on the same day is no new day. The
    // flag makes sure that the list is still built then.
    if (isNewDay || !_initialized) {
        InitializeScroll();
    } else {
        _dayList->RefreshShownCells();
    }
}

bool DailyPageView::TakeToday() {
    // The backend's date decides, so turning the device's clock forward opens no pattern early.
    const DateTime now = Service<Managers::TimerManager>().Now();
    const std::chrono::sys_days today = std::chrono::floor<std::chrono::days>(now);
    // Compares whole days, so 23:59 and 00:01 differ while two times on one date do not.
    const bool isNewDay = today != std::chrono::floor<std::chrono::days>(_currentDateTime);
    // Stored on every call, so a change of day is reported once.
    _currentDateTime = now;
    _bottomDayText.SetText(std::to_string(static_cast<unsigned>(std::chrono::year_month_day(today).day())));
    return isNewDay;
}

void DailyPageView::InitializeScroll() {
    // Must come first: Init below needs the number of entries, and the callback reads them.
    SetItemsData();
    _dayList->SetCrossOffset(_xOffset);
    _dayList->Init(static_cast<int>(_dailyData.size()), std::bind_front(&DailyPageView::OnGetItemByIndex, this));
    _initialized = true;
}

void DailyPageView::SetItemsData() {
    _dailyData = GenerateDailyDataList(_startDateTime, _currentDateTime);
}

Object DailyPageView::OnGetItemByIndex(RecyclingList& list, int index) const {
    // An index outside the entries gets an empty object in place of a cell.
    if (index < 0 || index >= std::ssize(_dailyData)) {
        return {};
    }
    const DailyData& entry = _dailyData[index];
    if (entry.IsHeading()) {
        const Object heading = list.TakeCell("Separator");
        heading.GetComponent<DailySeparatorItem>()->SetText(Localization::MonthAndYear(entry.HeadedMonth()));
        return heading;
    }

    const RecycledCell object = list.TakeCell("DailyIconItem");
    DailyIconItem& cell = *object.GetComponent<DailyIconItem>();
    // A recycled cell has been through Init before, so it just gets new data below.
    if (object.IsNew) {
        cell.Init();
    }
    cell.SetItemData(entry.ImageIndex);
    cell.SetDay(entry.DayNumber, Localization::WeekdayName(entry.Date), entry.ActiveDay);
    return cell.GetObject();
}

} // namespace Game::Windows::LobbyWingowNew
