/*
 * Gives the time from the system's clock or, after Set, from a stored count that AdvanceClock
 * moves on.
 */
#include "Engine/Clock.h"

#include "Engine/FrameSteps.h"

#include <QDateTime>

#include <atomic>
#include <cmath>

namespace Engine {
namespace {

std::atomic<bool> isSet = false;
std::atomic<std::int64_t> setMicroseconds = 0;

} // namespace

DateTime Clock::Now() {
    return DateTime(TimeSpan(isSet ? setMicroseconds / 1000 : QDateTime::currentMSecsSinceEpoch()));
}

LocalDateTime Clock::ToLocal(DateTime time) {
    const int offset = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count()).offsetFromUtc();
    return LocalDateTime(time.time_since_epoch() + std::chrono::seconds(offset));
}

DateTime Clock::FromLocal(LocalDateTime time) {
    // The local digits are first read as UTC, only to split them into date and time, then rebuilt
    // as local time so that Qt applies the zone's offset.
    const QDateTime digits = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
    return DateTime(TimeSpan(QDateTime(digits.date(), digits.time()).toMSecsSinceEpoch()));
}

void Clock::Set(DateTime time) {
    setMicroseconds = time.time_since_epoch().count() * 1000;
    // Raised after the time is stored, so a thread that sees the flag also sees the time.
    isSet = true;
}

void FrameSteps::AdvanceClock(double seconds) {
    setMicroseconds += std::llround(seconds * 1e6);
}

} // namespace Engine
