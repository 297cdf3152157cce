/*
 * Encrypts text to Base64 and back. encrypt packs the bytes into 32-bit words, appends the byte
 * length, enciphers the words in place and encodes them; decrypt takes the same steps in reverse
 * and uses the recovered length to drop padding and to reject a bad result. Both directions must
 * share the byte order, key packing and Mix, or existing ciphertexts stop decrypting.
 */
#include "core/XXTEA.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/Base64Kid.h"
#include "core/Utf8.h"

namespace game {
namespace {

constexpr std::uint32_t delta = 0x9E3779B9u;

// Packs little-endian, the first byte lowest, and zero-fills the last word. Five bytes with the
// length give three words: two of data and one holding 5.
std::vector<std::uint32_t> ToWords(const std::uint8_t* data, std::size_t size, bool withLength)
{
    const std::size_t count = (size + 3) / 4;
    std::vector<std::uint32_t> words(count + (withLength ? 1 : 0), 0);
    for (std::size_t i = 0; i < size; ++i) {
        words[i / 4] |= static_cast<std::uint32_t>(data[i]) << (8 * (i % 4));
    }
    if (withLength) {
        words[count] = static_cast<std::uint32_t>(size);
    }
    return words;
}

// Key bytes after the sixteenth are ignored, so keys that differ only there are the same key.
std::array<std::uint32_t, 4> KeyWords(std::string_view key)
{
    std::array<std::uint32_t, 4> words{};
    for (std::size_t i = 0; i < key.size() && i < 16; ++i) {
        words[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (8 * (i % 4));
    }
    return words;
}

// y is the word after position p and z the word before it, wrapping round at the ends of the
// block.
std::uint32_t Mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                  const std::array<std::uint32_t, 4>& k)
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Needs at least two words; encrypt ensures this because non-empty text gives one data word plus
// the length. Two words get 6 + 52 / 2 = 32 rounds.
void Encipher(std::vector<std::uint32_t>& v, const std::array<std::uint32_t, 4>& k)
{
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            // z keeps the word just changed, so each step depends on the one before it.
            z = v[p] += Mix(sum, y, z, p, e, k);
        }
        const std::uint32_t y = v[0];
        z = v[n - 1] += Mix(sum, y, z, p, e, k);
    }
}

void Decipher(std::vector<std::uint32_t>& v, const std::array<std::uint32_t, 4>& k)
{
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    // Starts at the sum Encipher ended with, wrapping modulo 2^32, then undoes the rounds and the
    // words within each round from last to first.
    std::uint32_t sum = rounds * delta;
    std::uint32_t y = v[0];
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= Mix(sum, y, z, p, e, k);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= Mix(sum, y, z, p, e, k);
        sum -= delta;
    }
}

} // namespace

std::string XXTEA::encrypt(std::string_view s, std::string_view key)
{
    if (s.empty()) {
        return {};
    }
    std::vector<std::uint32_t> words = ToWords(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), true);
    Encipher(words, KeyWords(key));
    std::vector<std::uint8_t> bytes(words.size() * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return Base64Kid::trimmed_encode(bytes);
}

std::string XXTEA::decrypt(std::string_view s, std::string_view key)
{
    if (s.empty()) {
        return {};
    }
    const auto bytes = Base64Kid::trimmed_decode(s);
    // Eight bytes are the smallest block: one data word and the length word.
    if (!bytes || bytes->size() % 4 != 0 || bytes->size() < 8) {
        return {};
    }
    std::vector<std::uint32_t> words = ToWords(bytes->data(), bytes->size(), false);
    Decipher(words, KeyWords(key));
    const std::size_t dataWords = words.size() - 1;
    // The length must fall within the last data word: with two data words, 5 to 8 are accepted.
    const std::uint32_t length = words.back();
    // A wrong key leaves a length that does not fit the data.
    if (length > dataWords * 4 || length + 3 < dataWords * 4) {
        return {};
    }
    std::string plain(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        plain[i] = static_cast<char>(words[i / 4] >> (8 * (i % 4)));
    }
    // Plain text that was not valid UTF-8 therefore does not come back byte for byte.
    return Utf8::Sanitize(plain);
}

} // namespace game
