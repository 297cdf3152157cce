#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

class RenderDevice;
class Texture;

// A post-process on a camera: a component on the camera's object that gets
// the camera's finished image and draws it, changed, into the destination
// (the next effect's source, the camera's render texture, or the screen).
// The camera then draws into a render texture of its own first. Effects run
// in component order; a disabled one is skipped.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination) = 0;
    // False while the effect would pass the image on unchanged: the camera
    // then draws straight into its target, as without the effect.
    virtual bool ChangesImage() const { return true; }
};

} // namespace engine
