#include "client/TutorialAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/TutorialState.h"
#include "core/Log.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"

#include <algorithm>

namespace game {

void TutorialAutoStart::Step()
{
    if (started_ || !IsLessonStage(stageId_))
        return;
    const SceneController* scenes = SceneController::Instance();
    const SceneBase* scene = scenes ? scenes->CurScene() : nullptr;
    if (!scene || scene->SceneName() != SceneNameDefine::MAIN_SCENE_PRELOGIN)
        return;
    // The pre-login scene loads the design data and then the stages.
    const SingleStage* stage = StageManager::Instance().GetItem(stageId_);
    if (!stage || std::none_of(stage->ShowBoss.begin(), stage->ShowBoss.end(), [](int id) { return id != 0; }))
        return;
    Log::Info("--tutorial: lesson {0}", stageId_);
    started_ = true;
    // As the lesson's change of stage: no step open, the stage to go on
    // with, and the lesson's match, whose ready state starts its battle.
    TutorialState::Instance().ResetSteps();
    StageManager::Instance().GoNextStage = stageId_;
    StageManager::Instance().RequestTutorialStage(stageId_);
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
