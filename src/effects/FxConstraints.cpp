/*
 * Ties parts of an effect to other transforms, or sets them loose. The two binding components look
 * names up once in Start, from their object's parent downwards; one re-parents the parts there,
 * the other stores the targets and copies their placement in LateUpdate. The spring keeps a
 * trailing point per bone, made by Setup, and turns the bone by it in each later LateUpdate. The
 * last component works on its own object, by game time.
 */
#include "effects/FxConstraints.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "effects/FxMath.h"

namespace game {
namespace {

// The first transform named `name` at or below `root`, depth first.
engine::Transform* FindNamed(engine::Transform& root, const std::string& name, bool includeInactive)
{
    // An inactive object hides its whole subtree, so a match further down is not found either.
    if (!includeInactive && !root.GetGameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    if (root.GetGameObject().Name() == name) {
        return &root;
    }
    for (engine::Transform* child : root.Children()) {
        if (engine::Transform* found = FindNamed(*child, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b)
{
    // An axis with a zero divisor gives 0 rather than infinity: (2, 3, 4) by (2, 0, 8) is (1, 0,
    // 0.5).
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f, b.z != 0.0f ? a.z / b.z : 0.0f};
}

} // namespace

void FxParent::Bind::SetTarget(engine::Transform* target) const
{
    engine::Transform* part = obj.Get();
    if (!part) {
        return;
    }
    part->SetParent(target, false);
    // Set after the re-parenting, because these values are meant in the new parent's space.
    part->SetLocalPose(position, engine::Transform::EulerToRotation(rotation), scale);
}

void FxParent::Start()
{
    engine::Transform* parent = GetTransform().Parent();
    if (!parent || !parent->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    for (const Bind& bind : binds) {
        bind.SetTarget(FindNamed(*parent, bind.hardpoint, false));
    }
}

void FxPositionConstraint::Bind::SetTarget(engine::Transform* found)
{
    engine::Transform* part = obj.Get();
    // Stored even when null: Follow then skips this bind and the part stays where it is.
    target = found;
    if (!part) {
        return;
    }
    initRot = part->LocalRotation();
    if (found) {
        // A part of scale 2 on a target of world scale 4 stores 0.5; if the target grows to 6,
        // Follow gives the part scale 3.
        scaleRatio = SafeDivide(part->LocalScale(), found->LossyScale());
    }
}

void FxPositionConstraint::Bind::Follow() const
{
    engine::Transform* part = obj.Get();
    const engine::Transform* followed = target.Get();
    if (!part || !followed) {
        return;
    }
    const glm::quat added = engine::Transform::EulerToRotation(additiveRotation);
    if (rotationMode == RotationMode::Relative) {
        part->SetRotation(followed->Rotation() * added);
    } else {
        // Built from the rotation saved at the start, not the current one, or the added rotation
        // would pile up every frame.
        part->SetLocalRotation(initRot * added);
    }
    if (scaleMode == ScaleMode::Relative) {
        part->SetLocalScale(scaleRatio * followed->LossyScale());
    }
    glm::vec3 o = offset;
    if (offsetMode != OffsetMode::World) {
        // In Local mode the part's own axes are read, so its rotation and scale must already be
        // set for this frame. An offset of (0, 1, 0) at world scale 2 moves the part two units
        // along the chosen up axis.
        const engine::Transform& axes = offsetMode == OffsetMode::Relative ? *followed : *part;
        const glm::vec3 s = axes.LossyScale();
        o = axes.Right() * offset.x * s.x + axes.Up() * offset.y * s.y + axes.Forward() * offset.z * s.z;
    }
    part->SetPosition(followed->Position() + o);
}

void FxPositionConstraint::Start()
{
    engine::Transform* parent = GetTransform().Parent();
    if (!parent) {
        SetEnabled(false);
        return;
    }
    for (Bind& bind : binds) {
        bind.SetTarget(FindNamed(*parent, bind.hardpoint, true));
    }
}

void FxPositionConstraint::LateUpdate()
{
    for (const Bind& bind : binds) {
        bind.Follow();
    }
}

float FxSpring::Spring(float from, float to, float t)
{
    const float u = fxmath::Clamp01(t);
    // At u = 0 the sine and u are both 0, so v is 0; at u = 1 the power term vanishes and v is 1.
    // Between them it can pass 1: u = 0.5 gives about 1.05, so going from 0 to 10 reaches about
    // 10.5.
    const float v = (std::sin(u * std::numbers::pi_v<float> * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f) + u) *
                    (1.0f + 1.2f * (1.0f - u));
    return from + (to - from) * v;
}

glm::vec3 FxSpring::Wind(const glm::vec3& point, double time)
{
    const glm::vec3 r = point + glm::vec3(float(time));
    const glm::vec3 a((std::sin(6.0f * r.x) + 1.0f) / 2.0f, (std::cos(8.0f * r.y) + 1.0f) / 2.0f,
                      (std::sin(2.0f * r.z) + 1.0f) / 2.0f);
    const glm::vec3 b((std::sin(r.z) + 1.0f) / 2.0f, (std::sin(r.x) + 1.0f) / 2.0f, (std::sin(r.y) + 1.0f) / 2.0f);
    // Each component of `a` and `b` lies in 0..1, so the sum less 1 lies in -1..1.
    return a + b - glm::vec3(1.0f);
}

void FxSpring::Setup()
{
    // Rebuilt from the bones' present pose, so a second call does not add them twice.
    swings_.clear();
    for (const auto& ref : bones) {
        engine::Transform* bone = ref.Get();
        engine::Transform* parent = bone ? bone->Parent() : nullptr;
        if (!parent) {
            if (!warned_) {
                warned_ = true;
                engine::Log::Warning("FxSpring on \"" + GetGameObject().Name() +
                                     "\": a bone without a parent cannot swing and is left out");
            }
            continue;
        }
        Swing swing;
        swing.bone = bone;
        // The parent's position mirrored through the bone: parent at height 0 and bone at 1 put
        // the handle at 2.
        swing.handle = bone->Position() + (bone->Position() - parent->Position());
        const glm::quat look =
            fxmath::LookRotation(bone->Position() - swing.handle, parent->TransformDirection(upAxis));
        swing.fixed = bone->LocalRotation() * glm::inverse(glm::inverse(parent->Rotation()) * look);
        swings_.push_back(swing);
    }
    done_ = true;
}

void FxSpring::OnEnable()
{
    // Once set up, a later disable and enable keeps the existing swings.
    if (lateStart && !done_) {
        setupPending_ = true;
    }
}

void FxSpring::Start()
{
    if (!lateStart) {
        Setup();
    }
}

void FxSpring::LateUpdate()
{
    if (setupPending_) {
        // The end of the frame that enabled it.
        setupPending_ = false;
        Setup();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    for (Swing& swing : swings_) {
        engine::Transform* bone = swing.bone.Get();
        engine::Transform* parent = bone ? bone->Parent() : nullptr;
        if (!parent) {
            continue;
        }
        // Taken anew each frame from where the bone is now; the handle still holds last frame's
        // place, and that gap is the lag.
        const glm::vec3 rest = bone->Position() + (bone->Position() - parent->Position());
        for (int axis = 0; axis < 3; ++axis) {
            // The step is clamped: at speed 5, a frame longer than 0.2 s puts the handle right on
            // the rest point.
            swing.handle[axis] = Spring(swing.handle[axis], rest[axis], dt * speed);
        }
        if (gravity > 0.0f) {
            // Gravity and wind push after the spring step, so the next frame's step pulls against
            // them.
            swing.handle.y -= gravity * dt;
        }
        if (wind > 0.0f) {
            swing.handle += Wind(bone->Position(), engine::Time::GameTime()) * wind * dt;
        }
        bone->SetRotation(fxmath::LookRotation(bone->Position() - swing.handle, parent->TransformDirection(upAxis)));
        bone->SetLocalRotation(bone->LocalRotation() * swing.fixed);
    }
}

void FxUnparent::Unparent() { GetTransform().SetParent(nullptr, true); }

void FxUnparent::Start()
{
    if (unparentWait > 0.0f) {
        // An absolute game time; a negative value means no detachment is pending.
        unparentAt_ = engine::Time::GameTime() + double(unparentWait);
    } else {
        Unparent();
    }
    if (destroyWait > 0.0f) {
        // Counts from Start, not from the detachment: waits of 1 s and 3 s leave the effect
        // detached for 2 s.
        engine::Object::Destroy(&GetGameObject(), double(destroyWait));
    }
}

void FxUnparent::Update()
{
    if (unparentAt_ >= 0.0 && engine::Time::GameTime() >= unparentAt_) {
        unparentAt_ = -1.0;
        Unparent();
    }
}

} // namespace game
