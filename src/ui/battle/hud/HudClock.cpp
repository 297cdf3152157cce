/*
 * Derives the battle clock's display from plain numbers, so that the free functions give the same
 * answer for the same input. Explosion alone keeps state, whether this turn's blast was played;
 * NextTurnState gets its previous result as an argument instead.
 */
#include "ui/battle/hud/HudClock.h"

#include "rules/board/BattleSceneServices.h"

#include <algorithm>
#include <cmath>

namespace game::HudClock {

namespace {

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

constexpr int Phase(PhaseState state)
{
    return static_cast<int>(state);
}

} // namespace

SecondsColour ColourOf(int seconds)
{
    if (seconds <= 3)
        return SecondsColour::Red;
    if (seconds <= 9)
        return SecondsColour::Yellow;
    return SecondsColour::Green;
}

Bars BarsAt(float remainSeconds)
{
    Bars bars;
    // The bars run one second ahead, inside 1 to 11 seconds left. At 5.5 seconds b is 4.5: alpha
    // 1, value 0.5, pulse 0.5, tick on. At 10.5 seconds alpha is 0.5, value 0 and the tick off.
    const float b = remainSeconds - 1.0f;
    // Written as a negated range so that NaN also returns the idle bars.
    if (!(b > 0.0f && b < 10.0f))
        return bars;
    bars.running = true;
    bars.pulse = b - std::floor(b);
    bars.alpha = 1.0f - Clamp01(b - 9.0f);
    bars.value = Clamp01(1.0f - b / 9.0f);
    bars.tick = b < 9.0f;
    return bars;
}

bool Explosion::Step(int seconds, bool playerControl, bool alreadyPlaying)
{
    // These values neither arm nor fire the explosion.
    if (seconds < 0 || seconds == 999)
        return false;
    if (seconds >= 1)
        exploded_ = false;
    if (seconds != 0 || exploded_ || !playerControl || alreadyPlaying)
        return false;
    exploded_ = true;
    return true;
}

CountDown CountDownAt(int subTurn, int turnLimit, bool longMatch)
{
    CountDown result;
    bool show = false;
    int number = 0;
    if (longMatch) {
        // With a limit of 30, sub-turns 16 to 20 show 5 down to 1, and from 21 on the countdown
        // hides.
        show = subTurn + 14 >= turnLimit && subTurn < 21;
        number = turnLimit - subTurn - 9;
        result.hide = !show && subTurn > 20;
    } else {
        // With a limit of 30, sub-turns 25 to 30 show 6 down to 1; sub-turn 31 gives 0, which
        // hides it.
        show = subTurn + 5 >= turnLimit;
        number = turnLimit - subTurn + 1;
    }
    if (!show)
        return result;
    if (number >= 1 && number <= 6)
        result.number = number;
    else
        result.hide = true;
    return result;
}

SuddenDeath SuddenDeathAt(int subTurn, bool longMatch, bool effectShown)
{
    SuddenDeath result;
    if (effectShown || !longMatch || subTurn <= 20)
        return result;
    result.start = true;
    result.banner = subTurn == 21;
    return result;
}

int NextTurnState(int current, const TurnFacts& facts)
{
    // The order of the tests matters: state 4 holds once reached, because its test stands before
    // those that would give 3, yet another team's turn or a lost match still ends it.
    int next = 0;
    if (!facts.myTurn || facts.phase > Phase(PhaseState::Hero))
        next = 1;
    else if (facts.phase < Phase(PhaseState::HeroBeforeTurn) || facts.lost)
        next = 2;
    else if (current == 4)
        next = 4;
    else if (facts.phase == Phase(PhaseState::HeroBeforeTurn) || facts.phase == Phase(PhaseState::HeroReborn))
        next = 3;
    else if (facts.boardBusy)
        next = 3;
    else
        next = facts.allHeroesDone || facts.remainSeconds <= 10 ? 4 : 3;
    if (facts.tutorialEndTurnRed)
        next = 4;
    return next;
}

} // namespace game::HudClock
