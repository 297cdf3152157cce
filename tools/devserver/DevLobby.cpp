#include "devserver/DevLobby.h"

#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace devserver {

std::optional<std::string> DevLobby::ParseCreateChar(std::span<const std::uint8_t> body) {
    if (body.size() < 2) return std::nullopt;
    const std::size_t length = std::size_t(body[0]) | std::size_t(body[1]) << 8;
    if (length == 0 || length > MaxNameBytes || body.size() < 2 + length) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(body.data() + 2), length);
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return name;
}

std::string DevLobby::SimpleCommandNote(std::uint16_t command, std::span<const std::uint8_t> body) {
    // One-way simple commands (326 to 328) carry the string table's count
    // byte before the sub-type; the awaitable ones (329 to 331) do not.
    const std::size_t at = command <= 328 ? 1 : 0;
    if (body.size() < at + 4) return {};
    auto reader = ReaderOf(body.subspan(at));
    std::string note = " sub-type " + std::to_string(reader.ReadOr<std::uint32_t>());
    // Request 326's one value tells the lobby's notices apart; the others'
    // values stay out of the log.
    if (command == 326 && body.size() >= at + 8) note += " value " + std::to_string(reader.ReadOr<std::int32_t>());
    return note;
}

namespace {

using json = nlohmann::json;
using Writer = game::NetByteWriter;

std::int32_t IntOf(const json& entry, const char* key, std::int32_t fallback = 0) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<std::int32_t>() : fallback;
}

// The list under `key`, or an empty one.
const json& ListOf(const json& parent, const char* key) {
    static const json empty = json::array();
    if (!parent.is_object()) return empty;
    const auto found = parent.find(key);
    return found != parent.end() && found->is_array() ? *found : empty;
}

// u16 id, u32 object, u32 record count, then the records.
std::vector<std::uint8_t> Keyed(std::uint16_t id, std::uint32_t object, std::uint32_t count, const Writer& records) {
    Writer message(10 + records.Bytes().size());
    message.Append(id);
    message.Append(object);
    message.Append(count);
    message.AppendBytes(records.Bytes().data(), records.Bytes().size());
    return message.Bytes();
}

std::vector<std::uint8_t> Counts(std::uint16_t id, std::uint32_t object, const json& list) {
    Writer records(64);
    std::uint32_t count = 0;
    for (const json& entry : list) {
        if (!entry.is_object() || IntOf(entry, "id") <= 0) continue;
        records.Append(IntOf(entry, "id"));
        records.Append(std::uint8_t{0});
        records.Append(IntOf(entry, "count"));
        records.Append(std::uint8_t{0});
        ++count;
    }
    return Keyed(id, object, count, records);
}

} // namespace

std::vector<std::vector<std::uint8_t>> DevLobby::EquipmentOf(const nlohmann::json& sample, std::uint32_t playerId) {
    std::vector<std::vector<std::uint8_t>> messages;
    const json heroes = sample.is_object() && sample.contains("heroes") && sample["heroes"].is_object() ? sample["heroes"]
                                                                                                       : json::object();
    Writer records(128);
    std::uint32_t count = 0;
    const json& skins = ListOf(heroes, "skins");
    if (!skins.empty()) {
        // The owned skins as a bit array: a word count and 32-bit words.
        std::vector<std::uint32_t> words;
        for (const json& skin : skins) {
            if (!skin.is_number_integer() || skin.get<int>() < 0 || skin.get<int>() >= 4096) continue;
            const int bit = skin.get<int>();
            if (words.size() <= std::size_t(bit / 32)) words.resize(std::size_t(bit / 32) + 1, 0u);
            words[std::size_t(bit / 32)] |= 1u << (bit % 32);
        }
        records.Append(SkinRecord);
        records.Append(std::uint8_t{0});
        records.Append(static_cast<std::int32_t>(words.size()));
        for (std::uint32_t word : words) records.Append(word);
        ++count;
    }
    const std::int32_t runeSlotMask = IntOf(heroes, "runeSlotMask");
    for (const json& hero : ListOf(heroes, "owned")) {
        if (!hero.is_object() || IntOf(hero, "id") <= 0) continue;
        const std::int32_t weaponPages = std::clamp(IntOf(hero, "weaponPages", 1), 0, 8);
        records.Append(IntOf(hero, "id"));
        records.Append(std::uint8_t{0});
        records.Append(std::uint8_t{1}); // bought
        records.Append(std::uint8_t{0}); // not a free hero
        records.Append(static_cast<std::uint8_t>(weaponPages));
        records.Append(static_cast<std::uint8_t>(std::clamp(IntOf(hero, "runePages", 1), 0, 8)));
        for (std::int32_t page = 0; page < weaponPages; ++page) records.Append(std::uint8_t{12});
        records.Append(runeSlotMask);
        records.Append(IntOf(hero, "wins"));
        records.Append(std::int32_t{0});
        records.Append(std::int32_t{0});
        ++count;
    }
    messages.push_back(Keyed(HeroMessage, playerId, count, records));
    messages.push_back(Counts(RuneMessage, playerId, ListOf(sample, "runes")));
    messages.push_back(Counts(WeaponMessage, playerId, ListOf(sample, "weapons")));
    Writer skills(32);
    std::uint32_t skillCount = 0;
    for (const json& skill : ListOf(sample, "skills")) {
        if (!skill.is_number_integer() || skill.get<int>() <= 0) continue;
        skills.Append(skill.get<std::int32_t>());
        skills.Append(std::uint8_t{0});
        skills.Append(std::uint8_t{1});
        ++skillCount;
    }
    messages.push_back(Keyed(SkillMessage, playerId, skillCount, skills));
    return messages;
}

} // namespace devserver
