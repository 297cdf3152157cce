#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace varnel {

// Reads JSON that comes from outside the client: none when the text is not
// JSON or nests deeper than `maxDepth` arrays and objects (a deep nesting
// would otherwise recurse the parser and the destructor off the stack).
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, int maxDepth = 64);

} // namespace varnel
