#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

// The pulse of a selected shop, gacha or skill row's icon: 1.07 times its
// rest scale and back, 0.75 s each way, sine in-out, without end. Started
// once (a row selected again keeps its running pulse); stopping puts the
// rest scale back exactly.
class ShopRowPulse {
public:
    static constexpr float Factor = 1.07f;
    static constexpr float HalfPeriod = 0.75f;

    // Takes the icon's scale now as its rest scale.
    void InitIconScale(engine::Transform& icon);
    void SetIconScaleAnim(engine::Transform& icon, bool pulse);
    const glm::vec3& RestScale() const { return _scaleIcon; }
    const glm::vec3& PulseScale() const { return _scaleIconAnim; }

private:
    glm::vec3 _scaleIcon{1.0f};
    glm::vec3 _scaleIconAnim{1.0f};
};

} // namespace game
