#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What an animation does over time to an object and the objects below it:
// sprite frame sequences (a sprite renderer shows frame after frame) and
// transform curves (one float curve per axis of local position, rotation in
// Euler degrees, or scale). Frames show on a sprite renderer, or on a mesh
// renderer as the frame's part of the sheet. Targets are addressed by path below the animated
// object ("" for the object itself, "arm/hand" for a descendant).
class AnimationClip {
public:
    enum class Property {
        PositionX, PositionY, PositionZ,
        RotationX, RotationY, RotationZ,
        ScaleX, ScaleY, ScaleZ,
    };
    struct TransformCurve {
        std::string path;
        Property property = Property::PositionX;
        AnimationCurve curve;
    };
    struct SpriteFrames {
        std::string path;
        float frameRate = 12.0f;
        std::vector<Sprite> frames;
    };

    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds; at least the longest curve or frame sequence (0 for an empty clip).
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }
    // A looping clip wraps round when sampled past its end; otherwise it holds its last pose.
    bool Loops() const { return loop_; }
    void SetLoops(bool loop) { loop_ = loop; }

    void AddCurve(std::string path, Property property, AnimationCurve curve);
    void AddSpriteFrames(std::string path, float frameRate, std::vector<Sprite> frames);
    const std::vector<TransformCurve>& Curves() const { return curves_; }
    const std::vector<SpriteFrames>& Frames() const { return frames_; }

    // Applies the clip at `seconds` to `root` and the objects below it.
    // Paths that lead nowhere are skipped.
    void SampleAnimation(GameObject& root, float seconds) const;

private:
    std::string name_;
    float length_ = 0.0f;
    bool loop_ = true;
    std::vector<TransformCurve> curves_;
    std::vector<SpriteFrames> frames_;
};

} // namespace engine
