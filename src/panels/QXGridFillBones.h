#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class UISprite;
struct UIVertex;
} // namespace engine

namespace game {

// A bone group that bends a grid sprite (hero portraits that breathe and
// sway): every grid vertex follows the nearby bones, weighted by distance
// from each bone's rest position. The group sits at the sprite's origin with
// scale 1; each bone's object gives its radius of influence (scale x) and
// fall-off exponent (scale y) when the group wakes.
class QXGridFillBones : public engine::Component {
public:
    struct Bone {
        engine::Ref<engine::Transform> transform;
        glm::vec3 bindPos{0.0f};
        float influence = 0.0f;
        float power = 1.0f;

        // The bone's position in `root`'s space, computed once per frame.
        glm::vec3 GetPos(const engine::Transform& root);
        static float Magnitude(const glm::vec3& v);
        // 1 at the rest position falling to 0 at the radius, raised to the
        // power; 0 at and beyond the radius whatever the power.
        float GetInfluence(const glm::vec3& pos) const;

    private:
        glm::vec3 cachedPosition{0.0f};
        std::int64_t refreshFrame = -1;
    };

    std::vector<Bone> bones;
    // The sprite it bends; the parent's sprite when unset at start.
    engine::Ref<engine::UISprite> sprite;

    bool IsBoneIndexDisable(int i) const;
    // Whether the sprite must rebuild: asked once per frame, it answers for
    // the previous check and records this frame's.
    bool IsBoneChanged();
    // Moves the grid vertices (sprite space) after the bones.
    void Deform(std::vector<engine::UIVertex>& vertices);
    // Makes this the sprite's bone group.
    void AttachTo(engine::UISprite& target);
    // Counts how often the influence table was filled (a layout change refills it).
    int InfluenceFills() const { return influenceFills_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<glm::vec3> bonePos;
    bool previousBoneChanged = true;
    std::int64_t frame = -1;
    std::vector<bool> boneDisabled;
    int frame_boneDisabled = 0;
    // Per vertex, the bones that reach it with their weights: the entries of
    // vertex v are influences_[firstInfluence_[v] .. firstInfluence_[v + 1]).
    struct Influence {
        std::uint32_t bone;
        float weight;
    };
    std::vector<Influence> influences_;
    std::vector<std::uint32_t> firstInfluence_;
    std::vector<glm::vec3> moved_;
    std::vector<char> active_;
    std::size_t tableVertices_ = 0, tableBones_ = 0;
    int influenceFills_ = 0;
};

} // namespace game
