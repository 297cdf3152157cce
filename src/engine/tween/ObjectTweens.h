#pragma once

#include "engine/render/Color.h"
#include "engine/tween/TweenManager.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {

class GameObject;
class Transform;
class UIPanel;
class UIWidget;

// Tweens of scene objects and widgets. Each tween names its object as its
// target (so `TweenManager::KillTarget(&object)` stops it) and stops by
// itself, without touching anything further, once the object is destroyed.
// Single-axis moves read the other coordinates at every step, so other
// movers may change them meanwhile.
class ObjectTweens {
public:
    using Vec3Tween = std::shared_ptr<ValueTween<glm::vec3>>;
    using FloatTween = std::shared_ptr<ValueTween<float>>;

    static Vec3Tween Move(Transform& transform, const glm::vec3& world, float duration,
                          TweenManager& manager = TweenManager::Default());
    static Vec3Tween LocalMove(Transform& transform, const glm::vec3& local, float duration,
                               TweenManager& manager = TweenManager::Default());
    // axis 0, 1, 2 = x, y, z of the local position.
    static FloatTween LocalMoveAxis(Transform& transform, int axis, float value, float duration,
                                    TweenManager& manager = TweenManager::Default());
    static Vec3Tween Scale(Transform& transform, const glm::vec3& scale, float duration,
                           TweenManager& manager = TweenManager::Default());
    // Local Euler angles in degrees, interpolated angle by angle.
    static Vec3Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration,
                            TweenManager& manager = TweenManager::Default());

    static FloatTween Alpha(UIWidget& widget, float alpha, float duration,
                            TweenManager& manager = TweenManager::Default());
    static FloatTween Alpha(UIPanel& panel, float alpha, float duration,
                            TweenManager& manager = TweenManager::Default());
    // The panel on the object, else its widget; none (after a log line)
    // when it has neither.
    static FloatTween Alpha(GameObject& object, float alpha, float duration,
                            TweenManager& manager = TweenManager::Default());
    static std::shared_ptr<ValueTween<glm::vec4>> ColorTo(UIWidget& widget, const Color& color, float duration,
                                                      TweenManager& manager = TweenManager::Default());
    static FloatTween Width(UIWidget& widget, int width, float duration,
                            TweenManager& manager = TweenManager::Default());
    static FloatTween Height(UIWidget& widget, int height, float duration,
                             TweenManager& manager = TweenManager::Default());

    static std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                                                     TweenManager& manager = TweenManager::Default());
    static std::shared_ptr<PunchTween> PunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                                                     int vibrato = 10, float elasticity = 1.0f,
                                                     TweenManager& manager = TweenManager::Default());
    static std::shared_ptr<PunchTween> PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                                                  int vibrato = 10, float elasticity = 1.0f,
                                                  TweenManager& manager = TweenManager::Default());
};

} // namespace engine
