#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// What the development server answers of a player's name: a new player's
// first name (request 342) and a rename (the one-way simple string command
// 335 of sub-type 2: u8 string-table count, u32 sub-type, i32 0, u16 byte
// count and the UTF-8 name). Both are answered by update 80 (message 1)
// with the client's codes: 0 taken, 1 a name that is empty, longer than
// the client's 16 bytes, not UTF-8 or holding control bytes, 20 a space
// (U+0020 or U+3000) in it, 21 the current name again, 35 (a rename only)
// gold short of its price. A rename costs the gold of use-number 32 at the
// player's rename count (usenum.csv of the design folder; free without one);
// a rename taken is preceded by the player's new rename count (player state
// 366, key 7), which the next rename's price is read from.
class DevRename {
public:
    static constexpr std::uint16_t SimpleStrCommandRequest = 335;
    static constexpr std::uint32_t RenameSubType = 2;
    static constexpr std::uint16_t UpdateMessage = 1;
    static constexpr std::uint8_t ChangeNameKey = 80;
    static constexpr std::uint16_t PlayerStateMessage = 366;
    static constexpr std::uint8_t RenameCountKey = 7;
    static constexpr std::size_t MaxNameBytes = 16;
    static constexpr std::uint8_t Taken = 0;
    static constexpr std::uint8_t BadName = 1;
    static constexpr std::uint8_t SpaceInName = 20;
    static constexpr std::uint8_t SameName = 21;
    static constexpr std::uint8_t NotEnoughGold = 35;
    // The use counts the use-number table has rows for (0 to 50).
    static constexpr int MostUses = 50;

    // A player's name and renames as the server holds them.
    struct Held {
        std::string name;
        std::int32_t renameCount = 0;
    };
    struct Rename {
        std::uint32_t subType = 0;
        std::string name;
    };

    // Reads the rename prices (column v32 by "num") of a usenum.csv text.
    bool LoadPrices(const std::string& useNum, std::string& error);
    // The gold a rename costs after `renameCount` renames (clamped to the
    // table's rows; 0 without a table).
    std::int32_t PriceOf(std::int32_t renameCount) const;

    // The player's held name; the first time, `name` and `renameCount`.
    Held& Of(std::uint32_t player, const std::string& name, std::int32_t renameCount);

    // A simple string command's sub-type and text; none for a body too short
    // for them.
    static std::optional<Rename> ParseCommand(std::span<const std::uint8_t> body);
    // The code of a name wished for over the current one (0: it may be taken).
    static std::uint8_t Check(const std::string& current, const std::string& wanted);
    // Update 80 with the code, for the player's own object.
    static std::vector<std::uint8_t> AnswerMessage(std::uint8_t code);
    // Player state 366 with the rename count alone.
    static std::vector<std::uint8_t> CountMessage(std::int32_t renameCount);

private:
    std::vector<std::int32_t> prices_;
    std::map<std::uint32_t, Held> held_;
};

} // namespace devserver
