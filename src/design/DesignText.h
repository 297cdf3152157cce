#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// Composite formats of the design texts: {0}, {1}, ... take the arguments in
// order ({n:spec} and {n,width} are accepted, the text argument is used as it
// is); {{ and }} stand for braces. A placeholder beyond the arguments formats
// as empty; a lone brace is kept as it stands.
class DesignText {
public:
    static std::string Format(std::string_view format, std::span<const std::string> args);
};

} // namespace game
