#pragma once

#include "effects/EffectLayers.h"

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// Registers the components that the board's templates name (the cell
// highlight "GridUnit", the unit frame "ChessIndicator" and the overhead
// bar "HPHandler"). The board calls
// it before it loads its first template; calling it again changes nothing.
void RegisterBoardComponents(engine::ComponentRegistry& registry);

} // namespace game
