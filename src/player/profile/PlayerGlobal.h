#pragma once

#include "core/QXTimeCost.h"
#include "core/SingletonBase.h"
#include "player/profile/BindAccRequest.h"
#include "player/profile/PlayerRank.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// The numbers of the server's data modules; each module's handler stamps its
// arrival (bit = 1 << key).
enum class eServerModuleKey : int {
    Self = 0,
    FunctionState = 1,
    SyncState = 2,
    Hero = 3,
    Rune = 4,
    Weapon = 5,
    Skill = 6,
    Stage = 7,
    SyncData = 8,
    Max = 9,
};

struct eServerModule {
    static constexpr std::uint32_t Self = 1;
    static constexpr std::uint32_t FunctionState = 2;
    static constexpr std::uint32_t SyncState = 4;
    static constexpr std::uint32_t Hero = 8;
    static constexpr std::uint32_t Rune = 16;
    static constexpr std::uint32_t Weapon = 32;
    static constexpr std::uint32_t Skill = 64;
    // Never stamped: the stage module's handler leaves it.
    static constexpr std::uint32_t Stage = 128;
    static constexpr std::uint32_t SyncData = 256;
    // Every module but Stage: the login is complete.
    static constexpr std::uint32_t sLogin = Self | FunctionState | SyncState | Hero | Rune | Weapon | Skill | SyncData;
    // Hero loadouts can be checked.
    static constexpr std::uint32_t sEquip = Hero | Rune | Weapon | Skill | SyncData;
};

// The logged-in player's own profile as the server last sent it: identity and
// account flags, level and experience, energy with its refill countdown, the
// currencies, PvP statistics, the rank, the invite switches, the arrival of
// the server's data modules and the pending bind-token request. The message
// handlers write it through the setters (see ProfileApply.h); a few screens
// write the portrait skin, the invite switches and the upgrade stones; every
// screen reads it. Logging out destroys it, so each login starts afresh.
class PlayerGlobal final : public SingletonBase<PlayerGlobal> {
public:
    // A minutes-and-seconds pair for countdown labels.
    struct MinAndSec {
        std::int32_t min = 0;
        std::int32_t sec = 0;

        MinAndSec() = default;
        MinAndSec(std::int32_t m, std::int32_t s) : min(m), sec(s) {}
        bool IsSame(const MinAndSec& other) const { return min == other.min && sec == other.sec; }
        // Two-digit parts joined by ":" (5 minutes 9 seconds read 05:09).
        std::string ToString() const;
    };

    // Invite switches (bits of myInviteConfig): a set bit accepts invitations
    // to that kind of match.
    static constexpr std::uint32_t INVITE_FREE_1V1 = 1;
    static constexpr std::uint32_t INVITE_RANK_1V1 = 2;
    static constexpr std::uint32_t INVITE_FRIEND_1V1 = 4;
    static constexpr std::uint32_t INVITE_FRIEND_WEAPON = 8;
    static constexpr std::uint32_t INVITE_FREE_2V2 = 16;
    static constexpr std::uint32_t INVITE_RANK_2V2 = 32;

    static constexpr std::uint32_t FLAG_NEW_PLAYER = 1u << 28;
    static constexpr std::uint32_t FLAG_GM = 1u << 31;
    // The seconds a bind-token request waits for the server.
    static constexpr float BIND_TOKEN_TIMEOUT = 120.0f;
    // The simple command that asks for a bind token.
    static constexpr std::uint32_t SIMPLE_CMD_BIND_TOKEN = 35;

    PlayerGlobal();

    // Identity and account.
    const std::string& NameStored() const { return _name; }
    // The common string 19 while the player has not chosen a name yet.
    std::string Name() const;
    void Name(std::string_view name) { _name = name; }
    std::int64_t nPlayerGID() const { return _nPlayerGID; }
    void nPlayerGID(std::int64_t value) { _nPlayerGID = value; }
    // Decimal text; anything that is not a 64-bit decimal number gives 0.
    void sPlayerGID(std::string_view text);
    std::uint32_t flag() const { return _flag; }
    void flag(std::uint32_t value) { _flag = value; }
    bool isNewPlayer() const { return (_flag & FLAG_NEW_PLAYER) != 0; }
    bool isGM() const { return (_flag & FLAG_GM) != 0; }
    std::uint32_t playerID() const { return _playerID; }
    void playerID(std::uint32_t value) { _playerID = value; }
    std::uint64_t CreateTime() const { return _CreateTime; }
    void CreateTime(std::uint64_t value) { _CreateTime = value; }
    // Whole seconds since the account was created, on the server's clock.
    std::int64_t GetTimeSinceCreate() const;
    // The server's seconds since 1970 now; the device clock until the
    // connection installs its corrected one.
    static void SetServerClock(std::function<std::int64_t()> serverSeconds);

    // Level and experience.
    std::int32_t level() const { return _level; }
    void level(std::int32_t value) { _level = value; }
    std::uint64_t exp() const { return _exp; }
    void exp(std::uint64_t value) { _exp = value; }
    std::uint64_t expBottom() const { return _expBottom; }
    void expBottom(std::uint64_t value) { _expBottom = value; }
    std::uint64_t expTop() const { return _expTop; }
    void expTop(std::uint64_t value) { _expTop = value; }
    // Progress within the level, 0 to 1 (0 for a level without a span).
    float GetExpPercent() const;

    // Energy.
    std::int32_t Energy();
    void Energy(std::int32_t value) { _Energy = value; }
    std::int32_t MaxEnergy() const { return _MaxEnergy; }
    void MaxEnergy(std::int32_t value) { _MaxEnergy = value; }
    std::int32_t EnergyUpdateTime() const { return _EnergyUpdateTime; }
    void EnergyUpdateTime(std::int32_t value) { _EnergyUpdateTime = value; }
    std::int32_t BuyEnergyCount() const { return _BuyEnergyCount; }
    void BuyEnergyCount(std::int32_t value) { _BuyEnergyCount = value; }
    // The time until the next point; 00:00 when full.
    MinAndSec GetAddEnergyTime();
    // The whole seconds left on a countdown, in 64 bits: a countdown the
    // server sent may run far past what 32 bits count.
    static std::int64_t WholeSecondsLeft(QXTimeCost& countdown);

    std::int32_t RenameCount() const { return _RenameCount; }
    void RenameCount(std::int32_t value) { _RenameCount = value; }

    // Currencies.
    std::int32_t Money() const { return _Money; }
    void Money(std::int32_t value) { _Money = value; }
    bool isUpdateMoney() const { return _isUpdateMoney; }
    void isUpdateMoney(bool value) { _isUpdateMoney = value; }
    std::int32_t Crafting() const { return _Crafting; }
    void Crafting(std::int32_t value) { _Crafting = value; }
    std::int32_t UpgradeStone() const { return _UpgradeStone; }
    void UpgradeStone(std::int32_t value) { _UpgradeStone = value; }

    // PvP statistics.
    std::int32_t FreeWin() const { return _FreeWin; }
    void FreeWin(std::int32_t value) { _FreeWin = value; }
    std::int32_t FreeKillHero() const { return _FreeKillHero; }
    void FreeKillHero(std::int32_t value) { _FreeKillHero = value; }
    std::int32_t FreeKillMinion() const { return _FreeKillMinion; }
    void FreeKillMinion(std::int32_t value) { _FreeKillMinion = value; }
    std::int32_t RankWin() const { return _RankWin; }
    void RankWin(std::int32_t value) { _RankWin = value; }
    std::int32_t RankKillHero() const { return _RankKillHero; }
    void RankKillHero(std::int32_t value) { _RankKillHero = value; }
    std::int32_t RankKillMinion() const { return _RankKillMinion; }
    void RankKillMinion(std::int32_t value) { _RankKillMinion = value; }
    std::int32_t MasterCount() const { return _MasterCount; }
    void MasterCount(std::int32_t value) { _MasterCount = value; }
    std::uint32_t MaxPvpMoney() const { return _MaxPvpMoney; }
    void MaxPvpMoney(std::uint32_t value) { _MaxPvpMoney = value; }
    std::uint32_t TodayPvpMoney() const { return _TodayPvpMoney; }
    void TodayPvpMoney(std::uint32_t value) { _TodayPvpMoney = value; }
    std::uint32_t MaxPvpRewardEnergy() const { return _MaxPvpRewardEnergy; }
    void MaxPvpRewardEnergy(std::uint32_t value) { _MaxPvpRewardEnergy = value; }
    std::uint32_t TodayPvpRewardEnergy() const { return _TodayPvpRewardEnergy; }
    void TodayPvpRewardEnergy(std::uint32_t value) { _TodayPvpRewardEnergy = value; }

    // Rank.
    std::int32_t Rank() const { return _Rank; }
    // Stores the score and derives grade, level and stars.
    void Rank(std::int32_t score);
    std::int32_t Rank_rank() const { return _Rank_rank; }
    std::int32_t Rank_level() const { return _Rank_level; }
    std::int32_t Rank_star() const { return _Rank_star; }
    std::int32_t GetPlayerRank() const { return _Rank_rank; }
    std::int32_t GetPlayerRankScore() const { return _Rank; }
    std::int32_t Rank_ranking() const { return _Rank_ranking; }
    void Rank_ranking(std::int32_t value) { _Rank_ranking = value; }
    static std::int32_t GetRankGrade(std::int32_t score) { return PlayerRank::GradeOf(score); }
    static std::int32_t GetLevel(std::int32_t score) { return PlayerRank::LevelOf(score); }
    static std::int32_t GetStar(std::int32_t score) { return PlayerRank::StarOf(score); }

    // The portrait: a stored id that is no hero skin reads as hero 2's first
    // skin, which is then stored; 0 when hero 2 has no skin either.
    std::int32_t myShowSkin();
    void myShowSkin(std::int32_t skinID) { _myShowSkin = skinID; }

    // Invite switches.
    std::uint32_t myInviteConfig() const { return _myInviteConfig; }
    void myInviteConfig(std::uint32_t value) { _myInviteConfig = value; }
    static bool GetInviteConfig(std::uint32_t config, std::uint32_t type) { return (config & type) != 0; }
    void SetInviteConfig(std::uint32_t type, bool add);

    // Server modules: stamps the current frame for every module of the mask;
    // touched when every module of the mask was stamped after frame t.
    void TouchServerModule(std::uint32_t mask);
    bool IsServerModuleTouched(std::uint32_t mask, std::int64_t t) const;

    // Bind token: the pending request, or a new one that asks the server
    // (simple command 35 with the player id and 1) and waits 120 s.
    std::shared_ptr<BindAccRequest> GetBindTokenRequest();
    // The server's answer (message 92); without a pending request nothing
    // happens.
    void OnReqGetBindToken(std::uint8_t ack, std::uint64_t token);
    std::uint64_t bindToken() const { return _bindToken; }

    // Read and written directly.
    std::int32_t Rank_Score = 0;
    std::int32_t Rank_Result = 0;
    PlayerRank RankSeasonHigh;
    PlayerRank RankLifeHigh;
    QXTimeCost SeasonTime;
    QXTimeCost FullEnergyTime;

private:
    std::string _name;
    std::int32_t _Energy = 0;
    std::int32_t _MaxEnergy = 0;
    bool _isUpdateMoney = true;
    std::int32_t _myShowSkin = 0;
    std::int32_t _Rank = 0;
    std::array<std::int64_t, static_cast<std::size_t>(eServerModuleKey::Max)> _serverModuleTime{};
    std::shared_ptr<BindAccRequest> _bindAccReq;
    std::int64_t _nPlayerGID = 0;
    std::uint32_t _flag = 0;
    std::uint32_t _playerID = 0;
    std::uint64_t _CreateTime = 0;
    std::int32_t _level = 0;
    std::uint64_t _exp = 0;
    std::uint64_t _expBottom = 0;
    std::uint64_t _expTop = 0;
    std::int32_t _EnergyUpdateTime = 0;
    std::int32_t _RenameCount = 0;
    std::int32_t _BuyEnergyCount = 0;
    std::int32_t _Money = 0;
    std::int32_t _Crafting = 0;
    std::int32_t _UpgradeStone = 0;
    std::int32_t _FreeWin = 0;
    std::int32_t _FreeKillHero = 0;
    std::int32_t _FreeKillMinion = 0;
    std::int32_t _RankWin = 0;
    std::int32_t _RankKillHero = 0;
    std::int32_t _RankKillMinion = 0;
    std::int32_t _MasterCount = 0;
    std::uint32_t _myInviteConfig = 0;
    std::int32_t _Rank_rank = 0;
    std::int32_t _Rank_level = 0;
    std::int32_t _Rank_star = 0;
    std::int32_t _Rank_ranking = 0;
    std::uint32_t _MaxPvpMoney = 0;
    std::uint32_t _TodayPvpMoney = 0;
    std::uint32_t _MaxPvpRewardEnergy = 0;
    std::uint32_t _TodayPvpRewardEnergy = 0;
    std::uint64_t _bindToken = 0;
};

} // namespace game
