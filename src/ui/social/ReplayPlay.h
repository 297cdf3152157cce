#pragma once

#include "battle/SingleReplay.h"
#include "core/Task.h"

namespace game {

// Asks the server for a replay to watch (simple string command 3 with the
// master index and the replay's id; message 68 brings it), remembering
// which profile page the lobby returns to. During a match nothing is sent:
// a warning says so.
struct ReplayPlay {
    enum class Return { None, MasterFight, PersonalReplay };
    static Task coPlay(SingleReplay replay, Return back, int masterIndex);
};

} // namespace game
