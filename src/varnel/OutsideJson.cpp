#include "varnel/OutsideJson.h"

namespace varnel {

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, int maxDepth) {
    // A pre-scan of the brackets outside strings refuses deep texts before the
    // recursive parser sees them.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return std::nullopt;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

} // namespace varnel
