/*
 * Forwards effect requests to the one installed player; without a player, or for an id of zero or
 * less, callers get null.
 */
#include "battle/board/EffectObject.h"

namespace game {

EffectObject::Player* EffectObject::player_ = nullptr;

void EffectObject::SetPlayer(Player* player)
{
    player_ = player;
}

std::shared_ptr<EffectObject> EffectObject::PlayEffect(int effectID, glm::vec3 pos, engine::Transform* parent)
{
    return player_ && effectID > 0 ? player_->PlayEffect(effectID, pos, parent) : nullptr;
}

} // namespace game
