#pragma once

#include "battle/flow/BattleSubPram.h"

#include <functional>
#include <string>

namespace game {

// Where the result screen has no template yet: a one-button message box
// shows the result, and its button leaves the battle. It runs on the scene
// controller, so that the box outlives the battle scene the way out clears.
class BattleResultStandIn {
public:
    using Leave = std::function<void()>;

    // False (with a log line naming the result) without an engine to show it.
    static bool Show(const std::string& text, Leave leave);
    // "win", "lose" or "draw" for a result's win type.
    static const char* OutcomeWord(int winType);
};

} // namespace game
