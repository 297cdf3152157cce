/*
 * Decodes counted strings and length-prefixed frames, checking each count against the bytes left
 * before taking them. A bad string puts the reader in its failed state, after which string reads
 * give an empty result. ReadFrames is more lenient: a damaged tail is logged and leaves Ok() true.
 */
#include "battle/ReplayByteReader.h"

#include "battle/VarintString.h"
#include "core/Log.h"


namespace game {

void ReplayByteReader::Fail(std::string_view what)
{
    // Later failures only follow from the first, so the first message is kept.
    if (!ok_)
        return;
    ok_ = false;
    error_ = std::string(what);
}

std::string ReplayByteReader::ReadString(std::string_view what)
{
    if (!ok_)
        return {};
    std::uint64_t count = 0;
    for (int index = 0;; ++index) {
        if (index == VarintString::MaxCountBytes) {
            Fail(std::string("an overlong length of ") + std::string(what));
            return {};
        }
        std::uint8_t byte = 0;
        if (!reader_.Read(byte)) {
            Fail(std::string("truncated in the length of ") + std::string(what));
            return {};
        }
        // Seven bits per byte, lowest first; a set top bit means another byte follows. 0xAC 0x02
        // gives 44 + (2 << 7) = 300.
        count |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * index);
        if ((byte & 0x80) == 0)
            break;
    }
    // Compared in 64 bits, so a count too large for int is refused before the cast below.
    if (count > static_cast<std::uint64_t>(reader_.Left())) {
        Fail(std::string("a length past the end in ") + std::string(what));
        return {};
    }
    auto text = reader_.ReadText(static_cast<int>(count));
    return text ? *text : std::string();
}

std::string ReplayByteReader::ReadShortString(std::string_view what)
{
    const int count = Read<std::uint16_t>(std::string("the length of ") + std::string(what));
    if (ok_ && count > reader_.Left())
        Fail(std::string("a length past the end in ") + std::string(what));
    if (!ok_)
        return {};
    auto text = reader_.ReadText(count);
    return text ? *text : std::string();
}

std::vector<std::vector<std::uint8_t>> ReplayByteReader::ReadFrames()
{
    std::vector<std::vector<std::uint8_t>> frames;
    while (ok_ && reader_.Left() > 0) {
        std::uint16_t length = 0;
        if (!reader_.Read(length)) {
            Log::Warn("replay data ends inside a frame length; {0} frames kept", frames.size());
            // A single stray byte is too short for a length; it is used up so that nothing is left
            // unread.
            reader_.Skip(reader_.Left());
            break;
        }
        const int taken = std::min<int>(length, reader_.Left());
        if (taken < length)
            Log::Warn("the last replay frame holds {0} of its {1} bytes", taken, static_cast<int>(length));
        frames.push_back(reader_.ReadBytes(taken).value_or(std::vector<std::uint8_t>{}));
    }
    return frames;
}

} // namespace game
