#pragma once

#include "Engine/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Texts for numbers and times. Those with a coin are for Text::SetTaggedText.
namespace Common::StringUtils {

/// "999", "12.3K", "1.23M", "1.235B".
std::string TextRound(std::int64_t number);
inline std::string GetTextRound(std::int64_t number) {
    return TextRound(number);
}

std::string GetTextRoundCoin(std::int64_t number);
/// The coin and the number in full, grouped as the system does it.
std::string GetCoinsFormat(std::int64_t number);
std::string GetCoinsFormat(std::string_view text);

// Of a Unix time, in the device's time zone.
Engine::LocalDateTime GetDateFormat(std::int64_t seconds);
/// "2024/09/30".
std::string GetDayFormat(std::int64_t seconds);
/// Unpadded: five past nine is "9:5".
std::string GetHourFormat(std::int64_t seconds);

/// A countdown: "2 days", "1:00:00", "00:59", and "0:00" once it has run out.
std::string GetTimeFormat(std::int64_t secondsLeft);

} // namespace Common::StringUtils
