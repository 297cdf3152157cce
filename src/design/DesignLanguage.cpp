/*
 * Compares a language code exactly, case included, with a fixed list and replaces any other by the
 * default, so that Checked() returns a listed code.
 */
#include "design/DesignLanguage.h"

#include "core/Log.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, 6> kCodes = {"en", "id", "ko", "cn", "big5", "jp"};
}

std::span<const std::string_view> DesignLanguage::KnownCodes() { return kCodes; }

bool DesignLanguage::IsKnown(std::string_view code) {
    return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

std::string DesignLanguage::Checked(std::string_view code) {
    if (IsKnown(code)) return std::string(code);
    std::string shown;
    // At most 32 characters reach the log, with '?' for each byte outside printable ASCII.
    for (char c : code.substr(0, 32)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    Log::Error("unknown language code '{0}', design data in '{1}' is used instead", shown, DEFAULT);
    return std::string(DEFAULT);
}

} // namespace game
