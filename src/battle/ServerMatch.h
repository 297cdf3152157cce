#pragma once

#include "rules/board/MatchServices.h"
#include "battle/FightTypes.h"
#include "battle/ReplayPlayer.h"

#include <optional>

namespace game {

// The match of a battle played with the game server, as its launcher and its
// report read it: the match services the battle reads, plus the fight type,
// which decides what kind of battle it is. The player data model's match
// implements it.
class ServerMatch : public MatchServices {
public:
    virtual int FightType() const = 0;
    // Back to no match, as the return to the lobby leaves it.
    virtual void InitFightInfo() = 0;

    // The weapon borrowed for the next hero's set-up and its lender's player
    // id (0: none), as the preparation screen chose them.
    virtual int RentWeaponID() const { return 0; }
    virtual int RentFriendID() const { return 0; }
    // The borrowed weapon went out with a hero's set-up: both go back to 0,
    // and a recommended lender's weapon is not offered again.
    virtual void RentWeaponSent() {}

    // The local player's slot in PlayerList, or none.
    std::optional<MatchPlayerView> SelfView() const;

    bool isViewMode() const { return FightTypes::isViewMode(FightType()); }
    bool isRankMode() const { return FightTypes::isRankMode(FightType()); }
    bool isFriendWeaponMode() const { return FightTypes::isFriendWeaponMode(FightType()); }

    // A player as replays and replay headers carry it: at most two heroes.
    static ReplayPlayer ReplayPlayerOf(const MatchPlayerView& player);
};

} // namespace game
