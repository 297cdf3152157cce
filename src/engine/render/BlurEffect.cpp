/*
 * Hands a camera's image to Graphics::Blur with the blurSize of that moment, and answers
 * IsSupported from the current render system's device.
 */
#include "engine/render/BlurEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool BlurEffect::IsSupported() {
    RenderSystem* system = RenderSystem::Current();
    return !system || system->Device().RenderTargetsSupported();
}

void BlurEffect::OnRenderImage(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination) {
    Graphics::Blur(device, source, destination, blurSize);
}

} // namespace engine
