#pragma once

#include <string>
#include <string_view>

namespace game {

// The XXTEA block cipher (Corrected Block TEA) over texts. The data's byte
// length travels in an extra final word; the key's bytes form up to four key
// words, padded with zero words.
class XXTEA {
public:
    // The ciphertext as unpadded URL-safe Base64; empty for an empty input.
    static std::string encrypt(std::string_view s, std::string_view key);
    // The plain text, or the empty text when `s` is not a ciphertext under `key`.
    static std::string decrypt(std::string_view s, std::string_view key);
};

} // namespace game
