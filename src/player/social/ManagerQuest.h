#pragma once

#include <cstdint>

namespace game {

// How many daily missions the player has deleted today.
class ManagerQuest {
public:
    static constexpr std::int32_t MAX_DELETE_NUM = 1;

    static ManagerQuest& Instance();

    std::int32_t TodayDeleteCount() const { return todayDeleteCount_; }
    void SetTodayDeleteCount(std::int32_t count) { todayDeleteCount_ = count; }
    // A daily mission may be deleted while fewer than MAX_DELETE_NUM were today.
    bool CanDeleteQuest() const { return todayDeleteCount_ < MAX_DELETE_NUM; }

private:
    std::int32_t todayDeleteCount_ = 0;
};

} // namespace game
