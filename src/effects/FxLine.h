#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace game {

// A bent line between two points or two followed transforms, drawn with the
// line renderer on its object: `vertexCount` vertices along the segment,
// pushed sideways by `curve` (towards smaller x, whatever the order of the
// ends), with begin and end colours whose alpha is the fade value. Skills
// find it by the name part "fxline" and drive its ends.
class FxLine final : public engine::Component {
public:
    // Template settings; `curve` and `vertexCount` are copied when the line
    // wakes, later changes do not count.
    engine::AnimationCurve curve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)};
    int vertexCount = 5;
    engine::Color beginColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    glm::vec3 offset{0.0f};
    float constantTextureScale = -1.0f;
    bool offsetWhenTextureScale = false;
    bool enabledFlattenHeight = false;
    float flattenHeight = 0.0f;

    void SetBeginPosition(const glm::vec3& position);
    void SetEndPosition(const glm::vec3& position);
    // Follows the transforms from now on; an empty one falls back to its fixed point.
    void SetTransform(engine::Transform* begin, engine::Transform* end);
    void SetFlattenHeight(float height);
    void EnabledFlattenHeight(bool enabled);
    // While the renderer is off the line is neither updated nor faded.
    void EnabledRenderer(bool enabled);
    void FadeIn(float speed);
    void FadeOut(float speed);

    float FadeValue() const { return fadeVal_; }
    // One update (LateUpdate runs it after every frame's updates).
    void UpdateLine();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::LineRenderer> line_;
    engine::Ref<engine::Transform> transBegin_;
    engine::Ref<engine::Transform> transEnd_;
    glm::vec3 v3Begin_{0.0f};
    glm::vec3 v3End_{0.0f};
    int vertexCount_ = 0;
    engine::AnimationCurve curve_;
    float fadeDir_ = 1.0f;
    float fadeVal_ = 0.0f;
    float previousDistance_ = 0.0f;
};

} // namespace game
