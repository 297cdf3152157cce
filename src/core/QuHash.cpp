/*
 * Packs a text into a token and unpacks it again, refusing tokens that fail a check. decrypt
 * undoes the steps of encrypt in reverse and tests the field count and numbers, then the key, then
 * the total, before it decodes the text. Both methods must agree on the field order and on which
 * value enciphers which.
 */
#include "core/QuHash.h"

#include <charconv>
#include <vector>

#include "core/Base64Kid.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Utf8.h"
#include "core/XXTEA.h"

namespace game {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    // Empty fields are kept: "a,,b" gives three fields and an empty text gives one, so the count
    // is the number of commas plus one.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

bool ParseInt(std::string_view text, long long& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so reaching the end is required too;
    // "12x" is refused.
    return result.ec == std::errc() && result.ptr == last && !text.empty();
}

} // namespace

std::string QuHash::encrypt(std::string_view s, std::string_view key)
{
    const int r1 = QxRandom::Random::Randrange(0, 1000);
    const int r2 = QxRandom::Random::Randrange(0, 1000);
    const std::string payload = Base64Kid::encode(Bytes(s));
    // The caller's key is the data here and the digits of r2 are the cipher key, which lets
    // decrypt recover the key and compare it.
    const std::string tag = XXTEA::encrypt(key, std::to_string(r2));
    // With r1 = 12 and r2 = 345 the check number is 7562.
    const int check = Total - r1 - r2;
    const std::string text =
        std::to_string(r1) + "," + payload + "," + std::to_string(r2) + "," + tag + "," + std::to_string(check);
    return Base64Kid::trimmed_encode(Bytes(text));
}

std::string QuHash::decrypt(std::string_view s, std::string_view key)
{
    const auto decoded = Base64Kid::trimmed_decode(s);
    const std::string text = decoded ? Utf8::Sanitize(std::string(decoded->begin(), decoded->end())) : std::string();
    // The fields are views into text, which must stay alive and unchanged while they are used.
    const std::vector<std::string_view> fields = SplitAtCommas(text);
    long long a = 0;
    long long r2 = 0;
    long long c = 0;
    // Numbers that do not parse make the token as malformed as a wrong count.
    if (!decoded || fields.size() != 5 || !ParseInt(fields[0], a) || !ParseInt(fields[2], r2) ||
        !ParseInt(fields[4], c)) {
        Log::Error("NG1");
        return {};
    }
    if (XXTEA::decrypt(fields[3], std::to_string(r2)) != key) {
        Log::Error("NG2");
        return {};
    }
    if (a + r2 + c != Total) {
        Log::Error("NG3");
        return {};
    }
    const Base64Result payload = Base64Kid::decode(fields[1]);
    if (!payload.Ok()) {
        Log::Error("NG1");
        return {};
    }
    return Utf8::Sanitize(std::string(payload.bytes.begin(), payload.bytes.end()));
}

} // namespace game
