#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The update notice of the content server: lines (separated by line feeds
// or carriage returns) of a build number, a tab and that build's patch
// version, all decimal.
struct UpdateNotice {
    // Minutes since 0001-01-01 00:00 UTC of a Unix time: the notice's cache breaker.
    static std::int64_t MinutesSinceYearOne(double unixSeconds);
    // "<base>/android/": the base gets one "/" when it has none.
    static std::string ContentFolder(std::string base);
    // The patch version of the first line for `build`; none when no line
    // begins with the build and a tab, and 0 when the rest of that line is
    // not a decimal number.
    static std::optional<int> PatchOf(std::string_view notice, int build);
};

} // namespace game
