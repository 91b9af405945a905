/*
 * Pins down the exact texts made for numbers, coins, countdowns and dates. Tables pair each input
 * with its text and concentrate on the values where the unit or the rounding changes.
 */
#include "Scripts/Game/Common/StringUtils.h"

#include <gtest/gtest.h>

using namespace Common::StringUtils;
using namespace std::chrono;

TEST(StringUtils, AbbreviatesLargeNumbers) {
    // Thousands keep at most one decimal, millions two and billions three, without trailing zeros.
    // The unit is chosen before rounding, so 999999 gives 1000K and not 1M. INT64_MIN is included
    // because its negation does not fit the type.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-999, "-999"},         {999, "999"},
        {1000, "1K"},           {1050, "1.1K"},
        {-1500, "-1.5K"},       {12345, "12.3K"},
        {100000, "100K"},       {999999, "1000K"},
        {1000000, "1M"},        {1050000, "1.05M"},
        {1234567, "1.23M"},     {1000000000, "1B"},
        {1234567890, "1.235B"}, {INT64_MIN, "-9223372036.855B"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(TextRound(number), text);
    }
    EXPECT_EQ(GetTextRoundCoin(1500), "<sprite index='0'>1.5K");
    EXPECT_EQ(GetCoinsFormat(240), "<sprite index='0'> 240");
}

TEST(StringUtils, CountsDownInTheLargestUnitThatIsLeft) {
    // Negative time counts as zero, and from a full day on the text gives days.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "0:00"},      {0, "0:00"},         {59, "00:59"},     {3599, "59:59"},
        {3600, "1:00:00"}, {86399, "23:59:59"}, {86400, "1 days"},
    };
    for (const auto& [secondsLeft, text] : cases) {
        EXPECT_EQ(GetTimeFormat(secondsLeft), text);
    }
}

TEST(StringUtils, ShowsDatesInLocalTime) {
    // Built from local time, so the expected texts hold in whatever zone the test runs.
    const Engine::DateTime time = Engine::Clock::FromLocal(local_days(2025y / March / 4) + 9h + 5min);
    const std::int64_t unixSeconds = floor<seconds>(time).time_since_epoch().count();

    EXPECT_EQ(GetDayFormat(unixSeconds), "2025/03/04");
    EXPECT_EQ(GetHourFormat(unixSeconds), "9:5");
}
