#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "battle/skills/HardPoints.h"

namespace game {

// The eight ways an effect can face, clockwise from the top of the board.
enum class Direction { Top = 0, TopRight, Right, RightBottom, Bottom, BottomLeft, Left, LeftTop };

// Everything one playback of a skill effect needs to know about the use.
struct SkillPrepareData {
    using SoundPlayer = std::function<void(const std::string& sound, float volume)>;

    std::uint32_t ownPlayerID = 0;
    int ownTeamID = 0;
    HardPoints caster;
    std::vector<HardPoints> targets;
    // The world point of the target cell.
    glm::vec3 position{0.0f};
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> hurtPositions;
    Direction direction = Direction::Top;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float globalDuration = 0.0f;
    SoundPlayer audioPlayer;
    SoundPlayer audioPlayer1;
};

} // namespace game
