#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// The language codes design data exists for. A code read from the
// preferences becomes part of resource paths only after this check.
class DesignLanguage {
public:
    static constexpr std::string_view DEFAULT = "en";

    static std::span<const std::string_view> KnownCodes();
    static bool IsKnown(std::string_view code);
    // `code` when it is known; otherwise the default, with an error logged.
    static std::string Checked(std::string_view code);
};

} // namespace game
