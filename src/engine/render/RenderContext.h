#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace engine {

class Camera;

// What a renderer needs while one camera draws: the projection of world
// points into the camera's target pixels (x right, y down, as the draw list
// takes them) and the queue to add triangles to. Renderers project on the
// CPU and hand finished screen triangles to the queue; a renderer of the UI
// kit may add screen-space triangles directly.
class RenderContext {
public:
    RenderContext(const Camera& camera, RenderQueue& queue);
    // The UI pass's view of a screen `screenSize` pixels large: world x and y
    // are pixels from the screen's centre (y up, as under a UI root), seen
    // along +z without perspective; farther is larger z. Everything added is
    // faded by `alpha` (a panel's).
    RenderContext(glm::vec2 screenSize, RenderQueue& queue, float alpha = 1.0f);

    RenderQueue& Queue() { return queue_; }

    // Target pixel and view depth of a world point; false behind the near plane.
    bool Project(const glm::vec3& world, glm::vec2& pixel, float& depth) const;
    // How many target pixels one world unit covers at that view depth.
    float PixelsPerUnit(float depth) const;
    // The world point drawn at a pixel at a view depth.
    glm::vec3 Unproject(glm::vec2 pixel, float depth) const;
    // View depth of a world point (distance along the view axis).
    float ViewDepth(const glm::vec3& world) const;
    // The camera's right and up axes in world space (for billboards).
    glm::vec3 CameraRight() const { return right_; }
    glm::vec3 CameraUp() const { return up_; }

    // Adds triangles drawn with a material (and a renderer's overrides).
    // Vertex colours are multiplied by the material's colour and opacity,
    // texture coordinates by its offset and scale; a material's additive
    // colour adds a second, silhouette pass; clip materials keep only the
    // part of each triangle with u up to their progress. A `texture` given
    // here replaces the material's main texture (sprites draw their own).
    void AddWithMaterial(const Material& material, const MaterialPropertyBlock* overrides, int sortingOrder, float depth,
                         std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                         const Texture* texture = nullptr);

private:
    RenderQueue& queue_;
    float nearClip_ = 0.0f;
    float alpha_ = 1.0f;
    glm::mat4 worldToCamera_;
    bool orthographic_;
    float tanHalf_;
    float halfHeight_;
    float aspect_;
    float left_, top_, width_, height_;
    glm::vec3 right_, up_;
    std::vector<Vertex> scratch_;
    std::vector<std::uint32_t> scratchIndices_;
};

} // namespace engine
