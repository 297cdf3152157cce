/*
 * Startup records the base value and the path from MakeOffsets, closed with zeros at both ends;
 * Apply then sets the base plus a point on that path. Startup must run first.
 */
#include "engine/tween/OffsetPathTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

OffsetPathTween::OffsetPathTween(Getter getter, Setter setter, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    SetEase(TweenEase::Linear);
}

void OffsetPathTween::Startup() {
    base_ = getter_ ? getter_() : glm::vec3(0.0f);
    offsets_.clear();
    offsets_.push_back(glm::vec3(0.0f));
    for (const glm::vec3& offset : MakeOffsets()) offsets_.push_back(offset);
    if (offsets_.size() < 2 || offsets_.back() != glm::vec3(0.0f)) offsets_.push_back(glm::vec3(0.0f));
}

void OffsetPathTween::Apply(float eased, int loop, bool atEnd) {
    if (!setter_) return;
    if (atEnd || offsets_.size() < 2) {
        setter_(base_);
        return;
    }
    const float segments = float(offsets_.size() - 1);
    const float along = std::clamp(eased, 0.0f, 1.0f) * segments;
    // The cap lets the last point belong to the last segment. With 4 offsets, eased 0.5 gives
    // along 1.5, index 1 and within 0.5.
    const std::size_t index = std::min(std::size_t(along), offsets_.size() - 2);
    const float within = along - float(index);
    const glm::vec3 offset = offsets_[index] + (offsets_[index + 1] - offsets_[index]) * within;
    setter_(base_ + offset);
}

} // namespace engine
