/*
 * Starts one stage request through a DevTaskAutoStart member and stops stepping it once the
 * request's coroutine has finished.
 */
#include "client/EnterStageAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/FightTypes.h"
#include "core/Log.h"
#include "player/profile/StageManager.h"
#include "ui/lobby/scene/LobbyScreens.h"

namespace game {

EnterStageAutoStart::EnterStageAutoStart(int stageId, std::function<bool()> ready)
    : run_(
          [stageId]() -> RoutinePtr {
              // Read when the request is made, not at construction, so a hero chosen in the lobby
              // in between is the one used. The second hero place is filled with 0.
              const int hero = PanelLobby::ChooseHeroID;
              Log::Info("--enter-stage: stage {0} with hero {1}", stageId, hero);
              return StageManager::Instance().coRequestEnterStage(stageId, {hero, 0}, {0, 0},
                                                                   FightTypes::FIGHT_HERO_ADVENTURE, false);
          },
          std::move(ready))
{
}

void EnterStageAutoStart::Step()
{
    // The match's ready state loads the battle from the lobby.
    if (!run_.Finished())
        run_.Step();
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
