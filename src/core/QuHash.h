#pragma once

#include <string>
#include <string_view>

namespace game {

// A keyed, self-checking token carrying a short text: five comma-separated
// fields (a random number, the text in Base64, a second random number, the
// key enciphered under the second number, and a check number that makes the
// three numbers add up to a fixed total), wrapped in unpadded URL-safe Base64.
class QuHash {
public:
    static std::string encrypt(std::string_view s, std::string_view key);
    // The text carried by the token, or the empty text (and an error line) when
    // the token is malformed or was not made with `key`.
    static std::string decrypt(std::string_view s, std::string_view key);

    // The total that the three numbers of a token add up to.
    static constexpr int Total = 7919;
};

} // namespace game
