/*
 * Builds the daily list, newest day first, by walking back from today to the start date. Each day
 * gets a pattern id from its distance to the start.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyData.h"

#include "Scripts/Game/Constants/AppConstants.h"

using namespace std::chrono;
using namespace Game::Constants::AppConstants;

namespace Game::Windows::LobbyWingowNew {

year_month_day DailyData::HeadedMonth() const {
    // A lower heading carries the first of the month above it, so 1 March gives 1 February.
    return DayNumber == kTopHeading ? Date : Date - months(1);
}

std::vector<DailyData> GenerateDailyDataList(Engine::LocalDateTime start, Engine::DateTime current) {
    const sys_days first = year_month_day(floor<days>(start));
    const sys_days today = floor<days>(current);

    std::vector<DailyData> entries{{.Date = today, .DayNumber = DailyData::kTopHeading}};
    for (sys_days date = today; date >= first; date -= days(1)) {
        const int dayNumber = static_cast<int>(static_cast<unsigned>(year_month_day(date).day()));
        // The start date gets kFirstDailyId, and the ids repeat after kDailyItemsCount days.
        const int patternId = kFirstDailyId + static_cast<int>((date - first).count() % kDailyItemsCount);
        entries.push_back({.Date = date, .ImageIndex = patternId, .DayNumber = dayNumber, .ActiveDay = date == today});
        // The first of a month closes its block, so the next heading follows it. On the start date
        // no days are left to head.
        if (dayNumber == 1 && date != first) {
            entries.push_back({.Date = date, .DayNumber = DailyData::kMonthHeading});
        }
    }
    return entries;
}

} // namespace Game::Windows::LobbyWingowNew
