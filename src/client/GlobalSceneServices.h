#pragma once

namespace game {

// Ties the global scene and the application switches to the layers above
// them: the login state, ping and server clock that the server messages'
// handlers reach (SceneGlobalLogin) are the global scene's and VyrGlobal's;
// the login sequence reads the player, its match and the battle queue; the
// switches reach the match and the player's singletons; the return to login
// and the initial login state are GameGlobal's.
namespace GlobalSceneServices {
void Install();
void Uninstall();
// The global scene has put the signed-in player on the map, and the login's
// messages are in (the player's state, 366, comes last): what a development
// run that acts as the lobby would waits for.
bool PlayerSignedIn();
} // namespace GlobalSceneServices

} // namespace game
