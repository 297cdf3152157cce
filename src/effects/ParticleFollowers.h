#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class ParticleSystem;
class TrailRenderer;
class Transform;
class UISprite;
} // namespace engine

namespace game {

class AdvanceTrail;

// Spreads the new particles of a progress effect along a path of marker
// points up to the progress value, and emits `emitCount` particles per
// second per world unit of the filled path.
class ParticleProgress final : public engine::Component {
public:
    float value = 0.0f;
    std::vector<engine::Ref<engine::Transform>> points;
    int emitCount = 50;
    // The particle system; the object's own when none is set.
    engine::Ref<engine::ParticleSystem> particleSys;

    // The world point at path length `pos` from the first point.
    glm::vec3 GetPosition(float pos) const;
    float MaxDistance() const { return maxDistance_; }
    // Measures the path (Start does it before the first frame).
    void Measure();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Particle> particles_;
    std::vector<float> distance_;
    std::vector<float> distanceAdd_;
    float maxDistance_ = 0.0f;
};

// Gives every particle a trail object of its own (a copy of one of the
// trail templates, which carry a TrailRenderer or an AdvanceTrail) that
// follows the particle and stands for its trail time after the particle
// dies, so that its tail fades out. Particles are told apart by their
// random seed.
class ParticleTrail final : public engine::Component {
public:
    enum class TemplateMode { Random = 0, ColorHue = 1, ColorLuminance = 2, PlaybackTime = 3 };

    class Trail {
    public:
        Trail(std::uint32_t particleIdentify, const engine::ObjectTemplate& source, float minSizeToRemove);
        bool dead() const;
        void Die();
        void ResetState();
        void UpdateTransform(const glm::vec3& position, const glm::vec3& rotation, float size);
        void UpdateState();

        std::uint32_t id = 0;
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::TrailRenderer> renderer;
        engine::Ref<AdvanceTrail> advTrail;
        bool updatePosition = false;
        glm::vec3 recentPosition{0.0f};
        float time = 0.0f;
        float intialStartWidth = 0.0f;
        float intialEndWidth = 0.0f;
        float minSizeToRemove = 0.0015f;
    };

    engine::Ref<engine::ParticleSystem> particle;
    // Template names (as the template library knows them).
    std::vector<std::string> templates{std::string()};
    TemplateMode templateMode = TemplateMode::Random;
    engine::AnimationCurve size{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f)};
    float inhertVelocity = 0.0f;
    float minSizeToRemove = 0.01f;

    // Checks the set-up; false, with a warning, switches the component off.
    bool CanWorkWell();
    void InitialIfNeeded();
    // length x value, rounded half to even, clamped to the list.
    static int GetIndexFrom01(float value, int length);
    const std::vector<std::unique_ptr<Trail>>& Trails() const { return trails_; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<Trail>> trails_;
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> loaded_;
    std::vector<engine::Particle> particles_;
    bool initialised_ = false;
};

// Where a point of a particle system's local simulation lies in the world,
// by its scaling mode: the full transform (hierarchy), the object's own
// local scale only (local), or no scale (shape).
struct ParticleTrailExtensions {
    static ParticleTrail::Trail* GetTrail(const std::vector<std::unique_ptr<ParticleTrail::Trail>>& trails,
                                          std::uint32_t particleIdentify);
    static void RemoveDeadTrail(std::vector<std::unique_ptr<ParticleTrail::Trail>>& trails);
    static glm::vec3 TransformPointByScalingMode(const engine::Transform& transform, const glm::vec3& point,
                                                 engine::ScalingMode mode);
    static glm::vec3 TransformPointLocalScale(const engine::Transform& transform, const glm::vec3& point);
    static glm::vec3 TransformPointOneScale(const engine::Transform& transform, const glm::vec3& point);
};

// Makes UI sprites follow the particles of a particle system: sprite i takes
// particle i's place, turn, size and colour; sprites beyond the live
// particles shrink out of sight.
class FollowParticlePosition final : public engine::Component {
public:
    std::vector<engine::Ref<engine::UISprite>> sprites;
    engine::Ref<engine::ParticleSystem> particle;

protected:
    void LateUpdate() override;

private:
    std::vector<engine::Particle> particles_;
};

} // namespace game
