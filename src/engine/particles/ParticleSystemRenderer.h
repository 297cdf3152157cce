#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// Draws the particles of the particle system on the same object as
// camera-facing quads of the particle's current size and colour, turned by
// its rotation, with the renderer's material (additive by default).
class ParticleSystemRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(RenderContext& context) override;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
