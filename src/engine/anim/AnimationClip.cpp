/*
 * Turns a moment in seconds into a pose by writing curve values to transforms and sprite frames to
 * renderers, both found by path from a root object. Entries are applied in the order they were
 * added, curves before frames, so a later entry for the same target and property wins. The clip
 * stores no playback position: the caller passes the time, which lets several animators share one
 * clip.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Transform* target(GameObject& root, const std::string& path) {
    return path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
}

} // namespace

// The set length is a minimum that content can extend: 6 frames at 12 per second need 0.5 seconds,
// even when length_ is 0.
float AnimationClip::Length() const {
    float length = length_;
    for (const auto& c : curves_)
        if (!c.curve.Keys().empty()) length = std::max(length, c.curve.Keys().back().time);
    for (const auto& f : frames_)
        if (f.frameRate > 0) length = std::max(length, float(f.frames.size()) / f.frameRate);
    return length;
}

void AnimationClip::AddCurve(std::string path, Property property, AnimationCurve curve) {
    curves_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddSpriteFrames(std::string path, float frameRate, std::vector<Sprite> frames) {
    frames_.push_back({std::move(path), frameRate, std::move(frames)});
}

void AnimationClip::SampleAnimation(GameObject& root, float seconds) const {
    const float length = Length();
    float time = seconds;
    // For a length of 2, sampling at 5 gives 1 when looping and 2 when not; a looping clip sampled
    // at exactly 2 is back at 0. The length test keeps zero out of fmod's divisor.
    if (length > 0.0f) time = loop_ ? std::fmod(std::max(0.0f, seconds), length) : std::clamp(seconds, 0.0f, length);

    for (const auto& c : curves_) {
        Transform* t = target(root, c.path);
        if (!t) continue;
        const float value = c.curve.Evaluate(time);
        // Depends on the order of Property, three axes per group: ScaleY is 7, so 7 / 3 = 2
        // selects scale and 7 % 3 = 1 selects y.
        const int axis = int(c.property) % 3;
        switch (int(c.property) / 3) {
        case 0: {
            glm::vec3 p = t->LocalPosition();
            p[axis] = value;
            t->SetLocalPosition(p);
            break;
        }
        case 1: {
            glm::vec3 e = t->LocalEulerAngles();
            e[axis] = value;
            t->SetLocalEulerAngles(e);
            break;
        }
        default: {
            glm::vec3 s = t->LocalScale();
            s[axis] = value;
            t->SetLocalScale(s);
            break;
        }
        }
    }
    for (const auto& f : frames_) {
        // Without a frame there is nothing to index below, since the frame number is clamped to at
        // least 0.
        if (f.frames.empty() || f.frameRate <= 0) continue;
        Transform* t = target(root, f.path);
        if (!t) continue;
        // The end of a clip that does not loop shows its last frame.
        const int frame = std::max(0, std::min(int(time * f.frameRate), int(f.frames.size()) - 1));
        const Sprite& sprite = f.frames[std::size_t(frame)];
        if (auto* renderer = t->GetGameObject().GetComponent<SpriteRenderer>()) {
            renderer->SetSprite(sprite);
        } else if (auto* mesh = t->GetGameObject().GetComponent<MeshRenderer>()) {
            // A model's mesh shows the frame's part of the sheet: texture and
            // rectangle go into the renderer's overrides, the materials stay shared.
            MaterialPropertyBlock block;
            // Reads the current block before changing two entries, so that writing it back does
            // not drop the renderer's other overrides.
            mesh->GetPropertyBlock(block);
            block.SetTexture("_MainTex", sprite.texture);
            const Rect uv = sprite.UV();
            block.SetVector("_MainTex_ST", {uv.width, uv.height, uv.x, uv.y});
            mesh->SetPropertyBlock(block);
        }
    }
}

} // namespace engine
