#pragma once

#include <memory>

namespace engine {

class Material;
class RenderDevice;
class Texture;

// Whole-image drawing for image effects.
class Graphics {
public:
    // Draws `source` over the whole of `destination` (a render texture, or the
    // screen when none) through `material`'s full-screen shader:
    //   "Hidden/Copy"       as it is, tinted by _Color;
    //   "Hidden/CameraZoom" magnified by 1 + zoomFactor / 4 around the point
    //                        (0.5 + offsetX, 0.5 + offsetY) of the image;
    //   "Hidden/Blur"       blurred, _BlurSize texels (see Blur).
    // Without a material it copies. False when the device cannot draw into the destination.
    static bool Blit(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination,
                     const Material* material = nullptr);
    // A blur by repeated halving and linear upscaling: a size of s gives
    // ceil(s) halvings (at most 5), so larger sizes smudge more. 0 copies.
    static bool Blur(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination, float size);
};

} // namespace engine
