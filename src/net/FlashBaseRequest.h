#pragma once

#include "net/NetByteWriter.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// A one-way request: its u16 command number, then the command's fields, all
// little-endian. The network manager sends the request's own bytes, read when
// the send starts, so they must not change between handing in and sending.
class FlashBaseRequest {
public:
    explicit FlashBaseRequest(int cmd);
    virtual ~FlashBaseRequest() = default;
    FlashBaseRequest(const FlashBaseRequest&) = delete;
    FlashBaseRequest& operator=(const FlashBaseRequest&) = delete;

    void WriteInt8(int value) { writer_.Append(static_cast<std::int8_t>(value)); }
    void WriteUInt8(int value) { writer_.Append(static_cast<std::uint8_t>(value)); }
    void WriteInt16(int value) { writer_.Append(static_cast<std::int16_t>(value)); }
    void WriteUInt16(int value) { writer_.Append(static_cast<std::uint16_t>(value)); }
    void WriteInt32(std::int32_t value) { writer_.Append(value); }
    void WriteUInt32(std::uint32_t value) { writer_.Append(value); }
    void WriteInt64(std::int64_t value) { writer_.Append(value); }
    void WriteUInt64(std::uint64_t value) { writer_.Append(value); }
    void WriteFloat(float value) { writer_.Append(value); }
    void WriteDouble(double value) { writer_.Append(value); }
    // u16 byte count, then the UTF-8 bytes; an empty text writes only the 0.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes, std::size_t count);

    void Write(std::int8_t value) { WriteInt8(value); }
    void Write(std::uint8_t value) { WriteUInt8(value); }
    void Write(std::int16_t value) { WriteInt16(value); }
    void Write(std::uint16_t value) { WriteUInt16(value); }
    void Write(std::int32_t value) { WriteInt32(value); }
    void Write(std::uint32_t value) { WriteUInt32(value); }
    void Write(std::int64_t value) { WriteInt64(value); }
    void Write(std::uint64_t value) { WriteUInt64(value); }
    void Write(float value) { WriteFloat(value); }
    void Write(double value) { WriteDouble(value); }
    void Write(std::string_view text) { WriteString(text); }
    void Write(const char* text) { WriteString(text ? std::string_view(text) : std::string_view()); }
    void Write(std::span<const std::uint8_t> bytes) { WriteBytes(bytes, bytes.size()); }

    // Patches of bytes already written; the write position stays.
    void SetInt8(std::size_t index, int value) { writer_.PatchByte(index, static_cast<std::uint8_t>(value)); }
    void SetValue(std::size_t index, std::uint8_t value) { writer_.PatchByte(index, value); }
    void SetInt16(std::size_t index, int value) { writer_.PatchUInt16(index, static_cast<std::uint16_t>(value)); }
    void SetValue(std::size_t index, std::uint16_t value) { writer_.PatchUInt16(index, value); }

    // The request's own bytes and its length.
    std::span<std::uint8_t> GetBuffer() { return writer_.Bytes(); }
    std::span<const std::uint8_t> GetBuffer() const { return writer_.Bytes(); }
    int Length() const { return static_cast<int>(writer_.Size()); }
    // The command number as written (bit 15 set for an awaitable request).
    std::uint16_t Command() const;

    // Send again after a reconnect instead of being lost: an awaitable
    // request until it is answered, a one-way one until an answer to a
    // request sent after it on the same connection shows that the server
    // read it (the server reads a connection in order). Set by the payments
    // and by a battle's report (its record and its replay upload).
    bool autoResend = false;

private:
    NetByteWriter writer_;
};

} // namespace game
