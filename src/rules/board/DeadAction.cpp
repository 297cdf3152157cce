/*
 * Plays a dead unit's animation, sound and optional effect, waits briefly in battle time, then
 * hands killer and kill type to ProcessOnDead. An actor that is missing or not dead ends the
 * action at once.
 */
#include "rules/board/DeadAction.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "effects/EffectObject.h"

namespace game {

namespace {

// The model's "die" animation state.
constexpr int DieAnim = 12;

} // namespace

Task DeadAction::Action()
{
    CharObject* unit = actor();
    if (!unit || !unit->isDead()) {
        co_return;
    }
    unit->SetAnim(DieAnim, true, 1.0f, false);
    unit->PlaySound(CharObject::CharSoundType::dieSound);
    if (const MonsterGameData* row = GameData::Instance().GetMonsterData(unit->dataID()); row && row->diesprite > 0) {
        glm::vec3 at = Map::MapToWorldPoint(unit->chessPosition, unit->volume);
        at.y = 0.0f;
        EffectObject::PlayEffect(row->diesprite, at);
    }
    // ProcessOnDead runs only after this wait of 0.2, so the death display starts first.
    co_yield WaitForBattleTime(0.2f);
    unit->ProcessOnDead(killer_, killType_);
}

} // namespace game
