#pragma once

#include "net/NetByteWriter.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// A plain little-endian writer of a one-way request. Unlike FlashBaseRequest
// it writes no command of its own; the request's length is its byte count.
class FlashRequestBase {
public:
    FlashRequestBase() = default;
    virtual ~FlashRequestBase() = default;
    FlashRequestBase(const FlashRequestBase&) = delete;
    FlashRequestBase& operator=(const FlashRequestBase&) = delete;

    virtual void reset() { writer_.Clear(); }
    int getPosition() const { return static_cast<int>(writer_.Size()); }
    // The stream's own bytes.
    std::span<const std::uint8_t> getSendBytesArray() const { return writer_.Bytes(); }

    void writeByte(int value) { writer_.Append(static_cast<std::uint8_t>(value)); }
    void writeShort(int value) { writer_.Append(static_cast<std::uint16_t>(value)); }
    void writeInt(std::int32_t value) { writer_.Append(value); }
    void writeDword(std::uint32_t value) { writer_.Append(value); }
    void writeFloat(float value) { writer_.Append(value); }
    void writeDouble(double value) { writer_.Append(value); }
    // u16 byte count, then the UTF-8 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text) { writer_.AppendText(text); }
    // Texts are UTF-8 throughout, the only character set the server uses.
    void writeMultiByte(std::string_view text, std::string_view charset) { writeUTFBytes(text); }

    void setShort(int pos, int value) { writer_.PatchUInt16(static_cast<std::size_t>(pos), static_cast<std::uint16_t>(value)); }
    void setByte(int pos, int value) { writer_.PatchByte(static_cast<std::size_t>(pos), static_cast<std::uint8_t>(value)); }

protected:
    NetByteWriter writer_;
};

} // namespace game
