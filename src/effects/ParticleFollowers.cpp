/*
 * Ties other things to the live particles of a system, working in LateUpdate on a copy of the
 * particle list. ParticleProgress puts new particles on a measured path and writes the list back.
 * ParticleTrail only reads it and keeps one trail object per particle, found by the particle's
 * random seed, which lives on until its trail has run out. FollowParticlePosition lays sprites
 * over the particles by index.
 */
#include "effects/ParticleFollowers.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/system/Log.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UISprite.h"
#include "effects/AdvanceTrail.h"
#include "effects/FxMath.h"

namespace game {

namespace {

// The system's maximum decides the work buffer; the maximum may rise
// between plays (the coin flight raises it per kill).
void FitBuffer(std::vector<engine::Particle>& buffer, const engine::ParticleSystem& system)
{
    if (buffer.size() != std::size_t(system.MaxParticles())) {
        buffer.resize(std::size_t(system.MaxParticles()));
    }
}

} // namespace

void ParticleProgress::Start()
{
    if (!particleSys) {
        particleSys = GetComponent<engine::ParticleSystem>();
    }
    if (!particleSys) {
        // Without a system there is nothing to drive, so the component switches itself off.
        SetEnabled(false);
        return;
    }
    Measure();
}

// Caches the segment lengths and their running sum; segments of 3 and 4 give `distanceAdd_` 3 and
// 7 and `maxDistance_` 7. Start calls it once, so after points have moved it must be called again,
// since GetPosition reads their positions fresh but uses these lengths. A segment with an unset
// point counts as length 0.
void ParticleProgress::Measure()
{
    const std::size_t segments = points.size() > 1 ? points.size() - 1 : 0;
    distance_.assign(segments, 0.0f);
    distanceAdd_.assign(segments, 0.0f);
    maxDistance_ = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const engine::Transform* a = points[i].Get();
        const engine::Transform* b = points[i + 1].Get();
        distance_[i] = a && b ? glm::distance(a->Position(), b->Position()) : 0.0f;
        distanceAdd_[i] = maxDistance_ + distance_[i];
        maxDistance_ = distanceAdd_[i];
    }
    if (particleSys) {
        FitBuffer(particles_, *particleSys);
    }
}

// Finds the segment that holds the path length `pos` and interpolates within it. With segments of
// 3 and 4, pos 5 gives a = 0, d = 1 and start = 3, so the result is (5 - 3) / 4 = 0.5 of the way
// from point 1 to point 2.
glm::vec3 ParticleProgress::GetPosition(float pos) const
{
    // An unset or missing point counts as the world origin.
    auto at = [this](std::size_t i) {
        const engine::Transform* point = i < points.size() ? points[i].Get() : nullptr;
        return point ? point->Position() : glm::vec3(0.0f);
    };
    if (points.empty()) {
        return glm::vec3(0.0f);
    }
    // One point (or a path not measured yet) has nowhere to spread to.
    if (points.size() < 2 || distance_.empty()) {
        return at(0);
    }
    int a = -1;
    for (std::size_t i = 0; i < distanceAdd_.size(); ++i) {
        // `a` ends as the last segment that lies wholly before `pos`. A `pos` right on a joint
        // stays in the earlier segment, at its end.
        if (distanceAdd_[i] < pos) {
            a = int(i);
        }
    }
    const int last = int(distance_.size()) - 1;
    const int from = a + 1;
    // Past the end of the path `d` stays on the last segment while `from` is the last point, so
    // both ends of the interpolation are that point.
    const int d = a < 0 ? 0 : std::min(a + 1, last);
    const float start = a < 0 ? 0.0f : distanceAdd_[std::size_t(a)];
    // A segment of no length is stepped over.
    if (!(distance_[std::size_t(d)] > 0.0f)) {
        return at(std::size_t(d + 1));
    }
    const std::size_t fromPoint = a < 0 ? 0 : std::size_t(from);
    return fxmath::Lerp(at(fromPoint), at(std::size_t(d + 1)), (pos - start) / distance_[std::size_t(d)]);
}

void ParticleProgress::LateUpdate()
{
    engine::ParticleSystem* system = particleSys.Get();
    if (!system || points.empty()) {
        return;
    }
    // The rate grows with the part of the path in use, which keeps the density even: value 0.5 on
    // a length of 7 with `emitCount` 10 gives 35.
    system->SetEmissionRate(value * maxDistance_ * float(emitCount));
    FitBuffer(particles_, *system);
    // The path is in the world; particles live in their simulation space.
    const glm::mat4 toSimulation = glm::inverse(system->SimulationToWorld());
    engine::RandomSource& random = engine::RandomSource::Shared();
    const int n = system->GetParticles(particles_);
    for (int i = 0; i < n; ++i) {
        engine::Particle& p = particles_[std::size_t(i)];
        // Drawn for every live particle, used or not; moving it into the test would change the
        // sequence that other users of the shared source get.
        const float u = random.Value();
        // Only particles at the very start of their life are placed; older ones keep the motion
        // the system gave them. In short frames a particle can be placed more than once.
        if (p.remainingLifetime > p.startLifetime - 0.02f) {
            p.position = fxmath::TransformPoint(toSimulation, GetPosition(u * value * maxDistance_));
        }
    }
    system->SetParticles(particles_, n);
}

ParticleTrail::Trail::Trail(std::uint32_t particleIdentify, const engine::ObjectTemplate& source, float minSize)
    : id(particleIdentify), minSizeToRemove(minSize)
{
    engine::GameObject* copy = source.Instantiate();
    object = copy;
    if (!copy) {
        return;
    }
    transform = &copy->GetTransform();
    renderer = copy->GetComponent<engine::TrailRenderer>();
    advTrail = copy->GetComponent<AdvanceTrail>();
    if (engine::TrailRenderer* trail = renderer.Get()) {
        // The template's widths are kept as the base that UpdateTransform scales; the copy starts
        // with no width.
        intialStartWidth = trail->startWidth;
        intialEndWidth = trail->endWidth;
        trail->startWidth = 0.0f;
        trail->endWidth = 0.0f;
    }
    // Stays inactive until UpdateTransform has put it on its particle, so no trail is drawn from
    // the place where the copy was made.
    copy->SetActive(false);
}

bool ParticleTrail::Trail::dead() const { return !object.IsAlive(); }

// Only the object goes. The entry stays in the list until RemoveDeadTrail drops it.
void ParticleTrail::Trail::Die() { engine::Object::Destroy(object.Get()); }

// Notes whether the object has moved since the last reset. UpdateTransform may still set the flag
// later in the frame, and UpdateState reads it at the end.
void ParticleTrail::Trail::ResetState()
{
    updatePosition = false;
    if (engine::Transform* t = transform.Get(); t && t->Position() != recentPosition) {
        recentPosition = t->Position();
        updatePosition = true;
    }
}

void ParticleTrail::Trail::UpdateTransform(const glm::vec3& position, const glm::vec3& rotation, float scale)
{
    engine::Transform* t = transform.Get();
    if (!t) {
        return;
    }
    engine::TrailRenderer* trail = renderer.Get();
    // Rotation and width change only together with the position; a particle at rest leaves them as
    // they are.
    if (t->Position() != position) {
        t->SetPosition(position);
        t->SetEulerAngles(rotation);
        if (trail) {
            trail->startWidth = intialStartWidth * scale;
            trail->endWidth = intialEndWidth * scale;
        }
        updatePosition = true;
        if (trail) {
            // Each move refills the countdown with the trail's own lifetime, so the object stays
            // long enough for the drawn part to run out.
            time = trail->time;
        } else if (const AdvanceTrail* advance = advTrail.Get()) {
            time = advance->lifetime;
        }
        if (!object->ActiveSelf()) {
            object->SetActive(true);
        }
    } else if (trail && trail->WorldBounds().Size() == glm::vec3(0.0f)) {
        object->SetActive(false);
    }
}

// Counts down only in frames without movement, whether the particle has ended or merely rests. A
// trail renderer with both widths under the limit ends at once, without waiting for the time.
void ParticleTrail::Trail::UpdateState()
{
    if (updatePosition) {
        return;
    }
    time -= engine::Time::DeltaTime();
    const engine::TrailRenderer* trail = renderer.Get();
    const bool thin = trail && trail->startWidth < minSizeToRemove && trail->endWidth < minSizeToRemove;
    if (thin || time <= 0.0f) {
        Die();
    }
}

ParticleTrail::Trail* ParticleTrailExtensions::GetTrail(const std::vector<std::unique_ptr<ParticleTrail::Trail>>& trails,
                                                        std::uint32_t particleIdentify)
{
    for (const auto& trail : trails) {
        if (trail && trail->id == particleIdentify) {
            // The list owns the trails through pointers, so this address stays valid when more
            // trails are added.
            return trail.get();
        }
    }
    return nullptr;
}

void ParticleTrailExtensions::RemoveDeadTrail(std::vector<std::unique_ptr<ParticleTrail::Trail>>& trails)
{
    std::erase_if(trails, [](const auto& trail) { return !trail || trail->dead(); });
}

glm::vec3 ParticleTrailExtensions::TransformPointByScalingMode(const engine::Transform& transform, const glm::vec3& point,
                                                               engine::ScalingMode mode)
{
    switch (mode) {
    case engine::ScalingMode::Hierarchy:
        return transform.TransformPoint(point);
    case engine::ScalingMode::Local:
        return TransformPointLocalScale(transform, point);
    // Shape scaling does not touch positions, so it takes the path without scale below.
    case engine::ScalingMode::Shape:
        break;
    }
    return TransformPointOneScale(transform, point);
}

glm::vec3 ParticleTrailExtensions::TransformPointLocalScale(const engine::Transform& transform, const glm::vec3& point)
{
    // Scaled along the local axes before the rotation, with the transform's own scale only; the
    // parents' scale is left out.
    return transform.Position() + transform.Rotation() * (point * transform.LocalScale());
}

glm::vec3 ParticleTrailExtensions::TransformPointOneScale(const engine::Transform& transform, const glm::vec3& point)
{
    return transform.Position() + transform.Rotation() * point;
}

int ParticleTrail::GetIndexFrom01(float value, int length)
{
    if (length <= 0) {
        return 0;
    }
    // Rounds to the nearest index, so the shares are uneven. For length 4, values up to 0.125 give
    // 0 and those above 0.625 give 3; 0.9 rounds to 4 and is clamped to 3.
    return std::clamp(int(std::nearbyint(float(length) * value)), 0, length - 1);
}

// Checks the setup at Start and again each frame. A failure disables the component, so the first
// test then ends later calls and the warning is not repeated.
bool ParticleTrail::CanWorkWell()
{
    if (!Enabled()) {
        return false;
    }
    auto fail = [this](const char* message) {
        engine::Log::Warning(std::string(message) + " (\"" + GetGameObject().Name() + "\")");
        SetEnabled(false);
        return false;
    };
    if (!particle || templates.empty()) {
        return fail("Fields haven't been setup yet, disable ParticleTrail.");
    }
    // Loads again only when the number of names differs; a name replaced by another keeps the
    // template already loaded.
    if (loaded_.size() != templates.size()) {
        loaded_.clear();
        for (const std::string& name : templates) {
            loaded_.push_back(name.empty() ? nullptr : engine::TemplateLibrary::Shared().Load(name));
        }
    }
    // Must finish before the next loop, which uses each template without a test.
    for (const auto& source : loaded_) {
        if (!source) {
            return fail("Templates have null reference, disable ParticleTrail.");
        }
    }
    for (const auto& source : loaded_) {
        const auto types = source->RootComponentTypes();
        // Either kind of trail will do, but it must sit on the template's root, where the Trail
        // constructor looks for it.
        if (std::find(types.begin(), types.end(), "TrailRenderer") == types.end() &&
            std::find(types.begin(), types.end(), "AdvanceTrail") == types.end()) {
            return fail("Some templates have no trail renderer, disable ParticleTrail.");
        }
    }
    return true;
}

void ParticleTrail::InitialIfNeeded()
{
    if (!initialised_ && particle) {
        FitBuffer(particles_, *particle);
        initialised_ = true;
    }
}

void ParticleTrail::Start()
{
    if (CanWorkWell()) {
        InitialIfNeeded();
    }
}

void ParticleTrail::LateUpdate()
{
    if (!CanWorkWell()) {
        return;
    }
    InitialIfNeeded();
    engine::ParticleSystem& system = *particle;
    FitBuffer(particles_, system);
    const int n = system.GetParticles(particles_);
    // Comes before the lookup below, so that a particle whose trail object is gone gets a new one.
    // The reset must come before the particles move their trails, or it would clear the flags they
    // set.
    ParticleTrailExtensions::RemoveDeadTrail(trails_);
    for (const auto& trail : trails_) {
        trail->ResetState();
    }
    const engine::Transform& source = system.GetTransform();
    const auto& settings = system.Settings();
    const int count = int(loaded_.size());
    for (int i = 0; i < n; ++i) {
        const engine::Particle& p = particles_[std::size_t(i)];
        Trail* trail = ParticleTrailExtensions::GetTrail(trails_, p.randomSeed);
        if (!trail) {
            int index = 0;
            // The template is chosen once, when the trail is made; later changes of the mode do
            // not affect trails that exist.
            switch (templateMode) {
            case TemplateMode::Random:
                index = engine::RandomSource::Shared().Range(0, count);
                break;
            case TemplateMode::ColorHue:
                index = GetIndexFrom01(ColorConversions::GetHue(p.startColor), count);
                break;
            case TemplateMode::ColorLuminance:
                index = GetIndexFrom01(ColorConversions::GetLuminance(p.startColor), count);
                break;
            case TemplateMode::PlaybackTime:
                index = GetIndexFrom01(system.Duration() > 0.0f ? system.PlaybackTime() / system.Duration() : 0.0f, count);
                break;
            }
            trails_.push_back(std::make_unique<Trail>(p.randomSeed, *loaded_[std::size_t(index)], minSizeToRemove));
            trail = trails_.back().get();
        }
        // Shifts the trail along the particle's velocity; at 0 it sits right on the particle.
        glm::vec3 position = p.position + p.velocity * inhertVelocity;
        // Local particles are brought into the world by the system's scaling mode; in other spaces
        // the position is used as it stands.
        if (settings.simulationSpace == engine::SimulationSpace::Local) {
            position = ParticleTrailExtensions::TransformPointByScalingMode(source, position, settings.scalingMode);
        }
        const glm::vec3 rotation = fxmath::TransformVector(source.LocalToWorldMatrix(), p.axisOfRotation * p.rotation);
        // `size` is read by age from 0 to 1: with 0.5 left of 2 it is read at 0.75. A start
        // lifetime of 0 counts as the end of life.
        const float factor = size.Evaluate(p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f);
        trail->UpdateTransform(position, rotation, factor);
    }
    // Runs after all particles have been handled, so trails that no particle moved are the ones
    // that count down.
    for (const auto& trail : trails_) {
        trail->UpdateState();
    }
}

void ParticleTrail::OnDestroy()
{
    // The trail objects are separate copies, so they are destroyed here along with their owner.
    for (const auto& trail : trails_) {
        trail->Die();
    }
    trails_.clear();
}

void FollowParticlePosition::LateUpdate()
{
    engine::ParticleSystem* system = particle.Get();
    // While the system is paused or stopped the sprites keep their last state.
    if (!system || system->IsPaused() || system->IsStopped()) {
        return;
    }
    FitBuffer(particles_, *system);
    const int n = system->GetParticles(particles_);
    const engine::Transform& source = system->GetTransform();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        engine::UISprite* sprite = sprites[i].Get();
        if (!sprite) {
            continue;
        }
        engine::Transform& t = sprite->GetTransform();
        if (int(i) < n) {
            const engine::Particle& p = particles_[i];
            t.SetPosition(source.TransformPoint(p.position));
            // The particle's angle is in degrees about z and is applied after the source's own
            // local rotation.
            t.SetRotation(glm::angleAxis(glm::radians(p.rotation), glm::vec3(0, 0, 1)) * source.LocalRotation());
            // The lower limit keeps the scale above 0, where the transform would have no inverse.
            t.SetLocalScale(glm::vec3(std::max(0.0001f, system->Simulation().CurrentSize(p))));
            engine::Color color = system->Simulation().CurrentColor(p);
            color.a = std::max(color.a, 0.005f);
            sprite->SetColor(color);
        } else {
            // Sprites without a particle are shrunk to almost nothing and stay enabled; the branch
            // above restores the size once there are enough particles.
            t.SetLocalScale(glm::vec3(0.0001f));
        }
    }
}

} // namespace game
