#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

class DevLogin;

// The development server's friends: the "friends" section of the accounts
// fixture names the players (fixture accounts, and players who never log in
// that it recommends), who is whose friend and who asked whom. It answers the
// friend requests by its own rules and says what each player is to another:
//
// 83 (the friend list): i32 0, i32 count, per player u32 id, u8 removed and,
//    when not removed, i32 relation (1 asked the receiver, 2 friend, 3 the
//    receiver asked), u32 skin, u32 weapon, u8 map server (0 offline), u32
//    map, string name, string guild, u32 rank score, u32 master count, u8
//    weapon lendable, u32 config, u32 state (0 idle, 1 in a battle), i32 VIP
//    value, string platform id.
// 84 (one recommended player): u32 id, u32 skin, u32 weapon, string name,
//    u32 rank score, u8 weapon lendable, i32 VIP value.
// 384 (a full profile): u32 id, ten u32 statistics, u32 top-hero count, and
//    u32 rank of free matches.
// 366 key 9: the player's friend places; 111 key 1: its gold after a purchase.
class DevFriends {
public:
    static constexpr std::uint16_t FriendMessage = 83;
    static constexpr std::uint16_t RecommendMessage = 84;
    static constexpr std::uint16_t PlayerInfoMessage = 384;
    static constexpr std::int32_t Asked = 1;  // the other asked this player
    static constexpr std::int32_t Friend = 2;
    static constexpr std::int32_t Asking = 3; // this player asked the other
    // The client's answer codes.
    static constexpr std::uint8_t NotAFriend = 12;
    static constexpr std::uint8_t NotInBattle = 14;
    static constexpr std::uint8_t AddSelf = 25;
    static constexpr std::uint8_t NoSuchPlayer = 26;
    static constexpr std::uint8_t TheirListFull = 27;
    static constexpr std::uint8_t OwnListFull = 28;
    static constexpr std::uint8_t AlreadyFriends = 29;
    static constexpr std::uint8_t NoGold = 35;
    // What the fixture leaves out.
    static constexpr std::int32_t DefaultPlaces = 30;
    static constexpr std::int32_t DefaultPlacePrice = 100;
    static constexpr std::int32_t DefaultPlacesBought = 5;
    // At most this many recommended players per refresh.
    static constexpr std::size_t RecommendLimit = 10;

    // Where a player is now, as the server's sessions know it.
    struct Presence {
        bool online = false;
        bool inBattle = false;
        std::int32_t map = 0;
    };
    using PresenceOf = std::function<Presence(std::uint32_t player)>;

    // `to` is to hear what `about` now is to it (DevFriends::EntryFor).
    struct Change {
        std::uint32_t to = 0;
        std::uint32_t about = 0;
    };

    // The section "friends" of the accounts fixture's text; without it no
    // player has friends. False (with the reason, the earlier fixture kept)
    // for a section that is not one or names an account the fixture lacks.
    // Every player's gold at the start, as message 111 tells it.
    struct Gold {
        std::int32_t store = 0, free = 0;
        bool firstPay = false;
    };
    bool Load(const nlohmann::json& root, const DevLogin& accounts, Gold gold, std::string& error);
    bool Knows(std::uint32_t player) const { return players_.count(player) != 0; }
    bool AreFriends(std::uint32_t a, std::uint32_t b) const { return RelationOf(a, b) == Friend; }
    // Everyone the player is a friend of, asked or was asked by.
    std::vector<std::uint32_t> Related(std::uint32_t player) const;

    // Message 83 with every relation of the player.
    std::vector<std::uint8_t> ListOf(std::uint32_t player, const PresenceOf& presence) const;
    // Message 83 with one player: what `about` is to `to`, or removed.
    std::vector<std::uint8_t> EntryFor(std::uint32_t to, std::uint32_t about, const PresenceOf& presence) const;
    // Message 366 with the player's friend places.
    std::vector<std::uint8_t> PlacesOf(std::uint32_t player) const;
    // Messages 84: the players without a relation to this one.
    std::vector<std::vector<std::uint8_t>> Recommend(std::uint32_t player) const;
    // Message 384 of a fixture player; none for another.
    std::optional<std::vector<std::uint8_t>> ProfileOf(std::uint32_t player) const;
    // The name search's answer fields (code 0 first) for a fixture player
    // of that name; none when it has none.
    std::optional<std::vector<std::uint8_t>> Search(const std::string& name, const PresenceOf& presence) const;

    // Request 51 sub 1: a friend request, or the answer to one the other
    // sent. Returns the answer code; `changes` the entries to send.
    std::uint8_t Invite(std::uint32_t from, std::uint32_t to, std::vector<Change>& changes, std::string& note);
    // Request 51 sub 2: a friend, or a request either way, ends.
    std::uint8_t Remove(std::uint32_t from, std::uint32_t who, std::vector<Change>& changes, std::string& note);
    // Request 51 sub 4: more friend places for gold; `messages` the new gold
    // (111) and places (366) on success.
    std::uint8_t BuyPlaces(std::uint32_t player, std::vector<std::vector<std::uint8_t>>& messages, std::string& note);
    // Request 327 sub-type 7: the player's shown skin (field 1) or the
    // invitations it accepts (field 4, the bits its friends' records
    // report). False for a player the fixture does not know; `changes` the
    // entries its relations are to hear.
    bool SetShownSkin(std::uint32_t player, std::uint32_t skin, std::vector<Change>& changes);
    bool SetInviteConfig(std::uint32_t player, std::uint32_t bits, std::vector<Change>& changes);
    std::optional<std::uint32_t> InviteConfigOf(std::uint32_t player) const;
    // Simple command 16: whether the viewer may watch that friend's battle.
    std::uint8_t CanWatch(std::uint32_t viewer, std::uint32_t player, const PresenceOf& presence) const;

private:
    struct Player {
        std::uint32_t id = 0;
        std::string name, guild;
        std::uint32_t skin = 0, weapon = 0, rankScore = 0, masterCount = 0, config = 0;
        bool weaponLendable = false;
        // The ten statistics of message 384, in its order.
        std::vector<std::uint32_t> statistics;
        std::int32_t places = DefaultPlaces;
        Gold gold;
    };

    std::int32_t RelationOf(std::uint32_t player, std::uint32_t other) const;
    std::int32_t FriendCount(std::uint32_t player) const;
    void AppendEntry(std::vector<std::uint8_t>& out, std::uint32_t to, std::uint32_t about,
                     const PresenceOf& presence) const;

    std::map<std::uint32_t, Player> players_;
    std::set<std::pair<std::uint32_t, std::uint32_t>> friends_; // (lower id, higher id)
    std::set<std::pair<std::uint32_t, std::uint32_t>> asks_;    // (asker, asked)
    std::int32_t placePrice_ = DefaultPlacePrice;
    std::int32_t placesBought_ = DefaultPlacesBought;
};

} // namespace devserver
