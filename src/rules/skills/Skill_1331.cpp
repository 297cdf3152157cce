/*
 * Keeps the list of laid bombs in the slot's parameter, so it outlasts a single use. Action
 * creates the list when it is missing, prunes it and adds the new bomb. V_CalcSkillUseRange reads
 * its size to refuse aiming, and each bomb's death handler prunes it again.
 */
#include "rules/skills/Skill_1331.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/PatternSkillSupport.h"
#include "rules/skills/SkillSlot.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

void ForgetDead(Skill_1331::BombList& bombs)
{
    bombs.erase(std::remove_if(bombs.begin(), bombs.end(), [](const CharObject* bomb) { return bomb->isDead(); }),
                bombs.end());
}

} // namespace

Skill_1331::BombList* Skill_1331::Bombs(SkillSlot& slot)
{
    // The pointer form of any_cast gives null on another type instead of throwing, so a foreign
    // parameter counts as no list.
    return std::any_cast<BombList>(&slot.skillParam);
}

std::vector<MapNode> Skill_1331::V_CalcSkillUseRange(MapVector chessPos, bool /*isSimulate*/) const
{
    const BombList* bombs = slot ? Bombs(*slot) : nullptr;
    // Dead entries count here too, so the limit leans on the pruning in OnBombDie. With
    // SkillParam2 at 3, three listed bombs give an empty range.
    if (bombs && static_cast<int>(bombs->size()) >= skillData_->SkillParam2) {
        return {};
    }
    return SkillAction::V_CalcSkillUseRange(chessPos, false);
}

Task Skill_1331::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    CharObject& caster = *actor();
    if (slot) {
        if (!Bombs(*slot)) {
            slot->skillParam = BombList{};
        }
        BombList& bombs = *Bombs(*slot);
        ForgetDead(bombs);
        // At the limit no bomb is laid, yet the damage logic below still runs.
        if (static_cast<int>(bombs.size()) < skillData_->SkillParam2) {
            CharObject* bomb = caster.chessFactory()->CreatePlayerObject(skillData_->SkillParam1, targetPos_,
                                                                         caster.GetBattlePlayer(), &caster);
            if (bomb) {
                bombs.push_back(bomb);
                auto self = std::static_pointer_cast<Skill_1331>(shared_from_this());
                auto onDie = [self](CharObject* killer) { self->OnBombDie(killer); };
                PatternSkillSupport::SubscribeKept(bomb->onDieAfter, self, 0, onDie);
            }
        }
    }
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
}

void Skill_1331::OnBombDie(CharObject* /*killer*/)
{
    if (slot) {
        if (BombList* bombs = Bombs(*slot)) {
            ForgetDead(*bombs);
        }
    }
}

} // namespace game
