#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace game {

class ManagerActivity;
class ManagerQuest;

// One record of the server's activity message, decoded: the activity id,
// whether it was removed and, unless removed, its fields in wire order.
struct ActivityRecord {
    std::int32_t id = 0;
    bool removed = false;
    std::int32_t post = 0;
    std::int32_t ifType = 0;
    std::int32_t ifValues[3] = {};
    // The three actions: kind, target id, three parameters.
    struct Action {
        std::int32_t type = 0;
        std::int32_t id = 0;
        std::int32_t values[3] = {};
    };
    Action actions[3];
    std::int32_t matchNum = 0;
    std::int32_t ifNum = 0;
    bool inActivityTime = false;
    bool impact = false;
    std::int32_t endSeconds = 0;
    std::int32_t adv = 0;
};

// Writes the activity message into the manager: a removed record removes
// every activity of its id; any other updates the held activity or appends a
// new one with the texts of its design row. Dirty marks stay with the handler.
void ApplyActivityEvent(ManagerActivity& activities, std::span<const ActivityRecord> records);

// The quest message: key 2 carries the daily missions deleted today (none
// when the message had no key 2).
void ApplyQuestModule(ManagerQuest& quests, std::optional<std::uint16_t> todayDeleteCount);

} // namespace game
