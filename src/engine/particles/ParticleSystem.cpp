/*
 * Ties a ParticleSimulation to a scene object: Start decides once whether to play, and Update
 * steps the simulation with the frame time and the emitter's current pose. Playback calls act on
 * this system first and then, if asked, on its sub-systems. Two matrices split the way from
 * emitter to world: EmitterToSimulation places particles at birth, and SimulationToWorld is for
 * placing the live ones in the world.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The simulation's constructor plays at once if playOnAwake is set, which would be before the
// author could change any setting. It is therefore built with the flag off, and the component's
// constructor turns it back on for Start to read.
ParticleSettings notPlayingYet() {
    ParticleSettings settings;
    settings.playOnAwake = false;  // decided when the component is enabled
    return settings;
}

} // namespace

ParticleSystem::ParticleSystem() : simulation_(notPlayingYet(), std::uint32_t(InstanceId())) {
    Settings().playOnAwake = true;
}

void ParticleSystem::Start() {
    if (!playedOnAwake_ && Settings().playOnAwake) simulation_.Play();
    // Set even when playOnAwake is off, so a later Start does not play the system after all.
    playedOnAwake_ = true;
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

std::vector<ParticleSystem*> ParticleSystem::subSystems() const {
    std::vector<ParticleSystem*> all = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    // Callers handle their own simulation themselves, so leaving this system in would act on it
    // twice.
    std::erase(all, const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    simulation_.Play();
    // Calls each sub-system's simulation directly, since its own Play would search the objects
    // below it again.
    if (withChildren)
        for (auto* sub : subSystems()) sub->simulation_.Play();
}

void ParticleSystem::Pause(bool withChildren) {
    simulation_.Pause();
    if (withChildren)
        for (auto* sub : subSystems()) sub->simulation_.Pause();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    simulation_.Stop(clear);
    if (withChildren)
        for (auto* sub : subSystems()) sub->simulation_.Stop(clear);
}

void ParticleSystem::Clear(bool withChildren) {
    simulation_.Clear();
    if (withChildren)
        for (auto* sub : subSystems()) sub->simulation_.Clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (simulation_.IsAlive()) return true;
    if (!withChildren) return false;
    for (const auto* sub : subSystems())
        if (sub->simulation_.IsAlive()) return true;
    return false;
}

// Scale applies first, then rotation, then translation. With a parent scaled by 2 and an own scale
// of 3, Local scales by 3 and Shape by 1.
glm::mat4 ParticleSystem::emitterMatrix() const {
    const Transform& t = GetTransform();
    switch (Settings().scalingMode) {
    case ScalingMode::Hierarchy: return t.LocalToWorldMatrix();
    case ScalingMode::Local:
        return glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation()) *
               glm::scale(glm::mat4(1.0f), t.LocalScale());
    case ScalingMode::Shape: return glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    }
    return t.LocalToWorldMatrix();
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    switch (Settings().simulationSpace) {
    case SimulationSpace::Local: return emitterMatrix();
    case SimulationSpace::World: return glm::mat4(1.0f);
    case SimulationSpace::Custom:
        if (const Transform* space = customSpace_.Get()) return space->LocalToWorldMatrix();
        return glm::mat4(1.0f);
    }
    return glm::mat4(1.0f);
}

// Must stay paired with SimulationToWorld: applying this and then that gives emitterMatrix() in
// every space. Both treat a missing custom transform as world space, so a change to one fallback
// needs the same change in the other.
glm::mat4 ParticleSystem::EmitterToSimulation() const {
    switch (Settings().simulationSpace) {
    case SimulationSpace::Local: return glm::mat4(1.0f);
    case SimulationSpace::World: return emitterMatrix();
    case SimulationSpace::Custom:
        if (const Transform* space = customSpace_.Get()) return space->WorldToLocalMatrix() * emitterMatrix();
        return emitterMatrix();
    }
    return glm::mat4(1.0f);
}

void ParticleSystem::Simulate(float deltaTime) { simulation_.Step(deltaTime, EmitterToSimulation()); }

} // namespace engine
