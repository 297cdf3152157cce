#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace game {

class ManagerHero;

// The player's profile at the publisher's analytics service: one JSON text
// of the account (level, currencies, rank, friends, tutorial, guild), every
// bought hero with its hit points, and every owned weapon, rune, spell, skin
// and chest kind, built from the client's mirror of the player data. Texts
// (the provider key, the guild's name) are escaped as JSON.
class SpriglyProfile {
public:
    // The service's state the profile rises from: built and sent only when
    // the SDK is up and offers its analytics service (nothing is built for a
    // profile that cannot go; the auth loop asks again next pass). Clears
    // the plug-in's isNeedSendUserInfo and passes, then sets, isUserInfoUpdate.
    static void spriglySendProfile(int nSvr);
    // The profile text.
    static std::string Build(int nSvr);
    // The ids of the heroes that use an item (3 weapon, 4 rune, 11 skin, 14
    // spell), each followed by a comma, the trailing commas removed; a hero
    // holding it on several pages is listed once per page.
    static std::string CheckIsEquip(int ItemType, int ItemId);
    static std::string getPlayRankName(int rank);

private:
    // Who holds what, walked once for a whole profile: item kind and id ->
    // "heroId,heroId,".
    using Holders = std::unordered_map<std::int64_t, std::string>;
    static Holders HoldersOf(ManagerHero& heroes);
    static std::string HoldersText(const Holders& holders, int ItemType, int ItemId);
};

} // namespace game
