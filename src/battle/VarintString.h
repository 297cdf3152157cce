#pragma once

#include <string_view>

namespace game {

class NetByteWriter;

// The strings of the built-in battle logs and of replay headers: the UTF-8
// byte length as a variable-length count (7 bits per byte, least
// significant group first, the top bit set when another byte follows), then
// the bytes. Other wire strings carry a u16 length instead.
struct VarintString {
    // A count is at most 5 bytes long: enough for any 32-bit length.
    static constexpr int MaxCountBytes = 5;

    static void Write(NetByteWriter& writer, std::string_view text);
};

} // namespace game
