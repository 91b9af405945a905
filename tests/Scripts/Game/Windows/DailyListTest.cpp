/*
 * Checks the list of daily patterns, which runs from today back to the first day with a heading
 * above each month. ListAt builds it for a given moment and time zone, and Describe turns entries
 * into short words so that a whole stretch can be compared as one text.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

using namespace std::chrono;
using namespace Game::Windows::LobbyWingowNew;

namespace {

std::vector<DailyData> ListAt(Engine::DateTime now, hours zone) {
    // The start is one instant for everyone, so its local time moves with the zone. At UTC+3 it
    // falls within September 30 and the first pattern comes on October 1; at UTC-8 the first is
    // still that of September 30.
    return GenerateDailyDataList(Engine::LocalDateTime(kDailyStart.time_since_epoch() + zone), now);
}

/// A heading reads "[month/year]" and a day "day=pattern", with a star when it is today.
std::string Describe(std::span<const DailyData> entries) {
    std::vector<std::string> words;
    for (const DailyData& entry : entries) {
        const year_month_day month = entry.HeadedMonth();
        words.push_back(entry.IsHeading()
                            ? fmt::format("[{}/{}]", unsigned(month.month()), int(month.year()))
                            : fmt::format("{}={}{}", entry.DayNumber, entry.ImageIndex, entry.ActiveDay ? "*" : ""));
    }
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace

TEST(DailyList, BeginsWithTodayUnderItsMonthAllDay) {
    const struct {
        year_month_day Today;
        hours Zone;
        const char* FirstFour;
    } cases[] = {
        {2024y / September / 29, 0h, "[9/2024]"},
        {2024y / September / 30, 0h, "[9/2024] 30=5000*"},
        {2024y / September / 30, 3h, "[9/2024]"},
        {2024y / October / 1, 0h, "[10/2024] 1=5001* [9/2024] 30=5000"},
        {2024y / October / 1, -8h, "[10/2024] 1=5001* [9/2024] 30=5000"},
        {2024y / October / 1, 3h, "[10/2024] 1=5000*"},
        {2025y / January / 1, 3h, "[1/2025] 1=5092* [12/2024] 31=5091"},
        // The 359th day.
        {2025y / September / 23, 0h, "[9/2025] 23=5000* 22=5357 21=5356"},
        {2025y / September / 24, 3h, "[9/2025] 24=5000* 23=5357 22=5356"},
        // The third year.
        {2027y / March / 1, -8h, "[3/2027] 1=5166* [2/2027] 28=5165"},
    };
    for (const auto& [today, zone, firstFour] : cases) {
        // The first and the last second of a day must give the same list.
        for (const seconds time : {0s, 86399s}) {
            const auto list = ListAt(sys_days(today) + time, zone);
            // Headings count among the four entries; before the first day the list holds just a
            // heading.
            EXPECT_EQ(Describe(std::span(list).first(std::min<std::size_t>(4, list.size()))), firstFour)
                << "UTC" << std::showpos << zone.count() << ", second " << time.count();
        }
    }
}

TEST(DailyList, InTheThirdYearEveryDateKeepsItsPatternAndOnlyTodayIsMarked) {
    const auto list = ListAt(sys_days(2026y / October / 2), 0h);

    EXPECT_EQ(std::ranges::count_if(list, &DailyData::ActiveDay), 1);
    EXPECT_EQ(std::ranges::count_if(list, &DailyData::IsHeading), 26);
    // September 2024 to October 2026 makes 26 headings. September 30, 2024 to October 2, 2026,
    // both included, makes 733 days, or two full rounds of 358 patterns and 17 more.
    EXPECT_EQ(list.size(), 26 + 733);
    EXPECT_EQ(Describe(std::span(list).last(4)), "2=5002 1=5001 [9/2024] 30=5000");
}
