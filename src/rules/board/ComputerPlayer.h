#pragma once

namespace game {

// What the board asks of a computer-controlled unit's player: one decision
// at a time, and a new team turn. The computer players' layer fills it; the
// board only keeps the player with its unit and passes the questions on.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // Takes at most one decision and carries it out; true when it did.
    virtual bool Think() = 0;
    // Every team's turn start.
    virtual void Reset() = 0;
};

} // namespace game
