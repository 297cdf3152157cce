/*
 * The kinds of move; a MoveAction subclass picks its own in its constructor.
 */
#pragma once

namespace game {

enum class MoveType { Normal = 0, Jump = 1, Dash = 2, Teleport = 3, Change = 4, CastSkill = 5, Bounce = 6, Throw = 7 };

} // namespace game
