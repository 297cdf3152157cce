/*
 * Turns text into an MD5 hex string: Convert and MD5ForPHP each fix the bytes first, one keeping
 * letter case and the other lowering it, then share Digest.
 */
#include "core/SimpleMd5.h"

#include <openssl/evp.h>

#include "core/TextFormat.h"
#include "core/Utf8.h"

namespace game {

std::string SimpleMd5::Digest(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits per byte keep leading zeros: 0x0a becomes "0a".
        hex += TextFormat::Format("{0:x2}", static_cast<std::uint8_t>(digest[i])).text;
    }
    return hex;
}

std::string SimpleMd5::Convert(std::string_view input)
{
    std::string ascii;
    ascii.reserve(input.size());
    // DecodeNext moves pos past each character, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < input.size();) {
        const char32_t c = Utf8::DecodeNext(input, pos);
        if (c < 0x80) {
            ascii.push_back(static_cast<char>(c));
        } else {
            ascii.append(c > 0xFFFF ? "??" : "?");
        }
    }
    return Digest(ascii);
}

std::string SimpleMd5::MD5ForPHP(std::string_view input) { return Digest(Utf8::ToLower(input)); }

} // namespace game
