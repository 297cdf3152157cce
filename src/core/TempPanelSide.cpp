/*
 * Uses Awake to switch off the object it sits on.
 */
#include "core/TempPanelSide.h"

#include "engine/core/GameObject.h"

namespace game {

void TempPanelSide::Awake() { GetGameObject().SetActive(false); }

} // namespace game
