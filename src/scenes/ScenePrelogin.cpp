#include "scenes/ScenePrelogin.h"

#include "scenes/AudioManager.h"

namespace game {

void ScenePrelogin::OnSceneAwake() {
    // The music and effects of every later screen play through it.
    AudioManager::Touch();
}

void ScenePrelogin::OnSceneStart() {
    CoroutineWorker() / RoutinePtr(coShowPanel());
}

Task ScenePrelogin::coShowPanel() {
    RoutinePtr shown = ShowPanel(PanelName);
    co_yield shown;
    co_yield SceneReady();
}

} // namespace game
