#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "battle/board/MapVector.h"

namespace game {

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

    // turnLimit: the stage's limit of team turns; turnDollar: its turn money.
    BattleEventManager(int turnLimit, int turnDollar);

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
    // The tag's recorded cells (mode None); the filtered modes need the board.
    std::vector<MapVector> GetAllTagPosition(int tag) const;
    const std::vector<TagRecord>* TagRecords(int tag) const;

private:
    std::map<int, std::vector<TagRecord>> tagList_;
    std::array<int, CounterCount> counterList_{};
    std::int32_t currTurn_ = -1;
    std::int32_t currSubTurn_ = -1;
    std::int32_t currTurnDollar_;
    int turnLimit_;
    bool isResulted_ = false;
};

} // namespace game
