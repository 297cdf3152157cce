/*
 * Plays the friend system from memory: Load fills the players, the friendships and the open
 * requests, and the other methods answer from these. What two players are to each other is not
 * stored but worked out by RelationOf from the two sets, so the list, the checks and the
 * recommendations agree. Invite and Remove alter the sets and report who must hear about whom;
 * EntryFor then builds the entry from the state as it is by then. Whether a player is online is
 * asked through the caller's callback for each message and not kept.
 */
#include "devserver/DevFriends.h"

#include "devserver/DevFixture.h"
#include "devserver/DevLogin.h"
#include "devserver/DevRecords.h"
#include "net/NetByteWriter.h"

#include <algorithm>
#include <stdexcept>

namespace devserver {

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;
using game::NetByteWriter;

// Message 366's key of the friend places and message 111's key of the gold.
constexpr std::int32_t PlacesKey = 9;
constexpr std::int32_t GoldKey = 1;
constexpr std::uint16_t SyncStateMessage = 366;
constexpr std::uint16_t PayStoreMessage = 111;
// The state of a player in a battle that can be watched.
constexpr std::uint32_t InBattleState = 1;
// The 384 statistics, in the message's order.
constexpr const char* Statistics[] = {"freeWins", "freeKillHero", "freeKillMinion", "seasonHigh", "lifeHigh",
                                      "rankWins", "rankKillHero", "rankKillMinion", "masterCount", "pastRank"};

Bytes BytesOf(const NetByteWriter& writer) { return writer.Bytes(); }

// Puts the lower id first, so (7, 3) and (3, 7) both give (3, 7) and a friendship is one entry
// whichever side it is looked up from.
std::pair<std::uint32_t, std::uint32_t> PairOf(std::uint32_t a, std::uint32_t b)
{
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

} // namespace

// Everything is read into a local object that replaces this one only after the last check, so a
// throw halfway leaves the running state untouched. A root without the section is no error: it
// resets to no players and the default prices.
bool DevFriends::Load(const Json& root, const DevLogin& accounts, Gold gold, std::string& error)
{
    const auto section = root.is_object() ? root.find("friends") : root.end();
    if (section == root.end()) {
        *this = DevFriends();
        return true;
    }
    try {
        DevFriends loaded;
        const Json& f = *section;
        if (!f.is_object())
            throw std::runtime_error("\"friends\" is not an object");
        const std::int32_t places = FixtureWhole<std::int32_t>(f, "places", DefaultPlaces);
        loaded.placePrice_ = FixtureWhole<std::int32_t>(f, "placePrice", DefaultPlacePrice);
        loaded.placesBought_ = FixtureWhole<std::int32_t>(f, "placesBought", DefaultPlacesBought);
        if (places < 0 || loaded.placePrice_ < 0 || loaded.placesBought_ <= 0)
            throw std::runtime_error("places, placePrice and placesBought must not be negative");
        for (const Json& entry : f.value("players", Json::array())) {
            if (!entry.is_object())
                throw std::runtime_error("a friend fixture player is not an object");
            Player player;
            FixturePlayer named = FixturePlayerOf(entry, accounts, "friend");
            player.id = named.id;
            player.name = std::move(named.name);
            player.guild = entry.value("guild", std::string());
            player.skin = FixtureWhole<std::uint32_t>(entry, "skin", 0);
            player.weapon = FixtureWhole<std::uint32_t>(entry, "weapon", 0);
            player.rankScore = FixtureWhole<std::uint32_t>(entry, "rankScore", 0);
            player.masterCount = FixtureWhole<std::uint32_t>(entry, "masterCount", 0);
            player.config = FixtureWhole<std::uint32_t>(entry, "config", 0);
            player.weaponLendable = entry.value("weaponLendable", false);
            // The values are stored in the order of the name table, and ProfileOf writes them out
            // as they lie; reordering the table would shift the message's fields. A missing name
            // counts as 0, so the number of values stays the same.
            for (const char* name : Statistics)
                player.statistics.push_back(FixtureWhole<std::uint32_t>(entry, name, 0));
            player.places = places;
            player.gold = gold;
            // The first entry of an id stays and emplace reports the second. This also catches one
            // player given once by account and once by playerID.
            if (!loaded.players_.emplace(player.id, std::move(player)).second)
                throw std::runtime_error("a friend fixture player is named twice");
        }
        // A pair names its players by account or by player id.
        auto idOf = [&](const Json& name) {
            // Id 0 stands for "not found". FixturePlayerOf lets no player in with id 0, so the one
            // Knows check below refuses an unknown account, a value of the wrong type and a player
            // missing from "players" alike.
            std::uint32_t id = 0;
            if (name.is_string()) {
                if (const DevLogin::Account* found = accounts.Find(name.get<std::string>()))
                    id = found->playerId;
            } else if (name.is_number_unsigned()) {
                id = name.get<std::uint32_t>();
            }
            if (!loaded.Knows(id))
                throw std::runtime_error("friend fixture pair names " + name.dump() + ", not one of its players");
            return id;
        };
        // Checks each pair against what is already loaded, then lets `add` file it. As RelationOf
        // looks both ways, [3, 7] followed by [7, 3] is refused in either list.
        auto pairs = [&](const char* key, auto add) {
            for (const Json& pair : f.value(key, Json::array())) {
                if (!pair.is_array() || pair.size() != 2)
                    throw std::runtime_error(std::string("an entry of \"") + key + "\" is not a pair");
                const std::uint32_t a = idOf(pair[0]), b = idOf(pair[1]);
                if (a == b || loaded.RelationOf(a, b) != 0)
                    throw std::runtime_error(std::string("an entry of \"") + key + "\" pairs a player with itself or again");
                add(a, b);
            }
        };
        // Friends are loaded before requests, so a request between two friends is refused here.
        // Friendships are filed without direction, while a request keeps its order: the asker
        // first, then the asked.
        pairs("friends", [&](std::uint32_t a, std::uint32_t b) { loaded.friends_.insert(PairOf(a, b)); });
        pairs("asks", [&](std::uint32_t a, std::uint32_t b) { loaded.asks_.insert({a, b}); });
        *this = std::move(loaded);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// The answer is seen from `player`. With the request {3, 7} stored, RelationOf(3, 7) is Asking and
// RelationOf(7, 3) is Asked; swapping the arguments swaps the meaning. Two players with nothing
// between them, or unknown ids, give 0.
std::int32_t DevFriends::RelationOf(std::uint32_t player, std::uint32_t other) const
{
    if (friends_.count(PairOf(player, other)))
        return Friend;
    if (asks_.count({other, player}))
        return Asked;
    if (asks_.count({player, other}))
        return Asking;
    return 0;
}

// Counts friendships only; open requests take up no place.
std::int32_t DevFriends::FriendCount(std::uint32_t player) const
{
    return static_cast<std::int32_t>(std::count_if(friends_.begin(), friends_.end(), [player](const auto& pair) {
        return pair.first == player || pair.second == player;
    }));
}

// Walks the players rather than the two sets, so the result is in ascending id order and names
// each player once.
std::vector<std::uint32_t> DevFriends::Related(std::uint32_t player) const
{
    std::vector<std::uint32_t> related;
    for (const auto& [id, entry] : players_)
        if (id != player && RelationOf(player, id) != 0)
            related.push_back(id);
    return related;
}

bool DevFriends::SetShownSkin(std::uint32_t player, std::uint32_t skin, std::vector<Change>& changes)
{
    const auto found = players_.find(player);
    if (found == players_.end())
        return false;
    found->second.skin = skin;
    // The changes are addressed to the others and tell about this player, who gets none itself.
    // Open requests count as well as friendships, since both show up in a list.
    for (std::uint32_t other : Related(player))
        changes.push_back({other, player});
    return true;
}

bool DevFriends::SetInviteConfig(std::uint32_t player, std::uint32_t bits, std::vector<Change>& changes)
{
    const auto found = players_.find(player);
    if (found == players_.end())
        return false;
    found->second.config = bits;
    for (std::uint32_t other : Related(player))
        changes.push_back({other, player});
    return true;
}

// No value means an unknown player, which a caller can thus tell from a known one whose bits are
// 0.
std::optional<std::uint32_t> DevFriends::InviteConfigOf(std::uint32_t player) const
{
    const auto found = players_.find(player);
    if (found == players_.end())
        return std::nullopt;
    return found->second.config;
}

void DevFriends::AppendEntry(Bytes& out, std::uint32_t to, std::uint32_t about, const PresenceOf& presence) const
{
    NetByteWriter entry(64);
    entry.Append(about);
    const std::int32_t relation = RelationOf(to, about);
    const auto found = players_.find(about);
    // Remove clears the relation before the caller builds the entry, so the same call that
    // describes a friend yields the short "removed" form here: the id and a 1, with nothing after
    // it.
    if (relation == 0 || found == players_.end()) {
        entry.Append(std::uint8_t{1});
        out.insert(out.end(), entry.Bytes().begin(), entry.Bytes().end());
        return;
    }
    const Player& player = found->second;
    // Without a callback everyone counts as offline.
    const Presence where = presence ? presence(about) : Presence{};
    entry.Append(std::uint8_t{0});
    entry.Append(relation);
    entry.Append(player.skin);
    entry.Append(player.weapon);
    entry.Append(static_cast<std::uint8_t>(where.online ? 1 : 0));
    entry.Append(static_cast<std::uint32_t>(where.online ? where.map : 0));
    AppendText(entry, player.name);
    AppendText(entry, player.guild);
    entry.Append(player.rankScore);
    entry.Append(player.masterCount);
    entry.Append(static_cast<std::uint8_t>(player.weaponLendable ? 1 : 0));
    entry.Append(player.config);
    entry.Append(where.online && where.inBattle ? InBattleState : std::uint32_t{0});
    // The fixture has no VIP value or platform id; both are still written so that the record keeps
    // its full layout.
    entry.Append(std::int32_t{0});
    AppendText(entry, std::string());
    out.insert(out.end(), entry.Bytes().begin(), entry.Bytes().end());
}

Bytes DevFriends::ListOf(std::uint32_t player, const PresenceOf& presence) const
{
    // The list is taken once, so the count in the head matches the entries that follow. A player
    // with no relations gets a count of 0.
    const std::vector<std::uint32_t> related = Related(player);
    NetByteWriter head(10);
    head.Append(FriendMessage);
    head.Append(std::int32_t{0});
    head.Append(static_cast<std::int32_t>(related.size()));
    Bytes out = BytesOf(head);
    for (std::uint32_t other : related)
        AppendEntry(out, player, other, presence);
    return out;
}

Bytes DevFriends::EntryFor(std::uint32_t to, std::uint32_t about, const PresenceOf& presence) const
{
    NetByteWriter head(10);
    head.Append(FriendMessage);
    head.Append(std::int32_t{0});
    head.Append(std::int32_t{1});
    Bytes out = BytesOf(head);
    AppendEntry(out, to, about, presence);
    return out;
}

Bytes DevFriends::PlacesOf(std::uint32_t player) const
{
    const auto found = players_.find(player);
    NetByteWriter out(19);
    out.Append(SyncStateMessage);
    out.Append(std::int32_t{0});
    out.Append(std::int32_t{1});
    out.Append(PlacesKey);
    out.Append(std::uint8_t{0});
    out.Append(static_cast<std::uint32_t>(found == players_.end() ? 0 : found->second.places));
    return BytesOf(out);
}

std::vector<Bytes> DevFriends::Recommend(std::uint32_t player) const
{
    std::vector<Bytes> messages;
    for (const auto& [id, other] : players_) {
        // Skipped players come before the limit check and do not use it up: the result is the ten
        // lowest ids that have no relation to the player, one message for each.
        if (id == player || RelationOf(player, id) != 0)
            continue;
        if (messages.size() == RecommendLimit)
            break;
        NetByteWriter out(32 + other.name.size());
        out.Append(RecommendMessage);
        out.Append(id);
        out.Append(other.skin);
        out.Append(other.weapon);
        AppendText(out, other.name);
        out.Append(other.rankScore);
        out.Append(static_cast<std::uint8_t>(other.weaponLendable ? 1 : 0));
        out.Append(std::int32_t{0});
        messages.push_back(BytesOf(out));
    }
    return messages;
}

std::optional<Bytes> DevFriends::ProfileOf(std::uint32_t player) const
{
    const auto found = players_.find(player);
    if (found == players_.end())
        return std::nullopt;
    NetByteWriter out(56);
    out.Append(PlayerInfoMessage);
    out.Append(player);
    for (std::uint32_t value : found->second.statistics)
        out.Append(value);
    out.Append(std::uint32_t{0}); // no top heroes
    out.Append(std::uint32_t{0}); // no free-match rank
    return BytesOf(out);
}

// The name must match exactly. Where two players share it, the one with the lower id is found, as
// the map is walked in id order.
std::optional<Bytes> DevFriends::Search(const std::string& name, const PresenceOf& presence) const
{
    for (const auto& [id, player] : players_) {
        if (player.name != name)
            continue;
        const Presence where = presence ? presence(id) : Presence{};
        NetByteWriter out(24 + name.size());
        out.Append(std::uint8_t{0});
        out.Append(id);
        out.Append(player.skin);
        out.Append(player.weapon);
        out.Append(static_cast<std::uint8_t>(where.online ? 1 : 0));
        out.Append(static_cast<std::uint32_t>(where.online ? where.map : 0));
        AppendText(out, player.name);
        out.Append(player.rankScore);
        return BytesOf(out);
    }
    return std::nullopt;
}

// The order of the checks decides the code: a player with a full list who asks an existing friend
// hears AlreadyFriends, not OwnListFull. Both lists need a free place even for a mere request, so
// with 30 places the 30th friend closes the list to new ones.
std::uint8_t DevFriends::Invite(std::uint32_t from, std::uint32_t to, std::vector<Change>& changes, std::string& note)
{
    const std::string who = std::to_string(from) + " -> " + std::to_string(to);
    if (from == to) {
        note = "friend request " + who + ": to itself";
        return AddSelf;
    }
    if (!Knows(from) || !Knows(to)) {
        note = "friend request " + who + ": no such player";
        return NoSuchPlayer;
    }
    switch (RelationOf(from, to)) {
    case Friend:
        note = "friend request " + who + ": already friends";
        return AlreadyFriends;
    case Asking:
        // Asked before: nothing changes, as nothing is new.
        note = "friend request " + who + ": asked before";
        // Answers success but adds no changes, so nobody is sent an entry.
        return 0;
    default:
        break;
    }
    if (FriendCount(from) >= players_.at(from).places) {
        note = "friend request " + who + ": the asker's list is full";
        return OwnListFull;
    }
    if (FriendCount(to) >= players_.at(to).places) {
        note = "friend request " + who + ": the other's list is full";
        return TheirListFull;
    }
    if (RelationOf(from, to) == Asked) {
        // With {3, 7} stored, an invitation from 7 to 3 lands here: the request goes and the
        // friendship (3, 7) takes its place. Erasing it keeps the rule that a pair has either a
        // friendship or one request, never both.
        asks_.erase({to, from});
        friends_.insert(PairOf(from, to));
        note = "friend request " + who + " answers the other's: friends";
    } else {
        asks_.insert({from, to});
        note = "friend request " + who + " sent";
    }
    // Each side sees the relation differently, so both get an entry of their own.
    changes.push_back({from, to});
    changes.push_back({to, from});
    return 0;
}

std::uint8_t DevFriends::Remove(std::uint32_t from, std::uint32_t who, std::vector<Change>& changes, std::string& note)
{
    const std::string pair = std::to_string(from) + " -> " + std::to_string(who);
    if (RelationOf(from, who) == 0) {
        note = "friend removal " + pair + ": no friend and no request";
        return NotAFriend;
    }
    // Erasing an entry that is not there does nothing, so the three lines serve to end a
    // friendship, withdraw a request and decline one without asking which it was.
    friends_.erase(PairOf(from, who));
    asks_.erase({from, who});
    asks_.erase({who, from});
    note = "friend removal " + pair + " done";
    changes.push_back({from, who});
    changes.push_back({who, from});
    return 0;
}

std::uint8_t DevFriends::BuyPlaces(std::uint32_t player, std::vector<Bytes>& messages, std::string& note)
{
    const auto found = players_.find(player);
    if (found == players_.end()) {
        note = "friend places for " + std::to_string(player) + ": no such player";
        return NoSuchPlayer;
    }
    Player& buyer = found->second;
    Gold& gold = buyer.gold;
    // Checked before anything is taken, so a refusal leaves gold and places as they were.
    if (gold.store + gold.free < placePrice_) {
        note = "friend places for " + std::to_string(player) + ": short of gold";
        return NoGold;
    }
    // The free gold goes first, as the client counts it.
    const std::int32_t fromFree = std::min(gold.free, placePrice_);
    // At a price of 100 with 30 free and 200 store gold, 30 comes from the free gold and 70 from
    // the store, leaving 0 and 130.
    gold.free -= fromFree;
    gold.store -= placePrice_ - fromFree;
    buyer.places += placesBought_;
    NetByteWriter balance(24);
    balance.Append(PayStoreMessage);
    balance.Append(std::int32_t{0});
    balance.Append(std::int32_t{1});
    balance.Append(GoldKey);
    balance.Append(std::uint8_t{0});
    balance.Append(gold.store);
    balance.Append(gold.free);
    balance.Append(static_cast<std::uint8_t>(gold.firstPay ? 1 : 0));
    messages.push_back(BytesOf(balance));
    // PlacesOf reads the stored player, so it must run after the places were raised to report the
    // new number.
    messages.push_back(PlacesOf(player));
    note = "friend places for " + std::to_string(player) + ": now " + std::to_string(buyer.places);
    return 0;
}

std::uint8_t DevFriends::CanWatch(std::uint32_t viewer, std::uint32_t player, const PresenceOf& presence) const
{
    // An open request is not enough to watch. Friendship is tested first, so a stranger hears
    // NotAFriend whether or not the player is in a battle.
    if (!AreFriends(viewer, player))
        return NotAFriend;
    const Presence where = presence ? presence(player) : Presence{};
    return where.online && where.inBattle ? 0 : NotInBattle;
}

} // namespace devserver
