#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Puts an object and all its children, inactive ones included, on a render layer.
void ApplyLayer(engine::GameObject& object, int layer);

} // namespace game
