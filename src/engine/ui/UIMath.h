#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Frame-rate independent motion for the UI's springs and momentum.
class UIMath {
public:
    // The share of the remaining distance a spring of `strength` covers in
    // `seconds` (approaches 1 as time passes).
    static float SpringFactor(float strength, float seconds);
    // Lets a velocity decay for `seconds` under friction `strength` and
    // returns the distance travelled meanwhile.
    static glm::vec3 Dampen(glm::vec3& velocity, float strength, float seconds);
};

} // namespace engine
