/*
 * Collects the effects of one action and turns them into the lines of the history list. AddEvent
 * gathers raw effects per unit until ArrangeEvent groups them, after which further effects are
 * ignored. Units are stored as snapshots, so a record does not need them to stay alive.
 */
#include "rules/board/BattleRecord.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"

namespace game {

CharSanpShot::CharSanpShot(const CharObject& obj)
    : objID(obj.objID),
      dataID(obj.dataID()),
      team(obj.ownTeamID() == BattleGlobal::Instance().MyPlayerTeamID()),
      isHero(obj.isHero())
{
}

ArrangeHEvent::ArrangeHEvent(const BattleRecord& record)
    : recordID(record.id), actor(record.actor), hType(record.hType), param(record.param)
{
}

ArrangeHEvent::ArrangeHEvent(const HistoryEvent& event, const BattleRecord& record) : ArrangeHEvent(record)
{
    isSelf = record.actor.objID == event.attacked.objID;
    dataID = event.attacked.dataID;
    team = event.attacked.team;
    num = 1;
    type = event.type;
    val = event.val;
}

BattleRecord::BattleRecord(const CharObject& obj, int recordID) : actor(obj), id(recordID) {}

// Effects count only when the actor or the affected unit is a hero. Damage 5 then Damage 3 on a
// unit becomes one entry of 8; a Heal after that opens a second entry.
void BattleRecord::AddEvent(const CharObject& obj, HistoryCType type, int value)
{
    if (arranged_ || obj.IsStatusHideInfo() || (!obj.isHero() && !actor.isHero)) {
        return;
    }
    for (HistoryEvent& event : events_) {
        if (event.attacked.objID != obj.objID) {
            continue;
        }
        if (type == HistoryCType::Nothing) {
            return;
        }
        if (event.type == HistoryCType::Nothing || event.type == type) {
            event.type = type;
            event.AddValue(value);
            return;
        }
        break;
    }
    HistoryEvent added(obj);
    added.type = type;
    added.val = value;
    events_.push_back(added);
}

// Call this once per record, since the raw effects are gone afterwards. Lines run from the newest
// effect to the oldest. Two units of equal dataID and team that each took 3 damage share a line
// with num 2 and val 3, the value per unit.
void BattleRecord::ArrangeEvent()
{
    std::vector<ArrangeHEvent> lines;
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        const HistoryEvent& event = *it;
        bool merged = false;
        if (event.attacked.objID != actor.objID) {
            for (ArrangeHEvent& line : lines) {
                if (line.val == event.val && line.type == event.type && line.dataID == event.attacked.dataID &&
                    line.team == event.attacked.team && !line.isSelf) {
                    line.num += 1;
                    merged = true;
                    break;
                }
            }
        }
        if (!merged) {
            lines.emplace_back(event, *this);
        }
    }
    events_.clear();
    arranged_ = true;
    // A hero's action without effects still gets a line, with num 0.
    if (lines.empty() && actor.isHero) {
        lines.emplace_back(*this);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].index = static_cast<int>(i);
    }
    aEvents = std::move(lines);
}

} // namespace game
