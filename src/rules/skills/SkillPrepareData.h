#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "rules/skills/HardPoints.h"

namespace game {

// The eight ways an effect can face, clockwise in steps of 45 degrees; Top is
// straight down the board's rows (-z).
enum class Direction { Top = 0, TopRight, Right, RightBottom, Bottom, BottomLeft, Left, LeftTop };

// Everything one playback of a skill effect needs to know about the use. The
// start and hit playbacks of one use share one record, which the effect
// player reads while its tracks run; callers do not change it afterwards.
struct SkillPrepareData {
    using SoundPlayer = std::function<void(const std::string& sound, float volume)>;

    std::uint32_t ownPlayerID = 0;
    int ownTeamID = 0;
    HardPoints caster;
    std::vector<HardPoints> targets;
    std::vector<glm::vec3> hurtPositions;
    // The ground centre: the world point of the target cell.
    glm::vec3 position{0.0f};
    std::vector<glm::vec3> positions;
    Direction direction = Direction::Top;
    // What the rotation rule Default gives; identity, so that a record nobody
    // turned leaves its effects unturned.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Stand in for the negative track timings.
    float globalDuration = -1.0f;
    float globalDelay = 0.5f;
    float globalIncrementDelay = 0.0f;
    SoundPlayer audioPlayer;
    SoundPlayer audioPlayer1;

    // Reorder targets or positions by their heading around the ground centre
    // (starting from `direction`), by squared distance from it, or at random
    // (the engine's random source, never the battle's generator).
    void SortTargetByAngle(bool counterClockwise);
    void SortTargetByDistance();
    void SortTargetRandom();
    void SortPositionByAngle(bool counterClockwise);
    void SortPositionByDistance();
    void SortPositionRandom();
};

} // namespace game
