/*
 * Runs the particles of one system: each Step first spawns what is due, then ages and moves the
 * live buffer and drops the dead. New particles come from requests queued by Emit, a steady rate
 * and timed bursts, and all of them pass through spawn, which enforces the maximum. The clock
 * time_ runs over one cycle of the duration, and bursts are measured against it. Random values
 * come from one generator state, so equal seeds, settings and calls give equal particles.
 */
#include "engine/particles/ParticleSimulation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// A 32-bit seed cannot cancel the constant's upper 32 bits, so the generator never starts at zero,
// a state xorshift cannot leave.
ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), rng_(0x9E3779B97F4A7C15ull ^ seed) {
    SettingsChanged();
    if (settings_.playOnAwake) Play();
}

void ParticleSimulation::SettingsChanged() {
    settings_.maxParticles = std::max(0, settings_.maxParticles);
    if (int(particles_.size()) > settings_.maxParticles) particles_.resize(std::size_t(settings_.maxParticles));
    particles_.reserve(std::size_t(settings_.maxParticles));
    // fireBursts indexes these counters by burst, so after a burst is added through Settings()
    // this must run before the next Step.
    burstCyclesDone_.assign(settings_.bursts.size(), 0);
}

float ParticleSimulation::random01() {
    // xorshift64*: the effects' own generator, apart from the battle's.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The top 24 bits of the product fit a float exactly, so the result starts at 0 and stays
    // below 1.
    return float((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / float(1u << 24);
}

float ParticleSimulation::range(const FloatRange& r) { return r.min + (r.max - r.min) * random01(); }

// Resumes a paused system where it was, leaves one that is already emitting alone, and otherwise
// restarts the clock, the carry and the burst counters. Particles left from an earlier run stay
// alive.
void ParticleSimulation::Play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && !stopEmitting_) return;
    playing_ = true;
    stopEmitting_ = false;
    // With seed 0 the generator runs on from its present state, so the next run differs.
    if (settings_.randomSeed != 0) rng_ = 0x9E3779B97F4A7C15ull ^ settings_.randomSeed;
    time_ = 0.0f;
    emissionCarry_ = 0.0f;
    burstCyclesDone_.assign(settings_.bursts.size(), 0);
}

void ParticleSimulation::Pause() {
    if (playing_) paused_ = true;
}

// Without `clear`, playing_ stays set while particles remain, and Step resets it once the last one
// dies. Queued emits are dropped either way.
void ParticleSimulation::Stop(bool clear) {
    paused_ = false;
    stopEmitting_ = true;
    pendingEmits_ = 0;
    if (clear) {
        particles_.clear();
        playing_ = false;
    } else if (particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSimulation::Clear() { particles_.clear(); }

// Only queues the request: the particles are born in the next Step that runs, even if the system
// is not playing.
void ParticleSimulation::Emit(int count) {
    // More than the maximum could never live at once; the rest would only cost time.
    pendingEmits_ = std::min(settings_.maxParticles, pendingEmits_ + std::max(0, std::min(count, settings_.maxParticles)));
}

void ParticleSimulation::spawn(const glm::mat4& emitterToSpace) {
    if (int(particles_.size()) >= settings_.maxParticles) return;
    Particle p;
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    glm::vec3 start(0.0f);
    switch (settings_.shape) {
    case ParticleSettings::Shape::Point:
    case ParticleSettings::Shape::Sphere: {
        // A uniform height z with a uniform angle spreads directions evenly over the sphere; a
        // uniform polar angle would crowd the poles.
        const float z = random01() * 2.0f - 1.0f;
        const float angle = random01() * glm::two_pi<float>();
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(angle), ring * std::sin(angle), z};
        // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the volume.
        if (settings_.shape == ParticleSettings::Shape::Sphere)
            start = direction * (settings_.shapeRadius * std::cbrt(random01()));
        break;
    }
    case ParticleSettings::Shape::Cone: {
        // The square root keeps directions from bunching around the axis: with a half-angle of 25
        // degrees, a draw of 0.25 gives 12.5.
        const float spread = glm::radians(std::clamp(settings_.shapeAngle, 0.0f, 90.0f)) * std::sqrt(random01());
        const float around = random01() * glm::two_pi<float>();
        direction = {std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around), std::cos(spread)};
        const float radius = settings_.shapeRadius * std::sqrt(random01());
        // Sharing the angle with the direction makes particles fly outward from the axis instead
        // of across it.
        start = {radius * std::cos(around), radius * std::sin(around), 0.0f};
        break;
    }
    }
    const float speed = range(settings_.startSpeed);
    p.position = glm::vec3(emitterToSpace * glm::vec4(start, 1.0f));
    // w = 0 leaves the translation out, and the division below keeps the emitter's scale from
    // changing the speed.
    glm::vec3 spaceDirection = glm::vec3(emitterToSpace * glm::vec4(direction, 0.0f));
    const float length = glm::length(spaceDirection);
    if (length > 0.0f) spaceDirection /= length;
    p.velocity = spaceDirection * speed;
    // Without the floor, a lifetime of 0 would make NormalizedAge report 1 at birth.
    p.startLifetime = std::max(0.0001f, range(settings_.startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = range(settings_.startSize);
    p.rotation = range(settings_.startRotation);
    p.angularVelocity = range(settings_.angularVelocity);
    p.startColor = Color::Lerp(settings_.startColorA, settings_.startColorB, random01());
    p.randomSeed = std::uint32_t(rng_ >> 32) ^ std::uint32_t(rng_);
    random01();
    particles_.push_back(p);
}

void ParticleSimulation::fireBursts(float from, float to, bool includeFrom, const glm::mat4& emitterToSpace) {
    for (std::size_t b = 0; b < settings_.bursts.size(); ++b) {
        const auto& burst = settings_.bursts[b];
        while (burst.cycles <= 0 || burstCyclesDone_[b] < burst.cycles) {
            // Time 1 and interval 0.5 give cycles at 1, 1.5 and 2. The floor makes `due` advance
            // even for a zero interval, so an endlessly repeating burst still leaves this loop.
            const float due = burst.time + float(burstCyclesDone_[b]) * std::max(0.0001f, burst.interval);
            const bool inWindow = (due > from || (includeFrom && due == from)) && (due < to || (due == to && to == from));
            if (!inWindow) break;
            for (int i = 0; i < burst.count; ++i) spawn(emitterToSpace);
            ++burstCyclesDone_[b];
        }
    }
}

void ParticleSimulation::emit(float dt, const glm::mat4& emitterToSpace) {
    for (; pendingEmits_ > 0; --pendingEmits_) spawn(emitterToSpace);
    if (!playing_ || stopEmitting_) return;
    const float before = time_;
    float after = time_ + dt;
    const bool wraps = after >= settings_.duration;
    if (settings_.emissionEnabled) {
        // The carry keeps fractions between frames: at 10 per second and steps of 0.016 s it grows
        // by 0.16, so the seventh step reaches 1.12, spawns one particle and keeps 0.12.
        emissionCarry_ += settings_.rateOverTime * dt;
        const int count = int(emissionCarry_);
        emissionCarry_ -= float(count);
        for (int i = 0; i < count; ++i) spawn(emitterToSpace);
        fireBursts(before, wraps ? settings_.duration : after, before == 0.0f, emitterToSpace);
    }
    // With duration 5, time 4.9 and a step of 0.3, the call above covers bursts up to 5; the clock
    // then restarts at 0.2 and the bursts from 0 to 0.2 follow.
    if (wraps) {
        if (settings_.looping && settings_.duration > 0.0f) {
            // The rest of the frame belongs to the next cycle, bursts at its start included.
            after = std::fmod(after, settings_.duration);
            burstCyclesDone_.assign(settings_.bursts.size(), 0);
            if (settings_.emissionEnabled) fireBursts(0.0f, after, true, emitterToSpace);
        } else {
            after = settings_.duration;
            stopEmitting_ = true;
        }
    }
    time_ = after;
}

void ParticleSimulation::Step(float deltaTime, const glm::mat4& emitterToSpace) {
    // The negated test also turns away NaN, which `deltaTime < 0` would let through.
    if (paused_ || !(deltaTime >= 0.0f)) return;
    const float dt = deltaTime * settings_.simulationSpeed;
    // Particles born in this frame take part in its motion: a burst of a
    // 0.5 s lifetime fired in a frame of 0.1 s has 0.4 s left after it.
    emit(dt, emitterToSpace);

    const glm::vec3 gravity(0.0f, -9.81f * settings_.gravityModifier, 0.0f);
    // Survivors are packed to the front in place. `kept` never passes `i`, so no unread particle
    // is overwritten, and the order stays oldest first, which SettingsChanged relies on when it
    // cuts the tail.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity += gravity * dt;
        if (settings_.limitVelocityEnabled && dt > 0.0f) {
            const float limit = settings_.limitVelocity.Evaluate(p.AgeSeconds());
            const float speed = glm::length(p.velocity);
            if (speed > limit && speed > 0.0f) {
                // Speed 10, limit 4 and dampen 0.5 give a target of 7, so the velocity is scaled
                // by 0.7 and keeps its direction.
                const float target = speed + (limit - speed) * std::clamp(settings_.limitDampen, 0.0f, 1.0f);
                p.velocity *= target / speed;
            }
        }
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    if (stopEmitting_ && particles_.empty()) playing_ = false;
}

int ParticleSimulation::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return int(count);
}

// `in` must not view this simulation's own buffer, because that is cleared before `in` is read.
void ParticleSimulation::SetParticles(std::span<const Particle> in, int count) {
    count = std::clamp(count, 0, std::min(int(in.size()), settings_.maxParticles));
    particles_.clear();
    for (int i = 0; i < count; ++i)
        if (in[std::size_t(i)].remainingLifetime > 0.0f) particles_.push_back(in[std::size_t(i)]);
}

// Worked out on demand from the age; startSize itself is never changed, so repeated calls do not
// compound.
float ParticleSimulation::CurrentSize(const Particle& particle) const {
    float size = particle.startSize;
    if (settings_.sizeOverLifetimeEnabled) size *= settings_.sizeOverLifetime.Evaluate(particle.NormalizedAge());
    return size;
}

Color ParticleSimulation::CurrentColor(const Particle& particle) const {
    Color color = particle.startColor;
    if (settings_.colorOverLifetimeEnabled) color = color * settings_.colorOverLifetime.Evaluate(particle.NormalizedAge());
    return color;
}

} // namespace engine
