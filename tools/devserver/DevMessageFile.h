#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// A file of server messages written as readable hex: each message is its
// bytes from the u16 message id on, as pairs of hex digits (spaces and line
// breaks between them are free); "#" starts a comment that runs to the end
// of the line, and a line "---" ends one message and starts the next.
//
//   # 392: server time 0x65000000
//   88 01   00 00 00 65 00 00 00 00
struct DevMessageFile {
    std::vector<std::vector<std::uint8_t>> messages;
    // Empty when the text parsed; else what is wrong and on which line.
    std::string error;

    static DevMessageFile Parse(std::string_view text);
    // Reads and parses a file; a file that cannot be read is an error too.
    static DevMessageFile Load(const std::string& path);
};

} // namespace devserver
