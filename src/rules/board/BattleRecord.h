#pragma once

#include <memory>
#include <vector>

namespace game {

class CharObject;

// What an action of the history was.
enum class HistoryHType { Nothing = 0, Skill = 1, Counter = 2, BuyWeapon = 3 };
// What one of its effects was.
enum class HistoryCType { Nothing = 0, Damage = 1, Heal = 2 };

// A unit as the history remembers it.
struct CharSanpShot {
    int objID = 0;
    int dataID = 0;
    // The unit's owner is on the local player's team.
    bool team = false;
    bool isHero = false;

    CharSanpShot() = default;
    explicit CharSanpShot(const CharObject& obj);
};

// One effect of an action on one unit.
struct HistoryEvent {
    CharSanpShot attacked;
    int val = 0;
    HistoryCType type = HistoryCType::Nothing;

    explicit HistoryEvent(const CharObject& obj) : attacked(obj) {}
    void AddValue(int value) { val += value; }
};

class BattleRecord;

// One line of the history list: equal effects of one action grouped.
// An event is told apart from others by its record id and its line index
// in that record: the screens find an event again in a newer list by them.
struct ArrangeHEvent {
    int recordID = 0;
    int index = 0;
    CharSanpShot actor;
    HistoryHType hType = HistoryHType::Nothing;
    int param = 0;
    int dataID = 0;
    bool team = false;
    bool isSelf = false;
    int num = 0;
    HistoryCType type = HistoryCType::Nothing;
    int val = 0;

    explicit ArrangeHEvent(const BattleRecord& record);
    ArrangeHEvent(const HistoryEvent& event, const BattleRecord& record);
};

// One action of the history (a skill use, a counter attack, a weapon
// purchase) with its effects on units; raw until arranged, then read-only.
class BattleRecord {
public:
    BattleRecord(const CharObject& obj, int id);

    CharSanpShot actor;
    HistoryHType hType = HistoryHType::Nothing;
    // The skill id, the reflected damage or the weapon id.
    int param = 0;
    int id = 0;
    std::vector<ArrangeHEvent> aEvents;

    void SetActor(const CharObject& obj) { actor = CharSanpShot(obj); }
    // Effects on one unit add up while they are of one kind; a unit first
    // listed as affected takes the kind of its first real effect.
    void AddEvent(const CharObject& obj, HistoryCType type, int param);
    // Groups the raw effects into lines and drops them.
    void ArrangeEvent();
    bool IsArranged() const { return arranged_; }

private:
    std::vector<HistoryEvent> events_;
    bool arranged_ = false;
};

} // namespace game
