#include "client/EnterStageAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/flow/FightTypes.h"
#include "core/Log.h"
#include "player/dev/SamplePlayer.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneNameDefine.h"

namespace game {

EnterStageAutoStart::EnterStageAutoStart(int stageId, std::function<bool()> ready)
    : run_(
          [stageId]() -> RoutinePtr {
              const int hero = SamplePlayer::ChosenHero();
              Log::Info("--enter-stage: stage {0} with hero {1}", stageId, hero);
              return StageManager::Instance().coRequestEnterStage(stageId, {hero, 0}, {0, 0},
                                                                   FightTypes::FIGHT_HERO_ADVENTURE, false);
          },
          std::move(ready))
{
}

void EnterStageAutoStart::Step()
{
    if (run_.Finished())
        return;
    run_.Step();
    // The ready state loads the battle from the lobby; before sign-in there
    // is no lobby, so the battle is loaded here, as the lobby would.
    ManagerMatch& match = *ManagerMatch::Instance();
    MatchScenes& scenes = MatchScenes::Current();
    if (run_.Finished() && match.MapState() == ManagerMatch::MAP_STATE_READY &&
        scenes.CurSceneName() != SceneNameDefine::MAIN_SCENE_BATTLE)
        scenes.SwitchBattle();
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
