#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

// The base of the components that shape the particles of the particle system
// on their own object: once a frame (during the update or after all updates)
// the live particles are copied out, passed one by one through Modifier and
// written back. The work buffer follows the system's maximum particle count.
class ParticleModifier : public engine::Component {
public:
    enum class ModifyAt { Update = 0, LateUpdate = 1 };

    ModifyAt modifyAt = ModifyAt::LateUpdate;

    engine::ParticleSystem* system() const { return ps_.Get(); }
    // Born within the last two frames.
    static bool IsFirstInit(const engine::Particle& particle);
    // One pass over the live particles.
    void UpdateInternal();

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    virtual void OnActive() {}
    virtual void OnPreUpdate() {}
    virtual void OnPostUpdate() {}
    virtual engine::Particle Modifier(const engine::Particle& particle) { return particle; }

private:
    engine::Ref<engine::ParticleSystem> ps_;
    std::vector<engine::Particle> particles_;
};

// Pulls particles toward a point, the same at every distance.
class ParticleAttractor final : public ParticleModifier {
public:
    enum class AttractType { Velocity = 0, Force = 1 };

    engine::Ref<engine::Transform> attractor;
    glm::vec3 attractorPositionOffset{0.0f};
    AttractType attractType = AttractType::Velocity;
    float intensity = 1.0f;
    float interpolationSpeed = 1.0f;

    // The attractor's world position plus the offset (the offset alone without one).
    glm::vec3 attractorPosition() const;

protected:
    engine::Particle Modifier(const engine::Particle& particle) override;

private:
    glm::vec3 startVelocity_{0.0f};
};

// Adds a curve-driven wobble to the velocity, over time or the distance
// the object travelled.
class ParticleNoiseVelocity final : public ParticleModifier {
public:
    enum class BasedMode { Time = 0, Distance = 1 };
    enum class UpdateMode { Intial = 0, Current = 1 };
    enum class RotateMode { ObjectZ = 0, Velocity = 1 };

    BasedMode basedMode = BasedMode::Time;
    UpdateMode updateMode = UpdateMode::Intial;
    RotateMode rotateMode = RotateMode::ObjectZ;
    float scale = 2.0f;
    float offet = 0.0f;
    engine::AnimationCurve x{engine::Keyframe(0.0f, -1.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, -1.0f)};
    engine::AnimationCurve y{engine::Keyframe(0.0f, -1.0f), engine::Keyframe(0.25f, 1.0f), engine::Keyframe(0.5f, -1.0f),
                             engine::Keyframe(0.75f, 1.0f), engine::Keyframe(1.0f, -1.0f)};
    engine::AnimationCurve z{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 0.0f)};
    glm::vec3 multiplier{1.0f};
    glm::vec3 random{0.03f};

    float Distance() const { return distance_; }

protected:
    void OnActive() override;
    void OnPreUpdate() override;
    engine::Particle Modifier(const engine::Particle& particle) override;

private:
    glm::vec3 position_{0.0f};
    float distance_ = 0.0f;
};

// Turns particles about an axis through the object (or the origin).
class ParticleRotate final : public ParticleModifier {
public:
    enum class Axe { X = 0, Y = 1, Z = 2 };

    Axe axe = Axe::Z;
    float speed = 90.0f;  // degrees per second
    engine::AnimationCurve curve{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f)};

    float GetDampValue(const engine::Particle& particle) const;
    static glm::vec3 RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::vec3& angles);

protected:
    void OnPreUpdate() override;
    engine::Particle Modifier(const engine::Particle& particle) override;

private:
    glm::vec3 m_angle_v3{0.0f};
    bool worldSpace_ = false;
};

// Adds periodic waves to the velocity.
class ParticleWaveVelocity final : public ParticleModifier {
public:
    enum class UpdateMode { Intial = 0, Current = 1 };
    enum class WaveDirection { Positive = 0, Negative = 1 };
    enum class WaveType { None = 0, Sin = 1, Cos = 2, Triangle = 3 };
    enum class RotateMode { Particle = 0, Velocity = 1 };

    UpdateMode updateMode = UpdateMode::Intial;
    WaveDirection waveDirection = WaveDirection::Positive;
    WaveType waveX = WaveType::Sin;
    WaveType waveY = WaveType::Cos;
    WaveType waveZ = WaveType::Triangle;
    RotateMode rotateMode = RotateMode::Particle;
    float speed = 1.0f;
    float scale = 1.0f;
    float random = 0.0f;
    float offset = 0.0f;

    float GetDampValue(const engine::Particle& particle, float& limit) const;
    float GetWave(float t, WaveType type) const;
    // A ramp from -1 to 1 over each unit of t.
    static float Tri(float t);

protected:
    engine::Particle Modifier(const engine::Particle& particle) override;
};

// Turns particles in 3-D: along the object or along their flight.
class ParticleWorldFacing final : public ParticleModifier {
public:
    enum class RotateMode { ObjectZ = 0, Velocity = 1 };
    enum class UpdateMode { Intial = 0, Current = 1 };

    RotateMode rotateMode = RotateMode::ObjectZ;
    UpdateMode updateMode = UpdateMode::Intial;
    glm::vec3 offset{0.0f};  // Euler degrees

protected:
    engine::Particle Modifier(const engine::Particle& particle) override;
};

} // namespace game
