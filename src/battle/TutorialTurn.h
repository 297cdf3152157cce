#pragma once

namespace game {

// The scripted turns of a lesson's computer side: the enemy hero's turns and
// the second lesson's minion turns. Each is ticked once per pass of the
// tutorial loop until it ends.
enum class TutorialTurn {
    T1sharkRound01,
    T2sharkRound01,
    T2sharkRound03,
    T3sharkRound01,
    T2EnemyMinion,
    T2Minion,
};

} // namespace game
