#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the effect components of camera and panel templates that reach
// the screens: CameraBlur, BlurTexture and PaperCornerFx (the others are
// registered by RegisterEffectComponents). docs/effect-components.md lists
// their properties.
void RegisterScreenEffectComponents(engine::ComponentRegistry& registry);

} // namespace game
