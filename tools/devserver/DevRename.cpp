/*
 * Turns a rename command into a wished name, judges that name and builds the answer and count
 * messages. The static functions touch no stored state, so a caller can chain them: ParseCommand
 * yields the text, Check a code, AnswerMessage the bytes. The instance keeps the price table that
 * LoadPrices fills and PriceOf reads, and the held names that Of hands out by reference. Check
 * weighs no gold, so NotEnoughGold is not among its results.
 */
#include "devserver/DevRename.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRecords.h"
#include "net/NetByteWriter.h"

namespace devserver {

namespace {

// Whether the bytes are whole UTF-8 sequences without control characters.
bool PlainText(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F)
                return false;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before its continuation bytes are
        // read.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

bool DevRename::LoadPrices(const std::string& useNum, std::string& error)
{
    return csv::UseNumberPrices(useNum, "v32", prices_, error);
}

std::int32_t DevRename::PriceOf(std::int32_t renameCount) const
{
    return csv::UseNumberPrice(prices_, renameCount, MostUses);
}

DevRename::Held& DevRename::Of(std::uint32_t player, const std::string& name, std::int32_t renameCount)
{
    // try_emplace leaves an existing entry alone, so name and renameCount count only on a player's
    // first call.
    return held_.try_emplace(player, Held{name, renameCount}).first->second;
}

std::optional<DevRename::Rename> DevRename::ParseCommand(std::span<const std::uint8_t> body)
{
    // u8 count, u32 sub-type, i32, u16 length: 11 bytes before the text.
    constexpr std::size_t Head = 11;
    if (body.size() < Head)
        return std::nullopt;
    Rename rename;
    // The top byte is widened before its shift, which keeps bit 31 out of signed arithmetic. Bytes
    // 5 to 8, the i32, are passed over unread.
    rename.subType = static_cast<std::uint32_t>(body[1] | body[2] << 8 | body[3] << 16) |
                     static_cast<std::uint32_t>(body[4]) << 24;
    const std::size_t length = static_cast<std::size_t>(body[9] | body[10] << 8);
    if (body.size() < Head + length)
        return std::nullopt;
    rename.name.assign(body.begin() + Head, body.begin() + static_cast<std::ptrdiff_t>(Head + length));
    return rename;
}

std::uint8_t DevRename::Check(const std::string& current, const std::string& wanted)
{
    // The tests run in order and the first hit decides: a wished name with a space gets
    // SpaceInName even when it equals the current one.
    if (wanted.empty() || wanted.size() > MaxNameBytes || !PlainText(wanted))
        return BadName;
    if (wanted.find(' ') != std::string::npos || wanted.find("\xE3\x80\x80") != std::string::npos)
        return SpaceInName;
    if (wanted == current)
        return SameName;
    return Taken;
}

std::vector<std::uint8_t> DevRename::AnswerMessage(std::uint8_t code)
{
    game::NetByteWriter message(12);
    message.Append(UpdateMessage);
    message.Append(std::uint32_t{0});
    message.Append(std::uint8_t{1});
    message.Append(ChangeNameKey);
    message.Append(static_cast<std::int32_t>(code));
    return message.Bytes();
}

std::vector<std::uint8_t> DevRename::CountMessage(std::int32_t renameCount)
{
    return Records(PlayerStateMessage).Record(RenameCountKey).Put(renameCount).Bytes();
}

} // namespace devserver
