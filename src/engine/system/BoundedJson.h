#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace engine {

// Nesting that every JSON document of ours stays far below (the deepest,
// an object template, nests about a dozen levels).
inline constexpr int JsonDepthLimit = 64;

// Reads JSON that came from outside (a server's reply, a downloaded or
// stored file): a document that does not parse, or that nests deeper than
// `maxDepth`, comes back discarded (`is_discarded()`), never as an
// exception. The depth matters beyond the parse: copying, comparing or
// printing a value recurses once per level, and a reply nested 100,000 deep
// overflows the stack there.
inline nlohmann::json ParseBoundedJson(std::string_view text, bool* tooDeep = nullptr,
                                       int maxDepth = JsonDepthLimit)
{
    bool deep = false;
    // The parser itself keeps its nesting on the heap; the callback sees the
    // depth of each opening bracket and drops what lies beyond the limit, so
    // the tree built never exceeds it.
    const nlohmann::json::parser_callback_t limit = [&deep, maxDepth](int depth, nlohmann::json::parse_event_t event,
                                                                      nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            deep = true;
            return false;
        }
        return !deep;
    };
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) *tooDeep = deep;
    if (deep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return parsed;
}

} // namespace engine
