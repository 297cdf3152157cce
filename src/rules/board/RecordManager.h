#pragma once

#include <memory>
#include <vector>

#include "rules/board/BattleRecord.h"

namespace game {

// The history of the last actions of a battle, grouped for the history list.
class RecordManager {
public:
    static constexpr int MaxRecord = 9;

    // None when the actor hides its information.
    BattleRecord* GetNewRecord(const CharObject& actor);
    BattleRecord* GetRecord(int id) const;
    void ClearRecord();
    // Arranges the new records and keeps the newest nine.
    void ArrangeRecord();
    // The lines of the newest arranged records, until there are ten or more.
    std::vector<ArrangeHEvent> GetRecordList() const;
    int arrangedID() const { return arrangedID_; }
    void SetArrangedID(int id) { arrangedID_ = id; }
    std::size_t RecordCount() const { return recordList_.size(); }

private:
    int curRecordNum_ = 0;
    std::vector<std::unique_ptr<BattleRecord>> recordList_;
    int arrangedID_ = 0;
};

} // namespace game
