/*
 * Sorts fight types, passed as plain ints, into overlapping groups through predicates that keep no
 * state and can be called in any order. Types 1 to 6, 11, 17 and 18 are multiplayer; 7 to 10, 12
 * to 14, 16 and 19 are single-player; FIGHT_NONE and FIGHT_VIEW are neither. Each group is spelled
 * out in its predicate, so a new type must be added to every group it belongs to.
 */
#pragma once

namespace game {

// The fight types: the vocabulary by which the whole client tells one kind
// of battle from another. The match of a battle has one; the predicates
// classify it.
struct FightTypes {
    static constexpr int FIGHT_NONE = 0;
    // The range tests in isMultiPlayer and isPVPMode need the six types from here to
    // FIGHT_FREE_2V2 to stay consecutive, with no other kind numbered among them.
    static constexpr int FIGHT_FRIEND_1V1 = 1;
    static constexpr int FIGHT_RANK_1V1 = 2;
    static constexpr int FIGHT_FREE_1V1 = 3;
    static constexpr int FIGHT_FRIEND_2V2 = 4;
    static constexpr int FIGHT_RANK_2V2 = 5;
    static constexpr int FIGHT_FREE_2V2 = 6;
    static constexpr int FIGHT_TUTORIAL = 7;
    static constexpr int FIGHT_HERO_ADVENTURE = 8;
    static constexpr int FIGHT_DAILY = 9;
    static constexpr int FIGHT_WEAPON_HUNT = 10;
    static constexpr int FIGHT_FRIEND_WEAPON = 11;
    static constexpr int FIGHT_HERO_CHALLENGE = 12;
    static constexpr int FIGHT_EVENT_CHALLENGE = 13;
    static constexpr int FIGHT_PVP_TUTORIAL = 14;
    static constexpr int FIGHT_VIEW = 15;
    static constexpr int FIGHT_1V1_AI = 16;
    static constexpr int FIGHT_CHALLENGE_1V1 = 17;
    static constexpr int FIGHT_CHALLENGE_2V2 = 18;
    static constexpr int FIGHT_PRACTICE = 19;

    // Several human players: the battle runs through the server.
    static constexpr bool isMultiPlayer(int t)
    {
        return (t >= FIGHT_FRIEND_1V1 && t <= FIGHT_FREE_2V2) || t == FIGHT_FRIEND_WEAPON ||
               t == FIGHT_CHALLENGE_1V1 || t == FIGHT_CHALLENGE_2V2;
    }
    // FIGHT_FRIEND_WEAPON is multiplayer but not PvP; isPVEMode takes it instead, so no type is
    // both PvP and PvE.
    static constexpr bool isPVPMode(int t)
    {
        return (t >= FIGHT_FRIEND_1V1 && t <= FIGHT_FREE_2V2) || t == FIGHT_CHALLENGE_1V1 || t == FIGHT_CHALLENGE_2V2;
    }
    // The battle runs on this client alone, its commands looped back.
    static constexpr bool isSinglePlayer(int t)
    {
        switch (t) {
        case FIGHT_TUTORIAL: case FIGHT_HERO_ADVENTURE: case FIGHT_DAILY: case FIGHT_WEAPON_HUNT:
        case FIGHT_HERO_CHALLENGE: case FIGHT_EVENT_CHALLENGE: case FIGHT_PVP_TUTORIAL: case FIGHT_1V1_AI:
        case FIGHT_PRACTICE:
            return true;
        // FIGHT_NONE, FIGHT_VIEW and unknown numbers also end here, so false does not imply
        // multiplayer.
        default:
            return false;
        }
    }
    static constexpr bool isPVEMode(int t) { return isSinglePlayer(t) || t == FIGHT_FRIEND_WEAPON; }
    // Together with isFourPlayer this splits the multiplayer types without overlap. FIGHT_1V1_AI
    // is in neither, being single-player.
    static constexpr bool isTwoPlayer(int t)
    {
        return t == FIGHT_FRIEND_1V1 || t == FIGHT_RANK_1V1 || t == FIGHT_FREE_1V1 || t == FIGHT_FRIEND_WEAPON ||
               t == FIGHT_CHALLENGE_1V1;
    }
    static constexpr bool isFourPlayer(int t)
    {
        return t == FIGHT_FRIEND_2V2 || t == FIGHT_RANK_2V2 || t == FIGHT_FREE_2V2 || t == FIGHT_CHALLENGE_2V2;
    }
    // A battle of this type can be watched by a friend.
    static constexpr bool CheckViewMode(int t)
    {
        // Whatever is not excluded passes, FIGHT_NONE and unknown numbers included. FIGHT_PRACTICE
        // passes too, although isHeroChallengeMode groups it with the excluded
        // FIGHT_HERO_CHALLENGE.
        return t != FIGHT_TUTORIAL && t != FIGHT_DAILY && t != FIGHT_HERO_CHALLENGE;
    }
    static constexpr bool isBattleMode(int t) { return t != FIGHT_NONE; }
    static constexpr bool isFriendMode(int t) { return t == FIGHT_FRIEND_1V1 || t == FIGHT_FRIEND_2V2; }
    static constexpr bool isRankMode(int t) { return t == FIGHT_RANK_1V1 || t == FIGHT_RANK_2V2; }
    static constexpr bool isFreeMode(int t) { return t == FIGHT_FREE_1V1 || t == FIGHT_FREE_2V2; }
    // False for FIGHT_PVP_TUTORIAL, which only isPVPTutorialMode singles out.
    static constexpr bool isTutorial(int t) { return t == FIGHT_TUTORIAL; }
    static constexpr bool isAdventureMode(int t) { return t == FIGHT_HERO_ADVENTURE; }
    static constexpr bool isDailyMode(int t) { return t == FIGHT_DAILY; }
    static constexpr bool isWeaponHuntMode(int t) { return t == FIGHT_WEAPON_HUNT; }
    static constexpr bool isFriendWeaponMode(int t) { return t == FIGHT_FRIEND_WEAPON; }
    // Hero challenges and practice: a surrender ends the battle.
    static constexpr bool isHeroChallengeMode(int t) { return t == FIGHT_HERO_CHALLENGE || t == FIGHT_PRACTICE; }
    static constexpr bool isEventMode(int t) { return t == FIGHT_EVENT_CHALLENGE; }
    static constexpr bool isPVPTutorialMode(int t) { return t == FIGHT_PVP_TUTORIAL; }
    static constexpr bool isViewMode(int t) { return t == FIGHT_VIEW; }
    static constexpr bool is1V1AI(int t) { return t == FIGHT_1V1_AI; }
    static constexpr bool isChallengeMode(int t) { return t == FIGHT_CHALLENGE_1V1 || t == FIGHT_CHALLENGE_2V2; }
};

} // namespace game
