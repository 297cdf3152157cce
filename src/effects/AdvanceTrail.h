#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class LineRenderer;
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace game {

// Colour helpers of the particle trails.
struct ColorConversions {
    // 0.299 r + 0.587 g + 0.114 b; alpha is ignored.
    static float GetLuminance(const engine::Color& color);
    // The hue in whole degrees / 360, clamped to 0..1 (pure red 1, not 0).
    static float GetHue(const engine::Color& color);
    // A grey (all channels equal) has no hue: 0.
    static float GetHue(float r, float g, float b);
};

// A list that keeps its storage: the count of valid elements below a
// capacity that grows in steps of 16 and never shrinks.
template <typename T>
class BufferArray {
public:
    static constexpr int buffer = 16;

    int Length() const { return length_; }
    int Capacity() const { return int(array_.size()); }
    void Clear() { length_ = 0; }
    void SetArray(const std::vector<T>& source)
    {
        grow(int(source.size()));
        std::copy(source.begin(), source.end(), array_.begin());
        length_ = int(source.size());
    }
    void Add(const T& item)
    {
        grow(length_ + 1);
        array_[std::size_t(length_++)] = item;
    }
    void AddAtFirst(const T& item)
    {
        grow(length_ + 1);
        std::copy_backward(array_.begin(), array_.begin() + length_, array_.begin() + length_ + 1);
        array_[0] = item;
        ++length_;
    }
    void Set(int index, const T& item)
    {
        if (index >= 0 && index < length_) array_[std::size_t(index)] = item;
    }
    T Get(int index) const { return index >= 0 && index < length_ ? array_[std::size_t(index)] : T{}; }
    T operator[](int index) const { return Get(index); }
    std::vector<T> ToArray() const { return std::vector<T>(array_.begin(), array_.begin() + length_); }

private:
    void grow(int count)
    {
        if (count > Capacity()) {
            array_.resize(std::size_t(Capacity() + buffer * (count / buffer) + buffer));
        }
    }

    int length_ = 0;
    std::vector<T> array_;
};

// Leaves a ribbon behind its object while it moves: once a frame, after
// the updates, it samples the object's world position into timed points,
// drops the expired ones, optionally flattens them onto one coordinate,
// smooths them into a denser curve, welds points that lie too close on
// screen and rebuilds a mesh whose colour and width fade from the head
// (newest point) to the tail. A line renderer on the same object gives the
// material and shows the trail until the first mesh is built.
class AdvanceTrail final : public engine::Component {
public:
    enum class InterpolationMethod { Bezier = 0, BSpline = 1, AverageSlerp = 2 };
    enum class FlattenAxis { None = 0, X = 1, Y = 2, Z = 3 };
    enum class FlattenPosition { Center = 0, Min = 1, Max = 2 };
    enum class RelativeDirection { Camera = 0, X = 1, Y = 2, Z = 3 };

    struct Point {
        double deadTime = 0.0;
        glm::vec3 position{0.0f};
    };

    // Template settings.
    float duration = -1.0f;  // 0 or less: no end
    float delay = 0.0f;
    engine::AnimationCurve rgb{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f)};
    engine::AnimationCurve alpha{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f)};
    engine::Color startColorA = engine::Color::White();
    engine::Color startColorB = engine::Color::White();
    engine::Color startColorC = engine::Color::White();
    engine::Color endColorA = engine::Color::White();
    engine::Color endColorB = engine::Color::White();
    engine::Color endColorC = engine::Color::White();
    float lifetime = 1.0f;
    InterpolationMethod interpolationMethod = InterpolationMethod::Bezier;
    float roundness = 0.5f;
    float roundDistance = 1.0f;
    int stepCount = 3;  // below 1 acts as 1
    float cameraWeldDistance = 0.005f;
    FlattenAxis flattenAxis = FlattenAxis::None;
    FlattenPosition flattenPosition = FlattenPosition::Center;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    bool flipUV = false;
    RelativeDirection relativeDirection = RelativeDirection::Camera;

    // Sampling may go on: after the delay and before the stop.
    bool CreateTrail() const;
    // The live points' positions, oldest first.
    std::vector<glm::vec3> GetPoints() const;
    // The smoothed curve through `positions` (oldest first), newest first.
    void Interpolation(const std::vector<glm::vec3>& positions, BufferArray<glm::vec3>& out) const;
    // One update: sampling, expiry, flattening, smoothing, welding, the mesh.
    void CalcTrailPositions();

    // This frame's welded points (newest first) and colours.
    const BufferArray<glm::vec3>& Points() const { return pnts_; }
    engine::Color CurrentStartColor() const { return curStartColor_; }
    engine::Color CurrentEndColor() const { return curEndColor_; }
    // The age fraction of the active time, 0 without a duration.
    float AgeFraction() const;
    const std::shared_ptr<engine::Mesh>& BuiltMesh() const { return mesh_; }
    // The distance of two points on the trail's camera's screen (viewport
    // x and y); 0 without a camera.
    float DistanceOnCamera(const glm::vec3& a, const glm::vec3& b) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void flattenPoints();
    void weldPoints();
    void applyMesh();
    void findCamera();

    std::vector<Point> points_;
    BufferArray<glm::vec3> pnts_;
    BufferArray<glm::vec3> interpolated_;
    std::vector<glm::vec3> work_;
    std::vector<glm::vec3> viewport_;
    glm::vec3 position_{0.0f};
    engine::Ref<engine::LineRenderer> line_;
    double startTime_ = 0.0;
    double stopTime_ = -1.0;
    engine::Ref<engine::Camera> cam_;
    engine::Color curStartColor_ = engine::Color::White();
    engine::Color curEndColor_ = engine::Color::White();
    engine::Ref<engine::MeshFilter> meshFilter_;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::shared_ptr<engine::Mesh> mesh_;
    std::int64_t lastFrame_ = -1;
    std::vector<glm::vec3> newVertices_;
    std::vector<glm::vec2> newUV_;
    std::vector<std::uint32_t> newTriangles_;
    std::vector<engine::Color> newColors_;
};

} // namespace game
