/*
 * Builds the offsets of a punch, which OffsetPathTween then plays around the start value.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, float duration, glm::vec3 punch, int vibrato, float elasticity)
    : OffsetPathTween(std::move(getter), std::move(setter), duration), punch_(punch), vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

std::vector<glm::vec3> PunchTween::MakeOffsets() {
    const int count = std::max(2, int(std::lround(float(vibrato_) * Duration())));
    std::vector<glm::vec3> offsets;
    offsets.reserve(std::size_t(count));
    offsets.push_back(punch_);
    for (int i = 1; i < count - 1; ++i) {
        // With vibrato 10 and 0.5 seconds, count is 5 and the offsets are 1, -0.75, 0.5, -0.25 and
        // 0 times the punch at elasticity 1; elasticity scales the negative ones only.
        const float decay = float(count - 1 - i) / float(count - 1);
        offsets.push_back(i % 2 == 1 ? -punch_ * elasticity_ * decay : punch_ * decay);
    }
    offsets.push_back(glm::vec3(0.0f));
    return offsets;
}

} // namespace engine
