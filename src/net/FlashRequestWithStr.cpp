/*
 * Builds a request front to back: command and zero count byte, then fields, with table texts held
 * aside and only their indices written. getPacketData closes it, so every field must be written
 * before that call.
 */
#include "net/FlashRequestWithStr.h"

#include "core/Log.h"

namespace game {

FlashRequestWithStr::FlashRequestWithStr(std::uint32_t cmd)
{
    if (cmd != NoCommand)
        writeCommand(cmd);
}

void FlashRequestWithStr::writeCommand(std::uint32_t cmd)
{
    writeShort(static_cast<int>(cmd));
    writeByte(0);
}

void FlashRequestWithStr::reset()
{
    FlashRequestBase::reset();
    stringCount_ = 0;
    tableAppended_ = false;
}

void FlashRequestWithStr::writeString(std::string_view text)
{
    if (stringCount_ >= MAX_STRING_NUM) {
        TableFull();
        return;
    }
    // reset() leaves old texts in their slots; stringCount_ alone tells which are live.
    strings_[stringCount_] = std::string(text);
    writeDword(stringCount_);
    ++stringCount_;
}

void FlashRequestWithStr::writeStringSerial(std::string_view text)
{
    writeUTF(text);
}

void FlashRequestWithStr::TableFull() const
{
    Log::Error("a request holds at most {0} table texts; write further texts inline", MAX_STRING_NUM);
}

FlashRequestWithStr& FlashRequestWithStr::getPacketData()
{
    if (tableAppended_)
        return *this;
    // The lengths go in as zeros and are patched as each text is appended: texts of 2 and 0 bytes
    // give 3 and 1, terminators included.
    const std::size_t lengths = writer_.Size();
    for (std::uint32_t i = 0; i < stringCount_; ++i)
        writer_.Append(std::uint16_t{0});
    std::size_t start = writer_.Size();
    for (std::uint32_t i = 0; i < stringCount_; ++i) {
        writer_.AppendText(strings_[i]);
        writer_.Append(std::uint8_t{0});
        writer_.PatchUInt16(lengths + 2 * i, static_cast<std::uint16_t>(writer_.Size() - start));
        start = writer_.Size();
    }
    writer_.PatchByte(2, static_cast<std::uint8_t>(stringCount_));
    tableAppended_ = true;
    return *this;
}

} // namespace game
