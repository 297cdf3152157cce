/*
 * Hands source, destination and the raw material pointer, null when unset, to Graphics::Blit.
 */
#include "engine/render/MaterialEffect.h"

#include "engine/render/Graphics.h"

namespace engine {

void MaterialEffect::OnRenderImage(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination) {
    Graphics::Blit(device, source, destination, material.get());
}

} // namespace engine
