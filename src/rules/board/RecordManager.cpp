/*
 * Numbers battle records as they are created, then arranges them in batches and serves their lines
 * newest first. arrangedID_ separates the two stages: records with a higher id are still open and
 * stay out of the list until ArrangeRecord has run.
 */
#include "rules/board/RecordManager.h"

#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"

namespace game {

namespace {

void MarkHistoryPanelsDirty()
{
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
        screens->MarkPanelDirty("Panel_battle_info");
    }
}

} // namespace

BattleRecord* RecordManager::GetNewRecord(const CharObject& actor)
{
    if (actor.IsStatusHideInfo()) {
        return nullptr;
    }
    // Ids start at 1 and grow with list order, which the newest-first scans rely on.
    curRecordNum_ += 1;
    recordList_.push_back(std::make_unique<BattleRecord>(actor, curRecordNum_));
    return recordList_.back().get();
}

BattleRecord* RecordManager::GetRecord(int id) const
{
    for (auto it = recordList_.rbegin(); it != recordList_.rend(); ++it) {
        if ((*it)->id == id) {
            return it->get();
        }
    }
    return nullptr;
}

void RecordManager::ClearRecord()
{
    curRecordNum_ = 0;
    recordList_.clear();
    // Numbering restarts at 1, so a mark left at 12, say, would make the next twelve records count
    // as already arranged.
    arrangedID_ = 0;
    MarkHistoryPanelsDirty();
}

void RecordManager::ArrangeRecord()
{
    if (curRecordNum_ == arrangedID_ || curRecordNum_ <= 0) {
        return;
    }
    // Walking from the back lets an empty record be erased without shifting the ones still to be
    // visited.
    for (std::size_t i = recordList_.size(); i-- > 0;) {
        BattleRecord& record = *recordList_[i];
        if (record.id <= arrangedID_) {
            continue;
        }
        record.ArrangeEvent();
        if (record.aEvents.empty()) {
            recordList_.erase(recordList_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The oldest records sit at the front: with 11 left, the first two go, and pointers to them
    // die with them.
    while (recordList_.size() > static_cast<std::size_t>(MaxRecord)) {
        recordList_.erase(recordList_.begin());
    }
    arrangedID_ = curRecordNum_;
    MarkHistoryPanelsDirty();
}

std::vector<ArrangeHEvent> RecordManager::GetRecordList() const
{
    std::vector<ArrangeHEvent> lines;
    for (auto it = recordList_.rbegin(); it != recordList_.rend(); ++it) {
        if ((*it)->id > arrangedID_) {
            continue;
        }
        lines.insert(lines.end(), (*it)->aEvents.begin(), (*it)->aEvents.end());
        // Tested after a whole record is added, so a record is never cut: with four lines each,
        // the list grows 4, 8, 12 and stops.
        if (lines.size() > static_cast<std::size_t>(MaxRecord)) {
            break;
        }
    }
    return lines;
}

} // namespace game
