#pragma once

#include "net/FlashRequestBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// A one-way request whose texts are collected in a table at its end:
//
//   0  u16  command     2  u8  text count k (patched by getPacketData)
//   3  ...  fields; a table text is a u32 index 0 .. k-1
//   then k x u16 byte lengths (terminator included), then the k texts, each
//   followed by a 0 byte.
class FlashRequestWithStr : public FlashRequestBase {
public:
    static constexpr int MAX_STRING_NUM = 10;
    static constexpr std::string_view stringCharset = "utf-8";
    static constexpr std::uint32_t NoCommand = 0xFFFFFFFF;

    explicit FlashRequestWithStr(std::uint32_t cmd);
    FlashRequestWithStr() = default;

    void writeCommand(std::uint32_t cmd);
    void reset() override;

    // Collects the text and writes its table index. An eleventh text is
    // refused with an error in the log and writes nothing: the server's
    // table has ten slots.
    void writeString(std::string_view text);
    // Inline: u16 byte count and UTF-8 bytes, no terminator.
    void writeStringSerial(std::string_view text);

    static int getNumBytesUTF8(std::string_view text) { return static_cast<int>(text.size()); }
    static int getNumBytesMultiByte(std::string_view text) { return getNumBytesUTF8(text); }

    // Appends the string table once; every send goes through it.
    FlashRequestWithStr& getPacketData();

    int StringCount() const { return static_cast<int>(stringCount_); }
    bool TableAppended() const { return tableAppended_; }

private:
    void TableFull() const;

    bool tableAppended_ = false;
    std::uint32_t stringCount_ = 0;
    std::array<std::string, MAX_STRING_NUM> strings_;
};

} // namespace game
