#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Re-parents parts of the effect, once before its first frame, onto the
// transforms of the given names under its object's parent (active ones only;
// a name found nowhere sends the part to the scene root), with a fixed local
// placement.
class FxParent final : public engine::Component {
public:
    struct Bind {
        std::string hardpoint;
        engine::Ref<engine::Transform> obj;
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};  // Euler degrees
        glm::vec3 scale{1.0f};

        void SetTarget(engine::Transform* target) const;
    };

    std::vector<Bind> binds;

protected:
    void Start() override;
};

// Keeps parts of the effect on the transforms of the given names under its
// object's parent (inactive ones too) after every frame's updates, without
// re-parenting them. On an object without a parent it switches itself off.
class FxPositionConstraint final : public engine::Component {
public:
    enum class OffsetMode { Relative = 0, Local = 1, World = 2 };
    enum class RotationMode { None = 0, Relative = 1 };
    enum class ScaleMode { None = 0, Relative = 1 };

    struct Bind {
        std::string hardpoint;
        engine::Ref<engine::Transform> obj;
        glm::vec3 offset{0.0f};
        OffsetMode offsetMode = OffsetMode::Relative;
        RotationMode rotationMode = RotationMode::None;
        ScaleMode scaleMode = ScaleMode::None;
        glm::vec3 additiveRotation{0.0f};  // Euler degrees

        engine::Ref<engine::Transform> target;
        glm::quat initRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scaleRatio{1.0f};

        void SetTarget(engine::Transform* found);
        void Follow() const;
    };

    std::vector<Bind> binds;

protected:
    void Start() override;
    void LateUpdate() override;
};

// Makes a chain of bones lag behind their parents and swing back like a
// spring, with optional gravity and wind. A bone without a parent cannot
// swing: it is left out, with one warning.
class FxSpring final : public engine::Component {
public:
    float speed = 5.0f;
    std::vector<engine::Ref<engine::Transform>> bones;
    glm::vec3 upAxis{0.0f, 1.0f, 0.0f};  // in each parent's space
    float gravity = 0.0f;
    float wind = 0.0f;
    // Set up at the end of the frame that enabled it, not before the first frame.
    bool lateStart = false;

    void Setup();
    // An overshooting ease from `from` to `to`: 0 at t = 0, 1 from t = 1.
    static float Spring(float from, float to, float t);
    // A gust in -1..1 per axis at a point and the engine time.
    static glm::vec3 Wind(const glm::vec3& point, double time);

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Swing {
        engine::Ref<engine::Transform> bone;
        glm::vec3 handle{0.0f};
        glm::quat fixed{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<Swing> swings_;
    bool done_ = false;
    bool setupPending_ = false;
    bool warned_ = false;
};

// Detaches the effect from its parent after `unparentWait` seconds (before
// its first frame without a wait), keeping its world placement, and destroys
// it `destroyWait` seconds after its start when that is above 0.
class FxUnparent final : public engine::Component {
public:
    float unparentWait = 0.0f;
    float destroyWait = 0.0f;

    void Unparent();

protected:
    void Start() override;
    void Update() override;

private:
    double unparentAt_ = -1.0;
};

} // namespace game
