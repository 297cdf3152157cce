#pragma once

#include "core/Routine.h"
#include "core/ServerBitArray.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class StageGameData;
class FlashAsyncRequest;
class FlashAsyncResponse;
class MatchPlayer;

// One row of the stage table, copied so that the record outlives the rows of
// a design load.
class SingleStageBase {
public:
    explicit SingleStageBase(int id) : ID(id) {}
    virtual ~SingleStageBase() = default;

    // Copies every column of the stage's row; without a row the values stay.
    void Reload();
    void Reload(const StageGameData& row);

    std::int32_t ID = 0;
    std::int32_t Group = 0; // 0: the stage stands alone
    std::string Name;
    std::vector<std::int32_t> Description;
    std::int32_t EventDiffculty = 0;
    std::int32_t CostAP = 0;
    std::int32_t CostType = 0;
    std::int32_t CostNum = 0;
    std::int32_t SortID = 0;
    std::vector<std::int32_t> needHero;
    std::vector<std::int32_t> defaultHero;
    std::vector<std::int32_t> ShowBoss;
    std::int32_t ShowBossRankScore = 0;
    std::int32_t IfOpen = 0;
    std::int32_t OpenValue = 0;
    std::int32_t WinMoney = 0;
    std::int32_t WinExp = 0;
    std::vector<std::int32_t> WinRewardType;
    std::vector<std::int32_t> WinRewardID;
    std::vector<std::int32_t> WinRewardNum;
    std::int32_t FirstRewardType = 0;
    std::int32_t FirstRewardID = 0;
    std::int32_t FirstRewardNum = 0;
    std::int32_t SpecialRewardType = 0;
    std::int32_t SpecialRewardID = 0;
    std::int32_t SpecialRewardNum = 0;
    std::int32_t LoseMoney = 0;
    std::int32_t LoseExp = 0;
};

// A stage with what finishing it opens; its kind follows from its id.
class SingleStage final : public SingleStageBase {
public:
    using SingleStageBase::SingleStageBase;

    // A stage that opens when this one is finished; 0 when none.
    std::int32_t NextOpenStage = 0;

    bool IsPVPTutorialStage() const { return ID >= 81 && ID <= 95; }
    bool IsDailyStage() const { return ID >= 1001 && ID <= 1999; }
    bool IsWeaponHuntStage() const { return ID >= 2001 && ID <= 2999; }
    bool IsEventStage() const { return ID >= 3001 && ID <= 3999; }
    // Difficulty 1 to 3, or -1 for any; another difficulty has no stages.
    bool IsAdventureStage(int difficulty) const;
    bool IsPracticeStage() const { return ID >= 15001 && ID <= 15999; }
    bool IsChallengeStage() const { return ID >= 16001 && ID <= 16999; }
    bool IsEventDifficulty(int difficulty) const { return EventDiffculty == difficulty; }
};

// The catalogue of PvE stages, one record per stage row in id order, and the
// player's progress on them as the server mirrors it: open, three stars and
// the special reward, per stage or, for a stage of a group, per group. The
// stage-module message fills it (see StageApply.h); the lobby pages ask it.
class StageManager {
public:
    static constexpr int MAX_STAR_NUM = 3;

    static StageManager& Instance();
    // A catalogue of the stage table as loaded now (the process keeps one,
    // Instance; tests build their own).
    StageManager();

    // After a design load: every record re-reads its row (a record is made
    // for each row that has none yet), links what it opens and indexes the
    // heroes it belongs to.
    void Reload();

    // Binary search over the id order; null for an unknown id.
    const SingleStage* GetItem(int id) const;
    std::vector<const SingleStage*> GetItemsByGroup(int group) const;
    const std::vector<SingleStage>& Items() const { return _itemList; }

    std::vector<int> GetOpenAdventureStage(int needHero, int difficulty) const;
    std::vector<int> GetPracticeStage(int needHero) const;
    std::vector<int> GetChallengeStage(int needHero) const;
    std::vector<int> GetAllOpenDailyGroupID() const;
    std::vector<int> GetAllOpenEventGroupID() const;
    std::vector<int> GetAllOpenLengendGroupID() const;
    std::vector<int> GetAllPvpTutorialStage() const;

    bool IsStageOpen(int id) const;
    int GetStarNum(int id) const;
    bool IsStageFinish(int id) const { return GetStarNum(id) > 0; }
    bool IsSpecialCollect(int id) const;

    // The player's towers on the stage: its map events that tag a cell 1001
    // or 1002.
    static int GetStageTowerNum(int stageID);

    // Whole arrays; a star index outside 0..2 changes nothing.
    void SetStageOpen(ServerBitArray array) { _stageOpen = std::move(array); }
    void SetStagefinishStar(int n, ServerBitArray array);
    void SetSpecialCollect(ServerBitArray array) { _specialCollect = std::move(array); }
    void SetGroupOpen(ServerBitArray array) { _groupOpen = std::move(array); }
    void SetGroupfinishStar(int n, ServerBitArray array);
    void SetGroupSpecialCollect(ServerBitArray array) { _groupSpecialCollect = std::move(array); }
    // One stage, or its group; an unknown stage or a star index outside 0..2
    // changes nothing.
    void SetStageOpen(int stageID, bool open);
    void SetStagefinishStar(int stageID, int n, bool star);
    void SetSpecialCollect(int stageID, bool collect);

    // Entering stages (StageEntry.cpp).
    static constexpr int ENTER_STAGE_REQUEST = 341;
    static constexpr int PAY_REBORN_REQUEST = 48;
    // Whether the player can pay the stage's extra cost; when not, after the
    // not-enough box. A task whose result is a bool; false for an unknown stage.
    RoutinePtr CheckStageCost(int stageID) const;
    // The answer to request 341 behind its code: the stage entered (as the
    // server names it; the client looks it up), the battle's seed and name.
    struct EnteredStage {
        std::int64_t stageID = 0;
        std::int32_t seed = 0;
        std::string battleName;
    };
    static EnteredStage ReadEnteredStage(FlashAsyncResponse& reply);
    // Checks what the player brings, asks the server (request 341) and builds
    // the match from its answer: the own player, the stage's computer players,
    // then map state 5. Each refusal shows its box (or logs) and ends.
    RoutinePtr coRequestEnterStage(int stageID, std::vector<int> useHeroID, std::vector<int> useSkinIndex,
                                   int fightType, bool isReBattle);
    // One computer player per boss of the stage; none for an unknown stage.
    std::optional<std::vector<std::shared_ptr<MatchPlayer>>> FillEnemyPlayer(int fightType, int stageID,
                                                                             int teamID) const;
    static std::vector<std::shared_ptr<MatchPlayer>> FillEnemyPlayer(int fightType, const SingleStage& stage, int teamID);
    // The team of the player's heroes on the stage (at least 1); 0 for an
    // unknown stage.
    int GetPlayerDefaultTeam(int stageID) const;
    // Starts a tutorial battle without the server; false (logged) for an
    // unknown stage or one without bosses.
    bool RequestTutorialStage(int stageID);
    // Request 48 (i32 unit, i32 stage, u8 revives so far), sent.
    static std::shared_ptr<FlashAsyncRequest> coPayReborn(int stageID, int forMonsterID, int rebornTime);

    std::int32_t MaxDailyStageTime = 0;
    std::int32_t DailyCompleteTime = 0;
    // The stage whose result was shown last; the lobby opens its page.
    std::int32_t lastCompleteStage = 0;
    // The stage to start in place of the finished one; 0 = none.
    std::int32_t GoNextStage = 0;

private:
    SingleStage* Find(int id);
    // The array and bit the progress rule puts a stage's flag in.
    template <class Pick>
    bool ReadBit(int id, Pick pick) const;
    template <class Pick>
    void WriteBit(int id, bool value, Pick pick);
    // The distinct open groups of the stages that `isKind` accepts.
    template <class IsKind>
    std::vector<int> OpenGroups(IsKind isKind) const;
    std::vector<int> HeroStages(int needHero, bool (*isKind)(const SingleStage&, int), int difficulty) const;

    std::vector<SingleStage> _itemList;
    std::map<int, std::vector<int>> _heroGroup;
    ServerBitArray _stageOpen;
    std::array<ServerBitArray, MAX_STAR_NUM> _finishStar;
    ServerBitArray _specialCollect;
    ServerBitArray _groupOpen;
    std::array<ServerBitArray, MAX_STAR_NUM> _groupFinishStar;
    ServerBitArray _groupSpecialCollect;
};

} // namespace game
