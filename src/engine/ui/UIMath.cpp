#include "engine/ui/UIMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float UIMath::SpringFactor(float strength, float seconds) {
    seconds = std::clamp(seconds, 0.0f, 1.0f);
    return 1.0f - std::exp(-strength * seconds);
}

glm::vec3 UIMath::Dampen(glm::vec3& velocity, float strength, float seconds) {
    seconds = std::clamp(seconds, 0.0f, 1.0f);
    if (strength <= 0.0f) return velocity * seconds;
    // v(t) = v0 e^(-k t); the distance is the integral v0 (1 - e^(-k t)) / k.
    const float decay = std::exp(-strength * seconds);
    const glm::vec3 travelled = velocity * ((1.0f - decay) / strength);
    velocity *= decay;
    return travelled;
}

} // namespace engine
