#pragma once

#include "player/profile/PlayerRank.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What a row of any list of other players shows (friends, fans,
// recommendations, the top ranks, guild members, chat speakers).
class SinglePlayerBase {
public:
    static constexpr std::int32_t FRIEND_RELATION_TYPE_NONE = 0;
    static constexpr std::int32_t FRIEND_RELATION_TYPE_FANS = 1;
    static constexpr std::int32_t FRIEND_RELATION_TYPE_FRIEND = 2;
    static constexpr std::int32_t FRIEND_RELATION_TYPE_FOCUS = 3;
    // dwPlayerState of the logged-in player's own row.
    static constexpr std::uint32_t OwnRowState = 100;

    SinglePlayerBase() = default;
    virtual ~SinglePlayerBase() = default;
    SinglePlayerBase(const SinglePlayerBase&) = default;
    SinglePlayerBase& operator=(const SinglePlayerBase&) = default;

    std::uint32_t dwPlayerID = 0;
    std::int32_t nRelationType = FRIEND_RELATION_TYPE_NONE;
    std::string szName;
    std::uint32_t dwPlayerConfig = 0;
    std::uint32_t dwPlayerState = 0;
    std::int32_t nHeroID = 0;
    std::int32_t nWeapon = 0;
    bool bWeaponCanUse = false;
    std::int32_t nMapSvrID = 0;
    std::int32_t nMapID = 0;
    std::string GuildName;
    std::int32_t MasterCount = 0;
    std::int32_t nRankPast = 0;
    std::int32_t Rank1v1_rank = 0;
    std::int32_t Rank1v1_level = 0;
    std::int32_t Rank1v1_star = 0;
    std::int32_t nRankNum = 0;
    std::string szSocialName;
    std::string szSocialPicture;
    std::string szSocialProviderKey;
    std::string szSocialUID;

    // The 1-versus-1 score; setting it derives grade, level and stars.
    std::int32_t Rank1v1Score() const { return _rank1v1Score; }
    void Rank1v1Score(std::int32_t score);
    std::int32_t GetPlayerRankScore() const { return _rank1v1Score; }

    // The game-hall VIP value: tens and above mark super VIP, hundreds and
    // above yearly VIP, the last digit is the level.
    std::int32_t nWyVip() const { return _nWyVip; }
    void nWyVip(std::int32_t value);
    std::int32_t nWyVipLevel() const { return _nWyVipLevel; }
    bool isYearWyVip() const { return _isYearWyVip; }
    bool isSuperWyVip() const { return _isSuperWyVip; }

private:
    std::int32_t _rank1v1Score = 0;
    std::int32_t _nWyVip = 0;
    std::int32_t _nWyVipLevel = 0;
    bool _isYearWyVip = false;
    bool _isSuperWyVip = false;
};

// A player with the statistics of the profile page.
class SinglePlayer : public SinglePlayerBase {
public:
    struct TopHero {
        std::int32_t HeroID = 0;
        std::int32_t win = 0;
        bool operator==(const TopHero&) const = default;
    };

    bool fullData = false;
    PlayerRank Rank1v1SeasonHigh;
    PlayerRank Rank1v1LifeHigh;
    std::int32_t FreeWin = 0;
    std::int32_t FreeKillHero = 0;
    std::int32_t FreeKillMinion = 0;
    std::int32_t RankWin = 0;
    std::int32_t RankKillHero = 0;
    std::int32_t RankKillMinion = 0;
    std::vector<TopHero> TopHeroList;
    std::int32_t HeroFreeRank = 0;
};

// A member of a guild.
class SingleGuildMember : public SinglePlayer {
public:
    static constexpr std::uint32_t GradeChief = 0;
    static constexpr std::uint32_t GradeViceChief = 1;
    static constexpr std::uint32_t GradeHead = 2;
    static constexpr std::uint32_t GradeMember = 3;
    static constexpr std::uint32_t GradeApplicant = 4;

    std::uint32_t GuildDevote = 0;
    std::uint32_t GuildGrade = 0;
    std::uint32_t GuildPower = 0;
};

// One guild.
class SingleGuildBase {
public:
    std::uint32_t GuildID = 0;
    std::string GuildName;
    std::string GuildMsg;
    std::int32_t GuildRank = 0;
    std::int32_t GuildLastRank = 0;
    std::uint32_t GuildConfig = 0;
    std::uint32_t GuildPower = 0;
    std::uint32_t GuildChiefID = 0;
    std::uint32_t GuildPicture = 0;
    std::uint32_t GuildMemberCount = 0;
};

} // namespace game
