/*
 * Answers the player data's requests from two tables, players_ and packs_, that Load fills from
 * the sample. Answer is the way in: a code forced through SetAck wins, otherwise the command picks
 * Friend, Gacha, Orvo or a plain 0. Those three read the body field by field in wire order and are
 * const, so an invitation or a purchase changes nothing here. Before a Load the tables are empty:
 * a friend search finds nobody and a gacha purchase answers UnknownGacha.
 */
#include "devserver/DevPlayerRequests.h"

#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <limits>

namespace devserver {

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Reads a required integer field. A missing key, a value such as 1.5 or one outside T's range
// returns false and leaves out untouched. The range is tested in 64 bits before the cast, because
// a cast alone would wrap: for a u8 field 255 passes, while 256 would turn into 0 and is refused.
template <class T>
bool Whole(const Json& object, const char* key, T& out)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return false;
    const std::int64_t value = found->get<std::int64_t>();
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(value);
    return true;
}

Bytes Code(std::uint8_t code) { return {code}; }

Bytes BytesOf(const game::NetByteWriter& writer)
{
    const auto bytes = writer.Bytes();
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Callers should ask this before Answer, whose default case treats whatever it does not name as
// guild chat. A command added here needs its own case there.
bool DevPlayerRequests::Serves(std::uint16_t command)
{
    return command == FriendRequest || command == GuildRequest || command == GuildChatRequest ||
           command == GashaRequest || command == OrvoRequest;
}

// Both tables are built in locals and moved in at the very end, so a fault anywhere leaves the
// sample loaded before in use. A sample without a section succeeds and empties that table.
bool DevPlayerRequests::Load(const Json& sample, std::string& error)
{
    std::vector<Player> players;
    if (const auto list = sample.find("players"); list != sample.end()) {
        if (!list->is_array()) {
            error = "\"players\" is not a list";
            return false;
        }
        for (const Json& entry : *list) {
            Player player;
            // find is called only when the entry is an object. For other entries the condition
            // below already stops at its is_object test, before name is compared or dereferenced.
            const auto name = entry.is_object() ? entry.find("name") : entry.end();
            if (!entry.is_object() || !Whole(entry, "playerID", player.id) || !Whole(entry, "skin", player.skin) ||
                !Whole(entry, "weapon", player.weapon) || !Whole(entry, "mapServer", player.mapServer) ||
                !Whole(entry, "map", player.map) || !Whole(entry, "rankScore", player.rankScore) ||
                name == entry.end() || !name->is_string()) {
                error = "a sample player lacks one of playerID, skin, weapon, mapServer, map, rankScore, name";
                return false;
            }
            player.name = name->get<std::string>();
            players.push_back(std::move(player));
        }
    }
    std::map<std::int32_t, std::vector<Pack>> packs;
    const Json* byId = nullptr;
    // A "gacha" that is not an object is passed over like a missing one; a "packs" of the wrong
    // type inside a proper "gacha" is a fault.
    if (const auto gacha = sample.find("gacha"); gacha != sample.end() && gacha->is_object())
        if (const auto found = gacha->find("packs"); found != gacha->end())
            byId = &*found;
    if (byId != nullptr) {
        if (!byId->is_object()) {
            error = "\"gacha\" \"packs\" is not an object of gacha ids";
            return false;
        }
        for (const auto& [key, list] : byId->items()) {
            std::int32_t id = 0;
            try {
                // JSON object keys are text, so "12" has to become id 12. std::stoi throws when
                // the text does not start with a number or the number exceeds an int, and the
                // catch turns both into an error.
                id = std::stoi(key);
            } catch (const std::exception&) {
                error = "gacha pack key \"" + key + "\" is not a gacha id";
                return false;
            }
            // Gacha sends the pack count and each pack's item count as one byte. 255 is the most
            // that can state; 256 would go out as 0 and the client would misread what follows.
            if (!list.is_array() || list.size() > 255) {
                error = "the packs of gacha " + key + " are not a list of at most 255";
                return false;
            }
            for (const Json& pack : list) {
                if (!pack.is_array() || pack.size() > 255) {
                    error = "a pack of gacha " + key + " is not a list of at most 255 items";
                    return false;
                }
                Pack items;
                for (const Json& entry : pack) {
                    Item item;
                    if (!entry.is_object() || !Whole(entry, "type", item.type) || !Whole(entry, "id", item.id) ||
                        !Whole(entry, "count", item.count) || !Whole(entry, "crafting", item.crafting)) {
                        error = "an item of gacha " + key + " lacks one of type, id, count, crafting";
                        return false;
                    }
                    items.push_back(item);
                }
                // The map entry is made here, by the first pack. A gacha with an empty list
                // therefore gets none, and buying it answers UnknownGacha.
                packs[id].push_back(std::move(items));
            }
        }
    }
    players_ = std::move(players);
    packs_ = std::move(packs);
    return true;
}

void DevPlayerRequests::SetAck(std::uint16_t command, std::optional<std::uint8_t> ack)
{
    // Erasing differs from storing 0: a stored 0 is still a forced code, and Answer would return
    // it in place of the real reply.
    if (ack)
        acks_[command] = *ack;
    else
        acks_.erase(command);
}

Bytes DevPlayerRequests::Answer(std::uint16_t command, std::span<const std::uint8_t> body, std::string& note)
{
    // This comes before the body is looked at, so a forced code is returned even for a malformed
    // request.
    if (const auto ack = acks_.find(command); ack != acks_.end()) {
        note = "request " + std::to_string(command) + " answered " + std::to_string(ack->second);
        return Code(ack->second);
    }
    switch (command) {
    case FriendRequest:
        return Friend(body, note);
    case GashaRequest:
        return Gacha(body, note);
    case OrvoRequest:
        return Orvo(body, note);
    case GuildRequest:
        // body[0] is read directly below, so there has to be at least one byte. The fields after
        // the sub-command are not checked.
        if (body.empty()) {
            note = "guild request without its sub-command";
            return Code(Malformed);
        }
        note = "guild request " + std::to_string(body[0]) + " answered 0";
        return Code(0);
    default:
        note = "guild chat answered 0";
        return Code(0);
    }
}

Bytes DevPlayerRequests::Orvo(std::span<const std::uint8_t> body, std::string& note) const
{
    auto reader = ReaderOf(body);
    std::uint8_t sub = 0;
    if (!reader.Read(sub) || (sub != 1 && sub != 2)) {
        note = "platform request without a known sub-command";
        return Code(Malformed);
    }
    // The lambda holds the reader by reference, so each call goes on where the last one stopped.
    auto text = [&reader]() -> std::optional<std::string> {
        std::uint16_t length = 0;
        if (!reader.Read(length))
            return std::nullopt;
        // An empty text is its length alone.
        return length == 0 ? std::optional<std::string>(std::string()) : reader.ReadText(length);
    };
    if (sub == 1) {
        std::int32_t count = 0;
        // Each step runs only if the one before it succeeded, so message holds a value only when
        // the count, key and message were all read. A count of 0 or 2 leaves key empty and ends as
        // Malformed.
        const auto key = reader.Read(count) && count == 1 ? text() : std::nullopt;
        const auto message = key ? text() : std::nullopt;
        if (!message) {
            note = "platform invitation malformed";
            return Code(Malformed);
        }
        note = "platform invitation of " + *key + " answered 0";
        return Code(0);
    }
    // The end of the body is what stops the loop. An empty text still holds a value, so it is
    // counted and does not end the loop early.
    int texts = 0;
    while (text())
        ++texts;
    note = "platform profile of " + std::to_string(texts) + " texts answered 0";
    return Code(0);
}

Bytes DevPlayerRequests::Friend(std::span<const std::uint8_t> body, std::string& note) const
{
    auto reader = ReaderOf(body);
    std::uint8_t sub = 0;
    if (!reader.Read(sub)) {
        note = "friend request without its sub-command";
        return Code(Malformed);
    }
    // Sub-commands other than the search are answered from their number alone; their fields stay
    // unread.
    if (sub != 3) {
        note = "friend request " + std::to_string(sub) + " answered 0";
        return Code(0);
    }
    std::uint16_t length = 0;
    const auto name = reader.Read(length) ? reader.ReadText(length) : std::nullopt;
    if (!name) {
        note = "friend search without its name";
        return Code(Malformed);
    }
    // The name has to match exactly, case included. If two sample players share a name, the first
    // in the list answers.
    for (const Player& player : players_) {
        if (player.name != *name)
            continue;
        note = "friend search found player " + std::to_string(player.id);
        // 24 is the reply without the name's text: the code (1), five u32 fields (20), the map
        // server (1) and the name's length (2).
        game::NetByteWriter reply(24 + player.name.size());
        reply.Append(std::uint8_t{0});
        reply.Append(player.id);
        reply.Append(player.skin);
        reply.Append(player.weapon);
        reply.Append(player.mapServer);
        reply.Append(player.map);
        reply.Append(static_cast<std::uint16_t>(player.name.size()));
        reply.AppendText(player.name);
        reply.Append(player.rankScore);
        return BytesOf(reply);
    }
    note = "friend search found nobody";
    return Code(NoSuchPlayer);
}

// The count is read to reach the price type but does not change the reply: the gacha's packs go
// out whole. The price type goes to the log alone, and no price is charged here.
Bytes DevPlayerRequests::Gacha(std::span<const std::uint8_t> body, std::string& note) const
{
    auto reader = ReaderOf(body);
    std::uint16_t id = 0, count = 0;
    std::uint8_t priceType = 0;
    if (!reader.Read(id) || !reader.Read(count) || !reader.Read(priceType)) {
        note = "gacha purchase without its fields";
        return Code(Malformed);
    }
    const auto found = packs_.find(id);
    if (found == packs_.end()) {
        note = "gacha " + std::to_string(id) + " has no packs here";
        return Code(UnknownGacha);
    }
    game::NetByteWriter reply(64);
    reply.Append(std::uint8_t{0});
    reply.Append(static_cast<std::uint8_t>(found->second.size()));
    // Counts items for the log line. Packs of 3 and 2 items go out as 2, then 3 and its items,
    // then 2 and its items, and are logged as 2 packs, 5 items.
    std::size_t items = 0;
    for (const Pack& pack : found->second) {
        reply.Append(static_cast<std::uint8_t>(pack.size()));
        for (const Item& item : pack) {
            reply.Append(item.type);
            reply.Append(item.id);
            reply.Append(item.count);
            reply.Append(item.crafting);
        }
        items += pack.size();
    }
    note = "gacha " + std::to_string(id) + " bought with price type " + std::to_string(priceType) + ": " +
           std::to_string(found->second.size()) + " packs, " + std::to_string(items) + " items";
    return BytesOf(reply);
}

} // namespace devserver
