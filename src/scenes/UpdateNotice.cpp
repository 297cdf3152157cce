/*
 * Builds the two varying pieces of an update request, a minute count and a folder, and reads the
 * patch number out of the notice text. The functions share no state. PatchOf keeps three outcomes
 * apart: a patch number, no line for the build, and Unreadable with a reason.
 */
#include "scenes/UpdateNotice.h"

#include <charconv>
#include <cmath>

namespace game {

std::int64_t UpdateNotice::MinutesSinceYearOne(double unixSeconds) {
    // 0001-01-01 to 1970-01-01: 719162 days.
    constexpr std::int64_t minutesAtUnixEpoch = 719162LL * 24 * 60;
    // Floor, not a plain cast, keeps times before 1970 in the right minute: -30 s is minute -1,
    // not 0. 90 s after the epoch gives 1035593280 + 1.
    return minutesAtUnixEpoch + static_cast<std::int64_t>(std::floor(unixSeconds / 60.0));
}

std::string UpdateNotice::ContentFolder(std::string base) {
    // The empty test must come first, since back() needs a character; an empty base gives
    // "/android/".
    if (base.empty() || base.back() != '/') base += '/';
    return base + "android/";
}

std::optional<int> UpdateNotice::PatchOf(std::string_view notice, int build, std::string* fault) {
    // Fills `fault` when the caller passed one and returns the Unreadable value, so a failure can
    // be returned in one statement.
    const auto unreadable = [fault](std::string why) {
        if (fault) *fault = std::move(why);
        return std::optional<int>(Unreadable);
    };
    // Checked before the lines are read: the mark would sit in front of the first build number,
    // and that line would pass for another build's.
    if (notice.starts_with("\xEF\xBB\xBF")) return unreadable("it starts with a byte-order mark");
    if (notice.find('\0') != std::string_view::npos) return unreadable("it holds a NUL byte");
    // The tab belongs to the key, so build 12 does not match a line that starts with 123.
    const std::string key = std::to_string(build) + "\t";
    std::size_t at = 0;
    while (at <= notice.size()) {
        // A carriage return followed by a line feed yields an empty line between them, which
        // matches no key and is passed over.
        std::size_t end = notice.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = notice.size();
        const std::string_view line = notice.substr(at, end - at);
        if (line.starts_with(key)) {
            const std::string_view rest = line.substr(key.size());
            int patch = 0;
            // from_chars takes no leading space or plus sign and reports overflow as an error.
            // Together with the test that it stopped at the end of the line, this refuses "", "3 "
            // and "3x"; a minus sign does parse, hence the test for a negative patch.
            const auto [next, error] = std::from_chars(rest.data(), rest.data() + rest.size(), patch);
            if (error != std::errc() || next != rest.data() + rest.size() || patch < 0)
                return unreadable("the patch of build " + std::to_string(build) + " is \"" + std::string(rest) + "\"");
            return patch;
        }
        // After the last line this is size + 1, which ends the loop; a start equal to the size is
        // still valid for substr and gives an empty line.
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace game
