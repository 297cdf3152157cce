#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

// A view of the scene. Cameras draw in order of `Depth` (lower first, so a
// higher depth draws over); each draws the renderers on the layers of its
// culling mask, into its render texture or onto the screen.
//
// Coordinates: a camera looks along its transform's +Z with +Y up. Viewport
// points are 0..1 from the bottom-left of the camera's rectangle, with z the
// distance in front of the camera along its view axis; screen points are the
// same in pixels of the target (logical pixels for the screen).
class Camera final : public Component {
public:
    enum class Projection { Perspective, Orthographic };
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    Camera();
    ~Camera() override;

    Projection GetProjection() const { return projection_; }
    void SetProjection(Projection projection) { projection_ = projection; }
    bool Orthographic() const { return projection_ == Projection::Orthographic; }
    // Half the view height in world units (orthographic).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    ClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // The part of the target the camera draws into, 0..1 from the bottom-left.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect rect) { viewport_ = rect; }

    // Draws into this render texture instead of the screen (none: the screen).
    const std::shared_ptr<Texture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<Texture> texture) { target_ = std::move(texture); }

    // Copies every setting of another camera (projection, sizes, planes,
    // depth, mask, clear, viewport, target) and its object's world pose.
    void CopyFrom(const Camera& other);

    // Size of what the camera draws into, in pixels.
    int TargetWidth() const;
    int TargetHeight() const;
    float Aspect() const;
    Rect PixelRect() const;

    glm::mat4 WorldToCameraMatrix() const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The same for many points at once (the view is worked out once).
    void WorldToViewportPoints(std::span<const glm::vec3> world, std::span<glm::vec3> viewport) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // Draws this camera once now, into its render texture or onto the screen,
    // through the current render system (a snapshot of a view). False
    // without a render system.
    bool Render();

    // Called after this camera has drawn a frame (and its image effects).
    ListenerList<Camera&>& AfterRender() { return afterRender_; }

    // Every enabled camera on an active object, in order of depth (ties: creation order).
    static std::vector<Camera*> AllCameras();
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // The camera drawing right now (inside rendering), or null.
    static Camera* Current();
    // Frames drawn by the render system since start.
    static std::uint64_t RenderedFrameCount();

    // Render-system side.
    static void SetCurrent(Camera* camera);
    static void CountRenderedFrame();

protected:
    void Awake() override;

private:
    Projection projection_ = Projection::Perspective;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    Rect viewport_{0, 0, 1, 1};
    std::shared_ptr<Texture> target_;
    ListenerList<Camera&> afterRender_;
    bool listed_ = false;  // in the list of woken cameras
};

} // namespace engine
