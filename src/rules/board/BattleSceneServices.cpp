/*
 * Holds the registered scene and lets callers query it without checking for null themselves.
 */
#include "rules/board/BattleSceneServices.h"

namespace game {

BattleSceneServices* BattleSceneServices::instance_ = nullptr;

BattleSceneServices* BattleSceneServices::Instance()
{
    return instance_;
}

// Stores the bare pointer without taking ownership, so the scene must be unregistered before it is
// destroyed.
void BattleSceneServices::SetInstance(BattleSceneServices* scene)
{
    instance_ = scene;
}

QxRandom::Random* BattleSceneServices::BattleRandom()
{
    return instance_ ? &instance_->RandNum() : nullptr;
}

bool BattleSceneServices::ReplayMode()
{
    return instance_ && instance_->IsReplayMode();
}

bool BattleSceneServices::GamePlaying()
{
    return instance_ && instance_->isGamePlaying();
}

} // namespace game
