#pragma once

namespace game {

struct BattleSubPram;

// Where a battle's end hands its result to the screens: the battle panels
// (the HUD and the hit-point bars) are hidden and the result screen
// "Panel_battle_sub" opens with the result.
class BattleResultPanel {
public:
    static constexpr const char* PanelName = "Panel_battle_sub";

    // False (with a log line) without an engine to show it in, as in the
    // headless battle tools, or when the screen cannot be loaded.
    static bool Open(const BattleSubPram& param);
};

} // namespace game
