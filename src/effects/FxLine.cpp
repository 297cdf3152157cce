/*
 * Draws a line whose ends are fixed points or followed transforms. The setters only store state;
 * UpdateLine, run by LateUpdate, reads it, places the vertices, advances the fade and then scales
 * the texture. Each UpdateLine call moves the fade by one DeltaTime, so an extra call in a frame
 * fades twice as fast.
 */
#include "effects/FxLine.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "effects/FxMath.h"

namespace game {

void FxLine::Awake()
{
    curve_ = curve;
    vertexCount_ = vertexCount;
    line_ = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = line_.Get(); line && vertexCount_ > 0) {
        line->SetPositionCount(vertexCount_);
    }
}

void FxLine::SetBeginPosition(const glm::vec3& position)
{
    // UpdateLine prefers a followed transform, so it must be let go or the fixed point would be
    // ignored.
    transBegin_.Reset();
    v3Begin_ = position;
}

void FxLine::SetEndPosition(const glm::vec3& position)
{
    transEnd_.Reset();
    v3End_ = position;
}

void FxLine::SetTransform(engine::Transform* begin, engine::Transform* end)
{
    transBegin_ = begin;
    transEnd_ = end;
}

void FxLine::SetFlattenHeight(float height)
{
    enabledFlattenHeight = true;
    flattenHeight = height;
}

void FxLine::EnabledFlattenHeight(bool enabled) { enabledFlattenHeight = enabled; }

void FxLine::EnabledRenderer(bool enabled)
{
    if (engine::LineRenderer* line = line_.Get()) {
        line->SetEnabled(enabled);
    }
}

void FxLine::FadeIn(float speed) { fadeDir_ = speed; }

void FxLine::FadeOut(float speed) { fadeDir_ = -speed; }

void FxLine::LateUpdate() { UpdateLine(); }

void FxLine::UpdateLine()
{
    engine::LineRenderer* line = line_.Get();
    if (!line || !line->Enabled() || vertexCount_ <= 0) {
        return;
    }
    glm::vec3 begin = transBegin_ ? transBegin_->Position() : v3Begin_;
    glm::vec3 end = transEnd_ ? transEnd_->Position() : v3End_;
    if (enabledFlattenHeight) {
        begin.y = flattenHeight;
        end.y = flattenHeight;
    }
    const float distance = glm::distance(begin, end);
    // The bend points towards smaller x, whichever end lies there.
    glm::vec3 d(0.0f);
    if (end.x < begin.x) {
        d = end - begin;
    } else if (end.x > begin.x) {
        d = begin - end;
    }
    const glm::vec3 n = fxmath::Unit(d);
    // Swapping the ends gives the same `d`, so the bend keeps its side. From (0,0,0) to (4,0,0),
    // `n` is (-1,0,0) and `side` (0,0,1): the default curve puts the middle vertex at (2,0,1).
    // With equal x on both ends `side` is zero and the line stays straight.
    const glm::vec3 side(n.z, n.y, -n.x);
    if (line->PositionCount() != vertexCount_) {
        line->SetPositionCount(vertexCount_);
    }
    for (int i = 0; i < vertexCount_; ++i) {
        // The last vertex lies on the end point.
        const float u = vertexCount_ > 1 ? float(i) / float(vertexCount_ - 1) : 0.0f;
        line->SetPosition(i, begin + (end - begin) * u + side * curve_.Evaluate(u) + offset);
    }
    // Starts at 0 with a speed of 1, so a new line fades in within a second unless told otherwise.
    // The value replaces the alpha of both colours.
    fadeVal_ = fxmath::Clamp01(fadeVal_ + fadeDir_ * engine::Time::DeltaTime());
    line->startColor = engine::Color(beginColor.r, beginColor.g, beginColor.b, fadeVal_);
    line->endColor = engine::Color(endColor.r, endColor.g, endColor.b, fadeVal_);
    if (constantTextureScale > 0.0f) {
        if (engine::Material* material = line->GetMaterial()) {
            material->SetTextureScale("_MainTex", {distance * constantTextureScale, 1.0f});
            // The offset moves by one fixed step per change of length, however large the change.
            if (offsetWhenTextureScale && distance != previousDistance_) {
                const float step = distance > previousDistance_ ? constantTextureScale : -constantTextureScale;
                material->SetTextureOffset("_MainTex", material->TextureOffset("_MainTex") + glm::vec2(step, 0.0f));
                previousDistance_ = distance;
            }
        }
    }
}

} // namespace game
