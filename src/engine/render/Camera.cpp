/*
 * Converts points between world, viewport and target pixels, and keeps the process-wide list from
 * which the cameras to draw are picked. The projection arithmetic sits in WorldToViewportPoints
 * and its inverse ViewportToWorldPoint; the screen conversions and rays are built on these. A
 * camera joins the list in Awake and leaves it in its destructor, and AllCameras filters and sorts
 * the list anew on each call. The current camera and the frame count are statics changed through
 * SetCurrent and CountRenderedFrame.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Camera*& currentCamera() {
    static Camera* camera = nullptr;
    return camera;
}

std::uint64_t& renderedFrames() {
    static std::uint64_t count = 0;
    return count;
}

// Every camera that has woken and not yet gone. The frame asks for the
// cameras several times (the render pass, each UI root's mesh pass, the main
// camera); walking these few beats walking every object of the world.
std::vector<Camera*>& wokenCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera::Camera() = default;
// Both statics hold raw pointers, so a dying camera must take itself out or they would dangle. One
// that never woke was never listed and skips the search.
Camera::~Camera() {
    if (currentCamera() == this) currentCamera() = nullptr;
    if (listed_) std::erase(wokenCameras(), this);
}

void Camera::Awake() {
    // A camera is listed only while its object is active, which it has been
    // once before it is listed: joining here misses none.
    listed_ = true;
    wokenCameras().push_back(this);
}

// The far plane is measured from the near plane after clamping, so the order matters: (5, 2)
// becomes 5 and 5.0001, and the depth range is not inverted.
void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    near_ = std::max(1e-4f, nearPlane);
    far_ = std::max(near_ + 1e-4f, farPlane);
}

// The render texture is shared, not duplicated. The AfterRender listeners and listed_ stay this
// camera's own, as listed_ tells whether this very object is in the list.
void Camera::CopyFrom(const Camera& other) {
    projection_ = other.projection_;
    orthographicSize_ = other.orthographicSize_;
    fieldOfView_ = other.fieldOfView_;
    near_ = other.near_;
    far_ = other.far_;
    depth_ = other.depth_;
    cullingMask_ = other.cullingMask_;
    clearFlags_ = other.clearFlags_;
    background_ = other.background_;
    viewport_ = other.viewport_;
    target_ = other.target_;
    GetTransform().SetPosition(other.GetTransform().Position());
    GetTransform().SetRotation(other.GetTransform().Rotation());
}

int Camera::TargetWidth() const { return target_ ? target_->Width() : Screen::Width(); }
int Camera::TargetHeight() const { return target_ ? target_->Height() : Screen::Height(); }

Rect Camera::PixelRect() const {
    const float w = float(TargetWidth()), h = float(TargetHeight());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A target or viewport without height gives 1 instead of a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The object's scale is left out, so scaling a camera's object does not stretch its view. No
    // axis is flipped either: points in front have positive z.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 viewport;
    WorldToViewportPoints(std::span<const glm::vec3>(&world, 1), std::span<glm::vec3>(&viewport, 1));
    return viewport;
}

void Camera::WorldToViewportPoints(std::span<const glm::vec3> world, std::span<glm::vec3> viewport) const {
    const glm::mat4 toCamera = WorldToCameraMatrix();
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const float aspect = Aspect();
    // The shorter span sets the count; any further outputs are left untouched.
    const std::size_t count = std::min(world.size(), viewport.size());
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 view = glm::vec3(toCamera * glm::vec4(world[i], 1.0f));
        float halfHeight = orthographicSize_;
        if (!Orthographic()) {
            // A point on the camera plane has no perspective image; keep it finite.
            const float depth = std::abs(view.z) > 1e-6f ? view.z : 1e-6f;
            // The half height of the view at this depth: with a 60 degree field, depth 10 gives
            // about 5.77. Behind the camera it is negative, which mirrors x and y, so callers must
            // look at z before using them.
            halfHeight = depth * tanHalf;
        }
        const float halfWidth = halfHeight * aspect;
        // Maps -half..half to 0..1. With orthographic size 5, a point 2.5 above the axis gives 2.5
        // / 5 * 0.5 + 0.5 = 0.75.
        viewport[i] = {view.x / halfWidth * 0.5f + 0.5f, view.y / halfHeight * 0.5f + 0.5f, view.z};
    }
}

// The z passed in is the depth to place the point at. In perspective a z of 0 shrinks the view to
// nothing, and any x and y then give the camera's own position.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    float halfHeight = orthographicSize_;
    if (!Orthographic()) halfHeight = viewport.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
    const float halfWidth = halfHeight * Aspect();
    const glm::vec3 view{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

// Screen points count from the target's corner, not the viewport's: a rectangle at x 640, 640
// wide, puts viewport x 0.5 at 960.
glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect pixels = PixelRect();
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0.0f,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane, so hit distances count from there and not from the camera. In
// perspective its direction runs from the camera through that point, which needs a near plane
// above zero; SetClipPlanes keeps it so.
Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    if (Orthographic()) return {nearPoint, glm::normalize(GetTransform().Forward())};
    return {nearPoint, glm::normalize(nearPoint - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : wokenCameras()) {
        const GameObject& object = camera->GetGameObject();
        if (!camera->Enabled() || camera->IsDestroying()) continue;
        if (object.IsDestroying() || !object.ActiveInHierarchy()) continue;
        cameras.push_back(camera);
    }
    // The world's order is that of creation: objects by their instance ids,
    // and an object's components likewise (each is added as it is made).
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // std::sort does not keep the order of equal items, so the ids settle ties. Two cameras of
        // depth 0 on objects 7 and 3 come out as 3, then 7, whichever woke first.
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        const int objectA = a->GetGameObject().InstanceId(), objectB = b->GetGameObject().InstanceId();
        if (objectA != objectB) return objectA < objectB;
        return a->InstanceId() < b->InstanceId();
    });
    return cameras;
}

Camera* Camera::Main() {
    // With several tagged cameras the one of lowest depth wins, as the list is already sorted.
    for (Camera* camera : AllCameras())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

bool Camera::Render() {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return false;
    system->RenderCamera(*this);
    return true;
}

Camera* Camera::Current() { return currentCamera(); }
void Camera::SetCurrent(Camera* camera) { currentCamera() = camera; }
std::uint64_t Camera::RenderedFrameCount() { return renderedFrames(); }
void Camera::CountRenderedFrame() { ++renderedFrames(); }

} // namespace engine
