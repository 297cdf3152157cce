#pragma once

#include "engine/render/ImageEffect.h"

#include <memory>

namespace engine {

class Material;

// An image effect that draws the camera's image through a material with a
// full-screen shader ("Hidden/CameraZoom", "Hidden/Copy", ...). Without a
// material the image passes unchanged.
class MaterialEffect final : public ImageEffect {
public:
    std::shared_ptr<Material> material;
    void OnRenderImage(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination) override;
};

} // namespace engine
