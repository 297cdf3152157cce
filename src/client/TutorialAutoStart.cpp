#include "client/TutorialAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/flow/TutorialState.h"
#include "core/Log.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"

namespace game {

void TutorialAutoStart::Step()
{
    if (switched_ || !IsLessonStage(stageId_))
        return;
    if (!started_) {
        const SceneController* scenes = SceneController::Instance();
        const SceneBase* scene = scenes ? scenes->CurScene() : nullptr;
        if (!scene || scene->SceneName() != SceneNameDefine::MAIN_SCENE_PRELOGIN)
            return;
        Log::Info("--tutorial: lesson {0}", stageId_);
        TutorialState::Instance().ResetSteps();
        StageManager::Instance().GoNextStage = stageId_;
        started_ = true;
        if (!StageManager::Instance().RequestTutorialStage(stageId_)) {
            switched_ = true;
            return;
        }
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    MatchScenes& matchScenes = MatchScenes::Current();
    if (match.MapState() == ManagerMatch::MAP_STATE_READY &&
        matchScenes.CurSceneName() != SceneNameDefine::MAIN_SCENE_BATTLE) {
        matchScenes.SwitchBattle();
        switched_ = true;
    }
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
