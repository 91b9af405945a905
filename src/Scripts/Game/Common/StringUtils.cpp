/*
 * Turns numbers and times into text for display. The coin formats put a sprite tag before a number
 * that TextRound has shortened or the localization has grouped. The day and hour formats both go
 * through GetDateFormat to reach local time, while the countdown treats its seconds as a plain
 * duration and needs no time zone.
 */
#include "Scripts/Game/Common/StringUtils.h"

#include "Engine/Localization.h"

#include <fmt/core.h>

using namespace Engine;
namespace chrono = std::chrono;

namespace Common::StringUtils {

static constexpr std::string_view kCoin = "<sprite index='0'>";

/// In whole numbers throughout, so that a half rounds away from zero exactly.
static std::string Abbreviate(std::uint64_t amount, std::uint64_t unit, int decimals, char suffix) {
    std::uint64_t stepsPerUnit = 1;
    for (int digit = 0; digit < decimals; ++digit) {
        stepsPerUnit *= 10;
    }
    // For 12,345 with a unit of 1,000 and one decimal, a step is 100 and steps is (12,345 + 50) /
    // 100 = 123, which reads 12.3.
    const std::uint64_t step = unit / stepsPerUnit;
    const std::uint64_t steps = (amount + step / 2) / step;

    // The remainder is padded to the full number of decimals, so 1,050,000 reads 1.05M and not
    // 1.5M.
    std::string text = fmt::format("{}.{:0{}}", steps / stepsPerUnit, steps % stepsPerUnit, decimals);
    // The point stops the erasing, so zeros of the whole part survive: 10,000 goes from "10.0" to
    // "10." and then to "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + suffix;
}

std::string TextRound(std::int64_t number) {
    // Negating as unsigned gives the right amount even for the lowest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    const std::uint64_t amount = number < 0 ? 0 - static_cast<std::uint64_t>(number) : number;
    const std::string sign = number < 0 ? "-" : "";
    if (amount < 1'000) {
        return std::to_string(number);
    }
    if (amount < 1'000'000) {
        return sign + Abbreviate(amount, 1'000, 1, 'K');
    }
    if (amount < 1'000'000'000) {
        return sign + Abbreviate(amount, 1'000'000, 2, 'M');
    }
    return sign + Abbreviate(amount, 1'000'000'000, 3, 'B');
}

std::string GetTextRoundCoin(std::int64_t number) {
    return fmt::format("{}{}", kCoin, TextRound(number));
}

std::string GetCoinsFormat(std::int64_t number) {
    return GetCoinsFormat(Localization::GroupedNumber(number));
}

std::string GetCoinsFormat(std::string_view text) {
    return fmt::format("{} {}", kCoin, text);
}

LocalDateTime GetDateFormat(std::int64_t seconds) {
    return Clock::ToLocal(DateTime(chrono::seconds(seconds)));
}

std::string GetDayFormat(std::int64_t seconds) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(GetDateFormat(seconds)));
    return fmt::format("{:04}/{:02}/{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string GetHourFormat(std::int64_t seconds) {
    const LocalDateTime local = GetDateFormat(seconds);
    // Taking away the start of the local day leaves the time since midnight.
    const chrono::hh_mm_ss time(local - chrono::floor<chrono::days>(local));
    return fmt::format("{}:{}", time.hours().count(), time.minutes().count());
}

std::string GetTimeFormat(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        return "0:00";
    }
    const chrono::seconds left(secondsLeft);
    if (left >= chrono::days(1)) {
        return fmt::format("{} days", chrono::floor<chrono::days>(left).count());
    }
    // 3,725 seconds read "1:02:05", and 65 seconds, with no hours to show, "01:05".
    const chrono::hh_mm_ss time(left);
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
    return time.hours().count() == 0 ? minutesAndSeconds
                                     : fmt::format("{}:{}", time.hours().count(), minutesAndSeconds);
}

} // namespace Common::StringUtils
