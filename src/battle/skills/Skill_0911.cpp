#include "battle/skills/Skill_0911.h"

#include <algorithm>

#include "battle/board/BattleGlobal.h"
#include "battle/board/BattleSceneServices.h"
#include "battle/board/CharObject.h"
#include "battle/board/ChessFactory.h"
#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillFx.h"
#include "battle/skills/SkillPrepareData.h"
#include "battle/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

// The lingering hit effect ends once the battle is under way and the turn
// has passed, or the caster can no longer strike. The caster is looked up
// among the board's units each time, as it may be gone by then.
SkillFx::StopTest HitEffectOver(CharObject* caster)
{
    ChessFactory* factory = caster->chessFactory();
    return [factory, caster] {
        if (!BattleSceneServices::GamePlaying()) {
            return false;
        }
        if (!BattleGlobal::Instance().IsMyTurn()) {
            return true;
        }
        if (!factory) {
            return true;
        }
        const std::vector<CharObject*>& units = factory->CharList();
        const bool present = std::find(units.begin(), units.end(), caster) != units.end();
        return !present || !caster->CanActionAttack(false);
    };
}

} // namespace

Task Skill_0911::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    if (skillData_->Action != 0) {
        SkillSteps::Animate(*this);
        WaitForBattleTime animation(skillData_->HitTime);
        co_yield std::move(animation);
    }
    WaitForBattleTime beforeHit(0.1f);
    co_yield std::move(beforeHit);
    const int hitEffect = SkillFx::Play(effect, SkillFx::Hit, prepared);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
    WaitForBattleTime afterHit(0.1f);
    co_yield std::move(afterHit);
    if (prepared) {
        SkillFx::StopOnCondition(hitEffect, HitEffectOver(actor()));
    }
}

} // namespace game
