#pragma once

#include <glm/vec3.hpp>

namespace game {

class CharObject;

// The model tweens of the moves. They only show what the battle clock has
// already decided: every move waits its battle frames and then places the
// model, whatever the tweens reached. A unit without a model (headless
// battles) tweens nothing.
class MoveTweens {
public:
    // Completes the running tweens of the unit's model root and drops them.
    static void CompleteAll(CharObject& unit);
    // The root's local position to a world point over seconds with an ease.
    static void MoveTo(CharObject& unit, glm::vec3 world, float seconds, int ease);
    // x and z apart, each with its ease; the height is left to other tweens.
    static void MoveAcross(CharObject& unit, glm::vec3 world, float seconds, int xEase, int zEase);
    // The leap of a jump or swap: onto a lower row x eases out quartically
    // and z by the default curve, onto the same or a higher row the other
    // way round.
    static void LeapAcross(CharObject& unit, glm::vec3 world, float seconds, bool lowerRow);
    // Up by height (relative) and back, each way over seconds.
    static void RiseAndFall(CharObject& unit, float height, float seconds, int ease);
    // The uniform scale to factor and back, each way over seconds.
    static void ScaleThereAndBack(CharObject& unit, float factor, float seconds, int ease);
};

} // namespace game
