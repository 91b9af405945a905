#pragma once

#include "Engine/Clock.h"

#include <string>
#include <string_view>

/// The language is the system's when the game speaks it, and English otherwise. Templates use qsTrId("key").
namespace Engine::Localization {

/// A key without a translation gives itself.
std::string Translate(std::string_view key);

// In the current language, with the first letter in upper case.
std::string WeekdayName(std::chrono::year_month_day date);
std::string MonthAndYear(std::chrono::year_month_day date);

// In the system's own conventions.
std::string ShortTime(LocalDateTime time);
std::string GroupedNumber(std::int64_t number);

} // namespace Engine::Localization
