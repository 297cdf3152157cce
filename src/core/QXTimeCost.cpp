/*
 * Runs a countdown against an absolute end time on the real-time clock and formats seconds for
 * display. Start sets the end time and clears the ended flag; the queries compare the clock with
 * it and set the flag once nothing is left, after which they answer without the clock until the
 * next Start.
 */
#include "core/QXTimeCost.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace game {
namespace {

// A function-local static is built on first use, so the source can be installed before this file's
// globals are initialised.
std::function<std::string()>& DaysText() {
    static std::function<std::string()> source;
    return source;
}

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;

std::string Clock(int first, int second) { return fmt::format("{:02}:{:02}", first, second); }
std::string Clock(int first, int second, int third) { return fmt::format("{:02}:{:02}:{:02}", first, second, third); }

} // namespace

void QXTimeCost::Start(float sec) {
    _isEnd = false;
    _endTime = engine::Time::RealtimeSinceStartup() + static_cast<double>(sec);
}

double QXTimeCost::Remaining() const { return _endTime - engine::Time::RealtimeSinceStartup(); }

float QXTimeCost::End() {
    float left = 0.0f;
    if (!_isEnd) {
        const double remaining = Remaining();
        if (remaining > 0.0) left = static_cast<float>(remaining);
    }
    _isEnd = true;
    return left;
}

bool QXTimeCost::IsTimeUp() {
    if (_isEnd) return true;
    if (Remaining() > 0.0) return false;
    _isEnd = true;
    return true;
}

float QXTimeCost::GetLifeSeconds() {
    if (_isEnd) return 0.0f;
    const double remaining = Remaining();
    if (remaining > 0.0) return static_cast<float>(remaining);
    _isEnd = true;
    return 0.0f;
}

std::string QXTimeCost::GetTimeString(unsigned nType) {
    // A countdown the server sent may outlast what an int counts.
    const double left = std::min<double>(GetLifeSeconds(), std::numeric_limits<int>::max());
    // The limit was compared as a double because a float rounds 2147483647 up to 2147483648, which
    // the cast to int could not hold.
    return GetTimeString(static_cast<int>(left), nType);
}

std::string QXTimeCost::GetTimeString(int Seconds, unsigned nType) {
    // For 3725 seconds this gives 2, with 5 seconds and 1 total hour: style 1 shows 01:02:05 and
    // style 4 shows 62:05.
    const int minutesOfHour = Seconds / SecondsPerMinute % 60;
    const int secondsOfMinute = Seconds % SecondsPerMinute;
    const int totalHours = Seconds / SecondsPerHour;
    const int days = Seconds / SecondsPerDay;
    switch (nType) {
    case 1:
        if (Seconds < SecondsPerDay) return Clock(totalHours, minutesOfHour, secondsOfMinute);
        // Calling an empty std::function throws, hence the test before the call.
        return std::to_string(days) + (DaysText() ? DaysText()() : std::string());
    case 2: return Clock(totalHours, minutesOfHour);
    case 3: return std::to_string(Seconds);
    case 4: return Clock(Seconds / SecondsPerMinute, secondsOfMinute);
    case 5: return std::to_string(days + 1);
    default: return Clock(totalHours % 24, minutesOfHour, secondsOfMinute);
    }
}

void QXTimeCost::SetDaysText(std::function<std::string()> source) { DaysText() = std::move(source); }

} // namespace game
