#include "scenes/ScenePrelogin.h"

namespace game {

void ScenePrelogin::OnSceneStart() {
    CoroutineWorker() / RoutinePtr(coShowPanel());
}

Task ScenePrelogin::coShowPanel() {
    RoutinePtr shown = ShowPanel(PanelName);
    co_yield shown;
    co_yield SceneReady();
}

} // namespace game
