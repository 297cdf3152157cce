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
    // begins with the build and a tab. A notice that is not plain text (a
    // byte-order mark, a NUL) or whose line for the build goes on with other
    // than a decimal number is Unreadable, with `fault` saying why: it is a
    // damaged notice, not a word to update from the store.
    static constexpr int Unreadable = -1;
    static std::optional<int> PatchOf(std::string_view notice, int build, std::string* fault = nullptr);
};

} // namespace game
