#pragma once

#include <string>
#include <string_view>

namespace game {

// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits. The login
// screen forms the check value of an account-and-password sign-in with
// Convert; the server computes the same, so the byte forms below are fixed.
class SimpleMd5 {
public:
    // The digest of the text's ASCII bytes: every character outside ASCII
    // becomes one "?" (two for a character beyond the 16-bit range, which the
    // server's side counts as two).
    static std::string Convert(std::string_view input);
    // The digest of the UTF-8 bytes of the text in lower case.
    static std::string MD5ForPHP(std::string_view input);
    // The digest of raw bytes.
    static std::string Digest(std::string_view bytes);
};

} // namespace game
