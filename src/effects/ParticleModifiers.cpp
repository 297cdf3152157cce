/*
 * Runs particles through a per-particle function once a frame, with subclasses that attract,
 * wobble, rotate, wave or orient them. Update or LateUpdate, whichever modifyAt selects, calls
 * UpdateInternal, which copies the live particles out, calls OnPreUpdate, passes each through
 * Modifier, writes them back and calls OnPostUpdate. Values shared by a whole pass, such as the
 * distance travelled or the turn angle, are prepared in OnPreUpdate. UpdateInternal stops early
 * without a particle system, so the overrides it calls use system() without a null check.
 */
#include "effects/ParticleModifiers.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "effects/FxMath.h"

namespace game {

using fxmath::Lerp;
using fxmath::Unit;

namespace {

// (seed mod 1024) / 1024 x 2 - 1: a particle's own fixed value in -1..1.
float SeedJitter(const engine::Particle& particle) { return float(particle.randomSeed % 1024u) / 1024.0f * 2.0f - 1.0f; }

} // namespace

// With a start lifetime of 5 s and frames of 0.02 s, a particle passes while more than 4.96 s
// remain. At a delta time of zero, a particle with its full lifetime left does not pass.
bool ParticleModifier::IsFirstInit(const engine::Particle& particle)
{
    return particle.remainingLifetime > particle.startLifetime - engine::Time::DeltaTime() * 2.0f;
}

void ParticleModifier::OnEnable()
{
    // The system is looked up until one is found and then kept, while OnActive runs on each
    // enable.
    if (!ps_) {
        ps_ = GetComponent<engine::ParticleSystem>();
        if (ps_) {
            particles_.resize(std::size_t(ps_->MaxParticles()));
        }
    }
    OnActive();
}

void ParticleModifier::Update()
{
    if (modifyAt == ModifyAt::Update) {
        UpdateInternal();
    }
}

void ParticleModifier::LateUpdate()
{
    if (modifyAt == ModifyAt::LateUpdate) {
        UpdateInternal();
    }
}

void ParticleModifier::UpdateInternal()
{
    engine::ParticleSystem* ps = ps_.Get();
    if (!ps) {
        return;
    }
    // The maximum can rise between plays (the coin flight raises it per
    // kill): a buffer sized once would leave the newest particles unshaped.
    if (particles_.size() != std::size_t(ps->MaxParticles())) {
        particles_.resize(std::size_t(ps->MaxParticles()));
    }
    OnPreUpdate();
    const int n = ps->GetParticles(particles_);
    // Only the first n entries are live; the rest of the buffer holds leftovers.
    for (int i = 0; i < n; ++i) {
        particles_[std::size_t(i)] = Modifier(particles_[std::size_t(i)]);
    }
    ps->SetParticles(particles_, n);
    OnPostUpdate();
}

glm::vec3 ParticleAttractor::attractorPosition() const
{
    const engine::Transform* target = attractor.Get();
    return target ? target->Position() + attractorPositionOffset : attractorPositionOffset;
}

engine::Particle ParticleAttractor::Modifier(const engine::Particle& particle)
{
    engine::Particle p = particle;
    // A newborn particle keeps its emission velocity; the pull starts once it is older than two
    // frames.
    if (IsFirstInit(p)) {
        startVelocity_ = p.velocity;
        return p;
    }
    glm::vec3 d;
    if (system()->Settings().simulationSpace != engine::SimulationSpace::Local) {
        d = Unit(attractorPosition() - p.position);
    } else {
        const engine::Transform& own = GetTransform();
        // Local particles are taken to world space to find the direction to the attractor, which
        // is then turned back into the object's space, where their velocity lives.
        d = own.InverseTransformDirection(Unit(attractorPosition() - own.TransformPoint(p.position)));
    }
    const float dt = engine::Time::DeltaTime();
    // Velocity mode blends toward a fixed speed of `intensity`, whereas Force mode accelerates:
    // intensity 3 over 0.02 s adds 0.06 each frame.
    if (attractType == AttractType::Velocity) {
        p.velocity = Lerp(p.velocity, d * intensity, dt * interpolationSpeed);
    } else {
        p.velocity += d * dt * intensity;
    }
    return p;
}

void ParticleNoiseVelocity::OnActive()
{
    // The curve position keeps growing with time or distance, so the curves must repeat: with keys
    // from 0 to 1, 2.25 reads the value at 0.25.
    for (engine::AnimationCurve* curve : {&x, &y, &z}) {
        curve->SetPreWrapMode(engine::WrapMode::Repeat);
        curve->SetPostWrapMode(engine::WrapMode::Repeat);
    }
    // Restarts the measurement here, so that movement made while disabled is not counted; the
    // distance gathered earlier stays.
    position_ = GetTransform().Position();
}

void ParticleNoiseVelocity::OnPreUpdate()
{
    if (basedMode == BasedMode::Distance) {
        const glm::vec3 now = GetTransform().Position();
        distance_ += glm::distance(position_, now);
        position_ = now;
    }
}

engine::Particle ParticleNoiseVelocity::Modifier(const engine::Particle& particle)
{
    engine::Particle p = particle;
    if (updateMode == UpdateMode::Intial && !IsFirstInit(p)) {
        return p;
    }
    const float t = basedMode == BasedMode::Distance ? distance_ : system()->PlaybackTime();
    const float k = offet + t * scale;
    // Shifts each particle along the curves by its own fixed amount, so they don't all wobble in
    // step. A seed remainder of 256 gives -0.5, which with random 0.03 is a shift of -0.015.
    const glm::vec3 jitter = random * SeedJitter(p);
    glm::vec3 v(x.Evaluate(k + jitter.x) * multiplier.x, y.Evaluate(k + jitter.y) * multiplier.y,
                z.Evaluate(k + jitter.z) * multiplier.z);
    // The wobble is turned only for world-space systems, so rotateMode has no effect in the other
    // spaces.
    if (system()->Settings().simulationSpace == engine::SimulationSpace::World) {
        if (rotateMode == RotateMode::Velocity) {
            v = fxmath::LookRotation(Unit(p.velocity)) * v;
        } else {
            v = fxmath::TransformVector(GetTransform().LocalToWorldMatrix(), v);
        }
    }
    p.velocity += v;
    return p;
}

// Falls from limitDampen at birth to 0 at death: 0.4 with 3 of 5 s left gives 0.24. The lifetime
// check also prevents a division by zero.
float ParticleRotate::GetDampValue(const engine::Particle& particle) const
{
    const auto& settings = system()->Settings();
    if (!settings.limitVelocityEnabled || particle.startLifetime <= 0.0f) {
        return 0.0f;
    }
    return settings.limitDampen * particle.remainingLifetime / particle.startLifetime;
}

glm::vec3 ParticleRotate::RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::vec3& angles)
{
    return engine::Transform::EulerToRotation(angles) * (point - pivot) + pivot;
}

void ParticleRotate::OnPreUpdate()
{
    worldSpace_ = system()->Settings().simulationSpace == engine::SimulationSpace::World;
    glm::vec3 axis(0.0f, 0.0f, 1.0f);
    if (axe == Axe::X) {
        axis = {1, 0, 0};
    } else if (axe == Axe::Y) {
        axis = {0, 1, 0};
    } else if (worldSpace_) {
        axis = GetTransform().Forward();
    }
    // The turn for this whole pass, in degrees: speed 90 over 0.02 s is 1.8.
    m_angle_v3 = axis * speed * engine::Time::DeltaTime();
}

engine::Particle ParticleRotate::Modifier(const engine::Particle& particle)
{
    engine::Particle p = particle;
    glm::vec3 pivot = worldSpace_ ? GetTransform().Position() : glm::vec3(0.0f);
    const int along = int(axe);
    // Sets the pivot level with the particle along the chosen axis; the index relies on Axe
    // numbering X, Y and Z as 0, 1 and 2.
    pivot[along] = p.position[along];
    const glm::vec3 angles = Lerp(m_angle_v3, glm::vec3(0.0f), GetDampValue(p));
    const glm::vec3 turnedPosition = RotatePointAroundPivot(p.position, pivot, angles);
    // Velocity is a direction, so it turns about zero, not about the pivot.
    const glm::vec3 turnedVelocity = RotatePointAroundPivot(p.velocity, glm::vec3(0.0f), angles);
    // The curve is read at the particle's age from 0 to 1, and a particle without a lifetime
    // counts as fully aged. Its value sets how much of the turn is applied.
    const float a = curve.Evaluate(p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f);
    p.velocity = Lerp(p.velocity, turnedVelocity, a);
    p.position = Lerp(p.position, turnedPosition, a);
    return p;
}

float ParticleWaveVelocity::GetDampValue(const engine::Particle& particle, float& limit) const
{
    const auto& settings = system()->Settings();
    if (!settings.limitVelocityEnabled || particle.startLifetime <= 0.0f) {
        // A limit of 1 with a damp of 0 leaves both the phase and the wave as they are.
        limit = 1.0f;
        return 0.0f;
    }
    limit = settings.limitVelocity.Evaluate(particle.AgeSeconds());
    return settings.limitDampen * particle.remainingLifetime / particle.startLifetime;
}

float ParticleWaveVelocity::Tri(float t) { return (t - std::floor(t)) * 2.0f - 1.0f; }

// Sin and Cos repeat every 2 units of t, Triangle every 1.
float ParticleWaveVelocity::GetWave(float t, WaveType type) const
{
    switch (type) {
    case WaveType::Sin:
        return std::sin(std::numbers::pi_v<float> * t) * scale;
    case WaveType::Cos:
        return std::cos(std::numbers::pi_v<float> * t) * scale;
    case WaveType::Triangle:
        return Tri(t) * scale;
    case WaveType::None:
        break;
    }
    return 0.0f;
}

engine::Particle ParticleWaveVelocity::Modifier(const engine::Particle& particle)
{
    engine::Particle p = particle;
    if (updateMode == UpdateMode::Intial && !IsFirstInit(p)) {
        return p;
    }
    float limit = 1.0f;
    const float damp = GetDampValue(p, limit);
    const float phase = offset + (system()->PlaybackTime() + p.AgeSeconds()) * speed;
    const float at = Lerp(phase, limit, damp);
    const float g = (at + SeedJitter(p) * random) * (waveDirection == WaveDirection::Negative ? -1.0f : 1.0f);
    glm::vec3 w(GetWave(g, waveX), GetWave(g, waveY), GetWave(g, waveZ));
    if (rotateMode == RotateMode::Velocity) {
        w = fxmath::LookRotation(Unit(p.velocity)) * w;
    }
    w *= limit;
    // The wave's share grows with age: with 4 of 5 s left the blend is 0.2 wave and 0.8 own
    // velocity, and at the end it is all wave.
    const glm::vec3 l = Lerp(w, p.velocity, p.startLifetime > 0.0f ? p.remainingLifetime / p.startLifetime : 0.0f);
    p.velocity += l * engine::Time::DeltaTime() * scale;
    return p;
}

engine::Particle ParticleWorldFacing::Modifier(const engine::Particle& particle)
{
    engine::Particle p = particle;
    if (updateMode == UpdateMode::Intial && !IsFirstInit(p)) {
        return p;
    }
    if (rotateMode == RotateMode::ObjectZ) {
        p.rotation3D = GetTransform().EulerAngles() + offset;
    } else if (rotateMode == RotateMode::Velocity) {
        // A particle at rest has no flight direction to look along, so it gets the offset alone.
        p.rotation3D = p.velocity != glm::vec3(0.0f)
                           ? offset + engine::Transform::RotationToEuler(fxmath::LookRotation(p.velocity))
                           : offset;
    }
    return p;
}

} // namespace game
