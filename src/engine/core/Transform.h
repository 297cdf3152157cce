#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale of a game object relative to its parent, and
// the parent/children links of the hierarchy. Every game object has exactly
// one, as its first component.
//
// Axes follow the authored content: +X right, +Y up, +Z forward (a
// left-handed frame). Euler angles are degrees, applied Z first, then X, then
// Y (roll, pitch, yaw), the order the content was authored in.
//
// The world matrix is cached and recomputed only after this transform or an
// ancestor changed.
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Moves this transform below `parent` (null: to the root of its scene),
    // as the last child. With `worldPositionStays` the world position,
    // rotation and scale are kept (the local values change); without it the
    // local values are kept. Making a transform a child of itself or of one of
    // its descendants is refused with a warning, as is any change while this
    // object or the new parent is being destroyed. A child follows its parent
    // into the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return children_[index]; }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by name ("hand") or by path ("arm/hand"), each segment one
    // level down among direct children; the first match in sibling order at
    // each level. Objects being destroyed are skipped. Null when not found.
    Transform* Find(std::string_view path) const;

    // Local pose (relative to the parent).
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    // Position, rotation and scale in one go (one invalidation).
    void SetLocalPose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    // World pose.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The world scale as far as a scale can express it (exact without
    // rotated, non-uniformly scaled ancestors).
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Rotation only (no scale, no translation).
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    void Translate(const glm::vec3& worldOffset);
    // Turns so that Forward points at `target` (world), keeping `up` up as
    // far as possible. A target at the own position changes nothing.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

    // Grows each time the world matrix of this transform may have changed;
    // renderers compare it with the value they saw last.
    std::uint64_t Version() const;

    // Degrees <-> rotation in the engine's Euler order.
    static glm::quat EulerToRotation(const glm::vec3& degrees);
    static glm::vec3 RotationToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class World;

    // After a change of the local pose or the parent.
    void Invalidate();
    void MarkWorldDirty();
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    std::uint64_t localVersion_ = 0;
};

} // namespace engine
