#include "rules/skills/Skill_0911.h"

#include <algorithm>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/SkillSteps.h"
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
