/*
 * Stores each object's pose relative to its parent and derives world values from it on demand.
 * Setters for the local pose write the fields and call Invalidate, which stamps a new version and
 * marks the cached matrices of the whole subtree dirty; the next LocalToWorldMatrix call rebuilds
 * them, parents first. World setters convert their argument through the parent and then use the
 * local setters, so both routes end in the same invalidation. Const getters may write the matrix
 * cache, and the version counter is plain shared state, so concurrent calls need outside
 * synchronisation.
 */
#include "engine/core/Transform.h"

#include "engine/system/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformExtension.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// One counter for every transform, so that a version compares across
// reparenting (a new parent may have an older version of its own).
std::uint64_t nextVersion = 1;

constexpr glm::vec3 AxisX(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 AxisY(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 AxisZ(0.0f, 0.0f, 1.0f);

// Maps an angle into 0 up to but not including 360: 725 becomes 5, and -90 stays -90 after fmod
// and is then lifted to 270.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round back up to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// A parent flattened on one axis gives a local scale of 0 there instead of an infinity or NaN that
// would spread through every matrix below.
float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

} // namespace

Transform::Transform() : localVersion_(nextVersion++) {}
Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (GetGameObject().IsDestroying() || (parent && parent->GetGameObject().IsDestroying())) {
        // Moving in or out of a hierarchy that is going away would tear the
        // end-of-frame teardown apart.
        Log::Warning(fmt::format("'{}' cannot change its parent while it or the new parent is being destroyed",
                                 Name()));
        return;
    }
    // IsChildOf does not count the transform itself, hence the separate comparison. A cycle let
    // through here would make Root, Rotation and Version run for ever.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Warning(fmt::format("'{}' cannot become a child of itself or of its own descendant '{}'", Name(),
                                  parent->Name()));
        return;
    }
    // The world pose has to be read before the links change; afterwards these getters would answer
    // relative to the new parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();

    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);

    if (worldPositionStays) {
        if (parent) {
            const glm::quat parentRotation = parent->Rotation();
            const glm::vec3 parentScale = parent->LossyScale();
            localPosition_ = parent->InverseTransformPoint(position);
            localRotation_ = glm::normalize(glm::inverse(parentRotation) * rotation);
            // Scales divide axis by axis: a world scale of 2 below a parent scale of 4 becomes a
            // local scale of 0.5.
            localScale_ = glm::vec3(SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                                    SafeDivide(scale.z, parentScale.z));
        } else {
            localPosition_ = position;
            localRotation_ = rotation;
            localScale_ = scale;
        }
    }
    // Still needed after the detach above, which returns early for a former root and so leaves its
    // cached matrix and version untouched.
    Invalidate();

    GameObject& object = GetGameObject();
    // Only a new parent can change the scene; an object moved to the root stays in the one it was
    // in.
    if (parent && &parent->GetGameObject().GetScene() != &object.GetScene()) {
        object.MoveToScene(&parent->GetGameObject().GetScene());
    }
    object.RefreshActive();
}

// Unlinks without adjusting the local pose, so the world pose may jump; SetParent saves it
// beforehand when it must stay. The remaining siblings keep their order.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Invalidate();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots keep the creation order of their scene.
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts places among the other siblings: moving A to 1 in A, B,
    // C gives B, A, C. Sibling order does not affect the pose, so nothing is invalidated.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last place; the clamp in SetSiblingIndex brings it back to the
    // end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current) {
        // For "arm/hand" the first pass looks up "arm" and drops four characters, the second finds
        // no slash and returns the lookup of "hand". An empty segment ends the search, so "",
        // "/arm" and "arm/" all give null.
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (segment.empty()) return nullptr;
        Transform* next = TransformExtension::GetChildByName(*current, segment, false);
        if (slash == std::string_view::npos) return next;
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Rotation and LossyScale rely on unit quaternions, so each setter normalizes before storing.
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

glm::vec3 Transform::LocalEulerAngles() const { return RotationToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToRotation(degrees)); }

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetLocalPose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    localScale_ = scale;
    Invalidate();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    // Built from the quaternions rather than the matrix, which also carries scale. Unlike the
    // matrix it is not cached: each call walks up to the root.
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted world rotation, in that order.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return RotationToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToRotation(degrees)); }

glm::vec3 Transform::LossyScale() const {
    // Undo the world rotation; what is left on the diagonal is the scale.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorldMatrix());
    // Rotated, unevenly scaled ancestors leave shear in the off-diagonal terms, which is dropped
    // here.
    return glm::vec3(unrotated[0][0], unrotated[1][1], unrotated[2][2]);
}

glm::mat4 Transform::LocalMatrix() const {
    // Translation times rotation times scale: a point is scaled first, then rotated, then moved.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
    matrix *= glm::mat4_cast(localRotation_);
    return glm::scale(matrix, localScale_);
}

// Building from the parent's matrix cleans every ancestor on the way, the invariant MarkWorldDirty
// depends on. The result refers to the cache, so its contents change when a later call rebuilds
// it.
const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (worldDirty_) {
        world_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::Forward() const { return TransformDirection(AxisZ); }
glm::vec3 Transform::Right() const { return TransformDirection(AxisX); }
glm::vec3 Transform::Up() const { return TransformDirection(AxisY); }

void Transform::Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 offset = target - Position();
    // Compares the squared length, so targets closer than a millionth of a unit are ignored;
    // normalizing a zero offset would give NaN.
    if (glm::dot(offset, offset) < 1e-12f) return;
    const glm::vec3 forward = glm::normalize(offset);
    // An up along the view direction leaves the roll undefined; any other
    // axis then serves.
    glm::vec3 usedUp = up;
    // The cross product also vanishes for a zero `up`, which therefore gets the substitute axis
    // too. Looking straight down with Y as up, for example, ends with Z as up.
    if (glm::length(glm::cross(forward, usedUp)) < 1e-6f) {
        usedUp = std::abs(forward.y) < 0.9f ? AxisY : AxisZ;
    }
    SetRotation(glm::quatLookAtLH(forward, usedUp));
}

std::uint64_t Transform::Version() const {
    // A moved parent stamps only itself, so the newest stamp on the way to the root counts: 5 here
    // and 9 on the parent gives 9.
    return parent_ ? std::max(localVersion_, parent_->Version()) : localVersion_;
}

glm::quat Transform::EulerToRotation(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first, which gives the Z, X, Y order.
    return glm::angleAxis(r.y, AxisY) * glm::angleAxis(r.x, AxisX) * glm::angleAxis(r.z, AxisZ);
}

glm::vec3 Transform::RotationToEuler(const glm::quat& rotation) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    // Must use the same axis order as EulerToRotation. The angles need not come back as they went
    // in: a pitch of 100 returns as 80 with yaw and roll turned by 180, which is the same
    // rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
    return glm::vec3(WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll)));
}

void Transform::Invalidate() {
    // Stamped even when the matrix is already dirty, so a reader that compares versions notices
    // every change, not just the first since the last rebuild.
    localVersion_ = nextVersion++;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    // A clean transform has clean ancestors (its matrix was built from
    // theirs), so a dirty one has dirty descendants: stop there.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

} // namespace engine
