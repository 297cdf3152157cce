#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// The composite formats of design texts ({0}, {1}, ... take the arguments in
// order), through the system's formatter. A text whose placeholders do not fit
// its arguments is logged and shown as authored.
class DesignText {
public:
    static std::string Format(std::string_view format, std::span<const std::string> args);
};

} // namespace game
