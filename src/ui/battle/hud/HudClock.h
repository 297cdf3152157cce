#pragma once

#include <optional>

namespace game {

// The clock side of the battle HUD as plain rules, so that the panel only
// applies them to its widgets: the closing bars of the last ten seconds, the
// colour of the seconds, the countdown of the last turns and the end-turn
// block's turn-state.
namespace HudClock {

// The seconds label's colour for whole seconds left.
enum class SecondsColour { Green, Yellow, Red };
SecondsColour ColourOf(int seconds);

// The two closing bars and the label's pulse for the float seconds left.
struct Bars {
    bool running = false;  // inside the window of the last ten seconds
    float alpha = 0.0f;    // both bars
    float value = 0.0f;    // both bars, 0 at ten seconds left, 1 at one
    float pulse = 0.0f;    // the fraction of the second, for the label's scale curve
    bool tick = false;     // the tick sound should be playing
};
Bars BarsAt(float remainSeconds);

// The time-up explosion plays once per timed turn: it arms again as soon as
// at least one second is left.
class Explosion {
public:
    // True when the explosion should play now.
    bool Step(int seconds, bool playerControl, bool alreadyPlaying);
    bool Exploded() const { return exploded_; }

private:
    bool exploded_ = false;
};

// What the countdown of the last turns does at a sub-turn.
struct CountDown {
    std::optional<int> number;  // show the countdown with this number
    bool hide = false;          // hide it
};
// `longMatch` is a PvP or adventure match, whose countdown runs up to the
// sudden death after sub-turn 20. A number outside 1..6 (there are sprites
// for these alone) hides the countdown instead.
CountDown CountDownAt(int subTurn, int turnLimit, bool longMatch);

// The sudden-death marks: the banner shows at sub-turn 21 alone, the effect
// from the first sub-turn past 20 on.
struct SuddenDeath {
    bool start = false;   // show the effect now (it stays)
    bool banner = false;  // show the banner
};
SuddenDeath SuddenDeathAt(int subTurn, bool longMatch, bool effectShown);

// The end-turn block's turn-state: 1 another team acts, 2 own team before its
// hero phase (or lost), 3 own turn under way, 4 the turn may end.
struct TurnFacts {
    bool myTurn = false;
    int phase = 0;           // PhaseState as an integer
    bool lost = false;
    bool boardBusy = false;  // the action processor still plays
    bool allHeroesDone = false;
    int remainSeconds = 999;
    bool tutorialEndTurnRed = false;
};
int NextTurnState(int current, const TurnFacts& facts);

} // namespace HudClock

} // namespace game
