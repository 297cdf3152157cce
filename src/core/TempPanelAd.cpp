/*
 * Deactivates its own game object through the Awake hook.
 */
#include "core/TempPanelAd.h"

#include "engine/core/GameObject.h"

namespace game {

void TempPanelAd::Awake() { GetGameObject().SetActive(false); }

} // namespace game
