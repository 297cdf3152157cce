#include "scenes/ScenePrelogin.h"

namespace game {

void ScenePrelogin::OnSceneStart() {
    CoroutineWorker() / RoutinePtr(coShowPanel());
}

Task ScenePrelogin::coShowPanel() {
    co_yield ShowPanel(PanelName);
    co_yield SceneReady();
}

} // namespace game
