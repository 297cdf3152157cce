#pragma once

#include <cstdint>

// What the activity message (483) and the quest message (39) write into the
// activities and the daily missions. They stamp no module.
namespace game::PlayerApply {

// One activity of message 483 as the server sends it, from post to order.
struct ActivityFields {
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

// A removed record: every activity of that id goes.
void ActivityRemoved(std::int32_t id);
// Any other: the held activity of that id is updated, or a new one is made,
// given the texts of its design row and appended; the end countdown starts
// from the seconds received.
void ActivityEvent(std::int32_t id, const ActivityFields& fields);

// Message 39 key 2: the daily missions deleted today.
void QuestDeleteCount(std::uint16_t count);

} // namespace game::PlayerApply
