#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Bytes decoded from Base64, or the format error that stopped the decoding.
struct Base64Result {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Base64 in the alphabets and padding of RFC 4648: standard, URL-safe with
// padding, and URL-safe without padding ("trimmed").
class Base64Kid {
public:
    static std::string encode(std::span<const std::uint8_t> input);
    // Standard decoding. Blanks and line breaks are skipped; anything else
    // outside the alphabet, misplaced padding or a length that is not a whole
    // number of quartets is a format error.
    static Base64Result decode(std::string_view input);
    static std::string urlsafe_encode(std::span<const std::uint8_t> bytes);
    // The padding must be present.
    static Base64Result urlsafe_decode(std::string_view urlEncoded);
    static std::string trimmed_encode(std::span<const std::uint8_t> bytes);
    // Accepts the form with or without padding. A failure is logged and gives
    // none.
    static std::optional<std::vector<std::uint8_t>> trimmed_decode(std::string_view urlEncoded);
};

} // namespace game
