#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// Plays a row of the effect table: instantiates the row's object template
// under a parent (or the shared container "EffectObjs"), places it, counts
// its lifetime down and destroys it. The returned handle reads null once the
// effect is gone; callers test it before Destroy or SetActive.
class EffectObject final : public engine::Component {
public:
    static constexpr float DEFAULT_ALIVE_TIME = 0.5f;

    // The shared container of effects played without a parent, made on first
    // use (and again after the scene destroyed it) at the origin on "Game".
    static engine::Transform* GetEffectContainer();
    // The row's template instantiated, inactive, under `parent` at its origin
    // with unit scale, on the parent's layer; null when the parent or the row
    // is missing or the template does not load. The caller activates it.
    static engine::GameObject* CreateEffect(int effectID, engine::Transform* parent);
    // Plays the row: under `parent` (at its position + `pos` in world space,
    // unrotated, or at local `pos` for a local-space particle system; at the
    // parent's origin and axes when the row keeps its rotation), or under the
    // container at world position `pos`. The row's lifetime: 0 the default
    // 0.5 s, a negative one until Destroy.
    static engine::Ref<EffectObject> PlayEffect(int effectID, glm::vec3 pos, engine::Transform* parent = nullptr);

    // Ends the effect at once.
    void Destroy();
    // Shows or hides it; the countdown pauses while it is hidden.
    void SetActive(bool show);

    // The remaining lifetime; negative while it does not count down.
    float AliveTime() const { return aliveTime_; }

protected:
    void Update() override;

private:
    float aliveTime_ = DEFAULT_ALIVE_TIME;
};

} // namespace game
