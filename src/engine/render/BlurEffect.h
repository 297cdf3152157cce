#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// The engine's blur on a camera: the camera's image is drawn blurred by
// `blurSize` (0 leaves it sharp). Devices that cannot draw into render
// textures cannot blur: IsSupported says so, and the effect then leaves the
// image as it is.
class BlurEffect final : public ImageEffect {
public:
    float blurSize = 1.0f;

    // Whether the device in use can run the blur (true before any device exists,
    // so that set-up code does not switch blurs off for good on a headless start).
    static bool IsSupported();

    void OnRenderImage(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination) override;
};

} // namespace engine
