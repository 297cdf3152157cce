#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Puts an object and all its children, inactive ones included, on a render layer.
void ApplyLayer(engine::GameObject& object, int layer);

// Puts an object and all its children on the overlay layer (7), drawn above
// the board and the UI. The skill effect player takes this over once it is
// installed, so that the camera drawing the layer is made when first needed.
void ApplyOverlayLayer(engine::GameObject& object);
using OverlayLayerHandler = void (*)(engine::GameObject& object);
// None restores the plain layer change.
void SetOverlayLayerHandler(OverlayLayerHandler handler);

} // namespace game
