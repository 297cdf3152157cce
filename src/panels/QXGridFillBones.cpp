/*
 * Bends a sprite's mesh by bones, moving vertices near a bone along with it. Awake reads each
 * bone's reach and fall-off from its object's scale, and Start hooks Deform into the parent's
 * sprite unless one is already attached. LateUpdate then watches the bones and marks the sprite as
 * changed, and the sprite's deformation callback shifts the vertices. Both paths read positions
 * through the bones' per-frame cache, so they agree within a frame.
 */
#include "panels/QXGridFillBones.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISprite.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

// Gives the bone's position in the root's space, computed once a frame; a move made after the
// first call shows up in the next frame. A bone without an object reports its bind position, so
// its displacement is zero.
glm::vec3 QXGridFillBones::Bone::GetPos(const engine::Transform& root) {
    const engine::Transform* bone = transform.Get();
    if (!bone) return bindPos;
    const std::int64_t now = engine::Time::FrameCount();
    if (refreshFrame == now) return cachedPosition;
    refreshFrame = now;
    cachedPosition = bone->Parent() == &root ? bone->LocalPosition() : root.InverseTransformPoint(bone->Position());
    return cachedPosition;
}

float QXGridFillBones::Bone::Magnitude(const glm::vec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Weight falls from 1 at the bind position to 0 at the radius, shaped by the power. With radius
// 100, distance 50 and power 2 it is 0.5 squared, 0.25. The first test also keeps a zero radius
// out of the division.
float QXGridFillBones::Bone::GetInfluence(const glm::vec3& pos) const {
    if (influence <= 0.0f) return 0.0f;
    const float near = std::clamp(1.0f - Magnitude(bindPos - pos) / influence, 0.0f, 1.0f);
    // Beyond the radius nothing, whatever the power (0 would give 1).
    if (near <= 0.0f) return 0.0f;
    return std::pow(near, power);
}

void QXGridFillBones::Awake() {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const engine::Transform* object = bone.transform.Get();
        // The object's scale is used as data: x is the radius, y the power. A missing object gets
        // radius 0 and so influences nothing.
        const glm::vec3 scale = object ? object->LocalScale() : glm::vec3(0.0f, 1.0f, 1.0f);
        bone.influence = scale.x;
        bone.power = scale.y;
        if (bone.power < 0.0f) {
            Log::Warn("bone {0} of {1} has the fall-off power {2}: counted as 1", int(i), GetGameObject().Name(),
                      bone.power);
            bone.power = 1.0f;
        }
    }
}

void QXGridFillBones::Start() {
    if (!sprite)
        if (engine::Transform* parent = GetTransform().Parent())
            if (auto* found = parent->GetGameObject().GetComponent<engine::UISprite>()) AttachTo(*found);
}

void QXGridFillBones::AttachTo(engine::UISprite& target) {
    sprite = &target;
    engine::Ref<QXGridFillBones> self(this);
    // The callback holds a Ref rather than this, so it does nothing once the component is gone.
    target.SetDeformation([self](std::vector<engine::UIVertex>& vertices) {
        if (QXGridFillBones* group = self.Get()) group->Deform(vertices);
    });
}

void QXGridFillBones::OnDestroy() {
    if (engine::UISprite* target = sprite.Get()) target->SetDeformation(nullptr);
}

void QXGridFillBones::LateUpdate() {
    if (engine::UISprite* target = sprite.Get(); target && IsBoneChanged()) target->MarkAsChanged();
}

// An index outside the list counts as enabled, which covers a Deform that runs before
// IsBoneChanged has filled the list.
bool QXGridFillBones::IsBoneIndexDisable(int i) const {
    return i >= 0 && i < int(boneDisabled.size()) && boneDisabled[std::size_t(i)];
}

// The first call in a frame returns the result of the previous evaluation and stores the new one;
// further calls in that frame return the stored one. A move seen in frame 10 thus marks the sprite
// in frame 11, and the last move of a motion is still followed by a redraw.
bool QXGridFillBones::IsBoneChanged() {
    const std::int64_t now = engine::Time::FrameCount();
    if (frame == now) return previousBoneChanged;
    frame = now;
    if (boneDisabled.size() != bones.size()) {
        boneDisabled.assign(bones.size(), false);
        frame_boneDisabled = 0;
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const engine::Transform* bone = bones[i].transform.Get();
        boneDisabled[i] = !bone || !bone->GetGameObject().ActiveSelf();
    }
    bool changed = false;
    const engine::Transform& root = GetTransform();
    if (bonePos.size() == bones.size()) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const glm::vec3 position = bones[i].GetPos(root);
            if (glm::distance(position, bonePos[i]) > 0.00001f) {
                // Updated only when the threshold is passed, so tiny moves add up over frames
                // until they count as a change.
                bonePos[i] = position;
                changed = true;
            }
        }
    } else {
        bonePos.clear();
        for (Bone& bone : bones) bonePos.push_back(bone.GetPos(root));
        changed = true;
    }
    const bool previous = previousBoneChanged;
    previousBoneChanged = changed;
    return previous;
}

void QXGridFillBones::Deform(std::vector<engine::UIVertex>& vertices) {
    const std::size_t boneCount = bones.size();
    if (tableVertices_ != vertices.size() || tableBones_ != boneCount) {
        // The weights depend only on the rest positions: kept, sparse, while
        // the grid and the bones stay the same.
        influences_.clear();
        // One entry more than there are vertices: the weights of vertex v lie from entry v up to
        // entry v + 1. If vertex 0 has two weights and vertex 1 none, the entries are 0, 2, 2.
        firstInfluence_.assign(vertices.size() + 1, 0);
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const glm::vec3 rest(vertices[v].position, 0.0f);
            for (std::size_t j = 0; j < boneCount; ++j) {
                const float weight = bones[j].GetInfluence(rest);
                if (weight != 0.0f) influences_.push_back({static_cast<std::uint32_t>(j), weight});
            }
            firstInfluence_[v + 1] = static_cast<std::uint32_t>(influences_.size());
        }
        tableVertices_ = vertices.size();
        tableBones_ = boneCount;
        ++influenceFills_;
    }
    const engine::Transform& root = GetTransform();
    // Bone displacements and switches, once for all vertices.
    moved_.resize(boneCount);
    active_.resize(boneCount);
    for (std::size_t j = 0; j < boneCount; ++j) {
        moved_[j] = bones[j].GetPos(root) - bones[j].bindPos;
        active_[j] = !IsBoneIndexDisable(int(j));
    }
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        glm::vec3 sum(0.0f);
        // Starts at 1, so the sum is divided by the number of active bones in reach plus one. One
        // bone moved by 10 with weight 0.5 shifts the vertex by 5 / 2 = 2.5; a second bone in
        // reach that stays still lowers this to 5 / 3.
        int count = 1;
        for (std::uint32_t k = firstInfluence_[v]; k < firstInfluence_[v + 1]; ++k) {
            const Influence& entry = influences_[k];
            if (!active_[entry.bone]) continue;
            sum += moved_[entry.bone] * entry.weight;
            ++count;
        }
        if (count >= 2) vertices[v].position += glm::vec2(sum) / float(count);
    }
}

} // namespace game
