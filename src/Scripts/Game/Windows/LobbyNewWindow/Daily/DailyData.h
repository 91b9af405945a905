#pragma once

#include "Engine/Clock.h"

#include <vector>

namespace Game::Windows::LobbyWingowNew {

/// One entry of the daily list: a day, or a heading above the days of a month.
struct DailyData {
    // The day numbers that mark a heading.
    static constexpr int kMonthHeading = 0;
    static constexpr int kTopHeading = 40;

    /// The top heading has today's date. Any other heading has that of the entry above it, the first of a month.
    std::chrono::year_month_day Date;
    /// The day's pattern id.
    int ImageIndex = 0;
    int DayNumber = 0;
    /// Whether it is today.
    bool ActiveDay = false;

    bool IsHeading() const { return DayNumber == kMonthHeading || DayNumber == kTopHeading; }

    /// A date in the month that a heading names.
    std::chrono::year_month_day HeadedMonth() const;
};

/// The local date of this instant has the first daily pattern.
inline constexpr Engine::DateTime kDailyStart{std::chrono::seconds(1727731200)};

/// Every date from the current one back to the start's, under month headings. The times of day play no part.
std::vector<DailyData> GenerateDailyDataList(Engine::LocalDateTime start, Engine::DateTime current);

} // namespace Game::Windows::LobbyWingowNew
