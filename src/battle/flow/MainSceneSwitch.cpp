/*
 * Copies the scene name into an owned string for the scene controller, so the view need not
 * outlive the call.
 */
#include "battle/flow/MainSceneSwitch.h"

#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"

#include <string>

namespace game {

void MainSceneSwitch::To(std::string_view sceneName)
{
    if (SceneController* controller = SceneController::Instance())
        controller->SwitchScene(std::string(sceneName), {}, true);
}

} // namespace game
