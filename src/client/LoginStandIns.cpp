/*
 * Moves the login state on from Scene only, checking on each scene update and leaving any other
 * state alone.
 */
#include "client/LoginStandIns.h"

#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneGlobal.h"

namespace game {

void SceneLobbyStandIn::OnSceneUpdate() {
    if (SceneGlobal::LoginState != eLoginState::Scene) return;
    if (PlayerGlobal::Instance()->isNewPlayer()) return;
    SceneGlobal::SetLoginState(eLoginState::Scene_Ok);
}

} // namespace game
