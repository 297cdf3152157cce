#pragma once

#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {

// A tween that moves a 3D value through a list of offsets from the value it
// had at the start and returns exactly to it at the end: the common ground
// of shakes and punches. The tween's ease runs along the path (the offsets
// are equally spaced in time).
class OffsetPathTween : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    const glm::vec3& BaseValue() const { return base_; }
    const std::vector<glm::vec3>& Offsets() const { return offsets_; }

protected:
    OffsetPathTween(Getter getter, Setter setter, float duration);

    // The offsets after the starting point (which is zero); the last one
    // should be zero too, it is forced to be.
    virtual std::vector<glm::vec3> MakeOffsets() = 0;

    void Startup() override;
    void Apply(float eased, int loop, bool atEnd) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 base_{0.0f};
    std::vector<glm::vec3> offsets_;
};

} // namespace engine
