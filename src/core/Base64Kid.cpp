#include "core/Base64Kid.h"

#include <array>

#include "core/Log.h"

namespace game {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> DecodeTable()
{
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> decodeTable = DecodeTable();

std::string ToUrlSafe(std::string text)
{
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return text;
}

std::string FromUrlSafe(std::string_view text)
{
    std::string standard(text);
    for (char& c : standard) {
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    return standard;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string Base64Kid::encode(std::span<const std::uint8_t> input)
{
    std::string out;
    out.reserve((input.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= input.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{input[i]} << 16) | (std::uint32_t{input[i + 1]} << 8) | input[i + 2];
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(alphabet[(n >> 6) & 63]);
        out.push_back(alphabet[n & 63]);
    }
    const std::size_t rest = input.size() - i;
    if (rest > 0) {
        const std::uint32_t n = (std::uint32_t{input[i]} << 16) | (rest == 2 ? std::uint32_t{input[i + 1]} << 8 : 0);
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? alphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

Base64Result Base64Kid::decode(std::string_view input)
{
    std::string symbols;
    symbols.reserve(input.size());
    for (char c : input) {
        if (!IsBlank(c)) {
            symbols.push_back(c);
        }
    }
    Base64Result result;
    if (symbols.size() % 4 != 0) {
        result.error = "the Base64 text is not a whole number of 4-character groups";
        return result;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::size_t dataLength = symbols.size() - padding;
    result.bytes.reserve(dataLength * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataLength; ++i) {
        const std::int8_t value = decodeTable[static_cast<unsigned char>(symbols[i])];
        if (value < 0) {
            result.bytes.clear();
            result.error = symbols[i] == '=' ? "padding inside the Base64 text"
                                             : "a character outside the Base64 alphabet at position " + std::to_string(i);
            return result;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            result.bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    if (dataLength % 4 == 1) {
        result.bytes.clear();
        result.error = "a single character in the last group of the Base64 text";
    }
    return result;
}

std::string Base64Kid::urlsafe_encode(std::span<const std::uint8_t> bytes) { return ToUrlSafe(encode(bytes)); }

Base64Result Base64Kid::urlsafe_decode(std::string_view urlEncoded) { return decode(FromUrlSafe(urlEncoded)); }

std::string Base64Kid::trimmed_encode(std::span<const std::uint8_t> bytes)
{
    std::string text = urlsafe_encode(bytes);
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Kid::trimmed_decode(std::string_view urlEncoded)
{
    std::string standard = FromUrlSafe(urlEncoded);
    while (standard.size() % 4 != 0) {
        standard.push_back('=');
    }
    Base64Result result = decode(standard);
    if (!result.Ok()) {
        // The text may be a token: name only its length, never its content.
        Log::Error("e = {0}, UrlEncoded = {1}", result.error,
                   "(" + std::to_string(urlEncoded.size()) + " characters)");
        return std::nullopt;
    }
    return std::move(result.bytes);
}

} // namespace game
