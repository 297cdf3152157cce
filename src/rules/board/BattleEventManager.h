#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "rules/board/MapVector.h"
#include "design/MapEventDataPacket.h"

namespace game {

class BattleSceneServices;

class CharObject;
class StageGameData;

// How tag cells are filtered.
enum class BattleEventTagMode { None = 0, CantStop = 1, SameTag = 2 };

// The script of the current stage: its turn counters, script counters, tag
// cells, turn money and whether the battle is decided.
class BattleEventManager {
public:
    static constexpr int CounterCount = 20;

    struct TagRecord {
        MapVector pos;
        int team = 0; // 0 or less: no team
        TagRecord(int x, int y, int t) : pos(x, y), team(t) {}
    };

    // The script of a stage row: its map-event rows, its limit of team turns
    // and its turn money.
    explicit BattleEventManager(const StageGameData& stage);

    // The turn limit, then the turn-start rows of the current team turn.
    void OnStartTurn();
    void OnEndTurn();
    // The death rows for a dead unit: monster or player unit, then tagged unit.
    void OnCharDie(const CharObject& obj);
    // The mana rows for a change about to be applied.
    void OnManaChanged(const CharObject& obj, int value);
    // Runs the action of a row; true tells the caller to handle no further
    // rows of this occurrence.
    bool DoEventAction(int index);
    // The distinct monster ids of the spawn rows, and the default heroes.
    std::vector<int> GetAllMonsterData() const;
    std::vector<int> GetDefaultHeroData() const;
    const std::vector<MapEventGameData>& Rows() const { return eventList_; }

    void OnNextTurn();
    void OnNextSubTurn();

    int GetTurnNumber() const { return currTurn_; }
    int GetSubTurnNumber() const { return currSubTurn_; }
    int GetTurnDollar() const { return currTurnDollar_; }
    int TurnLimit() const { return turnLimit_; }
    bool IsResulted() const { return isResulted_; }
    // Decides the battle: from now on no script action runs.
    void SetResulted() { isResulted_ = true; }
    const std::array<int, CounterCount>& GetAllCounterData() const { return counterList_; }

    // Turn money += amount, never below 0.
    void AddTurnDollar(int amount);
    // Records cells under a tag, in order, duplicates kept.
    void AddTag(int tag, TagRecord record);
    void ClearTags() { tagList_.clear(); }
    // The tag's recorded cells that pass the mode: all of them (None), those
    // no living colliding unit covers (CantStop), those no living unit of the
    // tag covers (SameTag), or those no living unit covers (other modes).
    std::vector<MapVector> GetAllTagPosition(int tag, BattleEventTagMode mode) const;
    // One of them, drawn from the battle's generator when there are several;
    // (0, 0) when none.
    MapVector GetTagPosition(int tag, BattleEventTagMode mode) const;
    const std::vector<TagRecord>* TagRecords(int tag) const;

private:
    // The rows' arguments; a row that lacks an index reads 0.
    static int Arg(std::span<const std::int32_t> args, std::size_t index);
    bool FiresAtTurn(const MapEventGameData& row) const;
    void WalkTurnRows(int kind);
    void UpdateFinalPostion(const MapEventGameData& row, MapVector& pos, int& team, int& tag) const;
    bool SpawnMonsters(const MapEventGameData& row, int team);
    bool SpawnHeroes(const MapEventGameData& row, int team);
    // The local player's hero becomes the shown one, another side's hero the
    // shown enemy.
    static void ShowSpawnedHero(BattleSceneServices& scene, CharObject* hero);
    void DecideByTowers();
    bool ChangeCounter(int index, int value, bool add);
    bool ResetStage();
    // Starts a tutorial beside the battle's actions, on the playing client only.
    void StartTutorial(int tutorialID);

    std::vector<MapEventGameData> eventList_;
    std::map<int, std::vector<TagRecord>> tagList_;
    std::array<int, CounterCount> counterList_{};
    std::int32_t currTurn_ = -1;
    std::int32_t currSubTurn_ = -1;
    std::int32_t currTurnDollar_;
    int turnLimit_;
    bool isResulted_ = false;
};

} // namespace game
