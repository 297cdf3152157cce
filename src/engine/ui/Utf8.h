#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as the UI meets it: texts from the server, other players and the
// keyboard. Decoding never fails: a malformed byte becomes U+FFFD.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codepoint);
    // Bytes that `codepoint` takes in UTF-8.
    static std::size_t EncodedLength(char32_t codepoint);
};

} // namespace engine
