#pragma once

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

class SceneLobby;

// The lobby's scene data: the lobby scene on the UI root that carries the
// scene's UI camera, the overlay root with its camera on the layer
// "UIOverlay", the side root with its camera on "UISide" and the side area,
// and every sub scene of the lobby below the scene.
SceneLobby* BuildLobbyScene(engine::GameObject& uiRoot);

// The template components of the lobby's stand-in screens.
void RegisterLobbyComponents(engine::ComponentRegistry& registry);

} // namespace game
