/*
 * Moves the caster, strikes, and leaves a mark unit whose events drive the rest of the skill.
 * Action copies what the handlers need into fields, creates the mark and subscribes four handlers;
 * V_OnSkillComplete then changes the slot. DisplaceBack answers the use of the change skill,
 * CharStand and OnTurnEnd end the mark and call TurnSlotBack, and ObjDestory drops the
 * subscriptions.
 */
#include "rules/skills/Skill_2231.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/PatternSkillSupport.h"
#include "rules/skills/UnitSkills.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_2231::Action()
{
    CharObject& caster = *actor();
    monsterID_ = skillData_->SkillParam1;
    maxlife_ = skillData_->SkillParam2;
    slotIndex_ = indexInChar;
    returnSkillID_ = skillData_->ChangeSkill.empty() ? 0 : skillData_->ChangeSkill.front();
    if (skillData_->Action != 0) {
        caster.SetAnim(skillData_->Action, false, 1.0f, true);
    }
    WaitForBattleTime windUp(0.5f);
    co_yield std::move(windUp);

    // Read before SetPos, because the mark is laid on this cell once the strikes are over.
    const MapVector left = caster.chessPosition;
    PatternSkillSupport::TweenModelTo(caster, targetPos_, 0.5f);
    caster.SetPos(targetPos_);
    // The loop suspends between hits, so it walks its own copy rather than a member that could
    // change meanwhile.
    const std::vector<CharObject*> struck = hurtList_;
    for (auto it = struck.rbegin(); it != struck.rend(); ++it) {
        PatternSkillSupport::HitAndRecord(caster, **it, hurtDmg_, recordID);
        WaitForBattleTime pause(0.02f);
        co_yield std::move(pause);
    }

    mark_ = caster.chessFactory()->CreatePlayerObject(monsterID_, left, caster.GetBattlePlayer(), &caster);
    if (mark_) {
        auto self = std::static_pointer_cast<Skill_2231>(shared_from_this());
        auto displace = [self](int skillID) { self->DisplaceBack(skillID); };
        auto stand = [self](CharObject* other) { self->CharStand(other); };
        auto turnEnd = [self] { self->OnTurnEnd(); };
        auto destroyed = [self](CharObject* killer) { self->ObjDestory(killer); };
        PatternSkillSupport::SubscribeKept(caster.onUseSkill, self, DisplaceHandler, displace);
        PatternSkillSupport::SubscribeKept(mark_->onCollideChar, self, StandHandler, stand);
        PatternSkillSupport::SubscribeKept(mark_->onTurnEnd, self, TurnEndHandler, turnEnd);
        PatternSkillSupport::SubscribeKept(mark_->onDieAfter, self, DestroyHandler, destroyed);
    }
    WaitForBattleTime settle(0.01f);
    co_yield std::move(settle);
}

void Skill_2231::V_OnSkillComplete()
{
    // Index 0 picks the first change skill, and TurnSlotBack passes -1 to undo it. A negative slot
    // index means there is no slot to change.
    if (UnitSkills* skills = UnitSkills::Of(*actor()); skills && indexInChar >= 0) {
        skills->ChangeOwnSkill(indexInChar, 0, true, false);
    }
}

void Skill_2231::DisplaceBack(int skillID)
{
    // The event carries the id of the skill used, and only returnSkillID_ brings the caster back;
    // 0 means the row has no change skill.
    if (!mark_ || returnSkillID_ == 0 || skillID != returnSkillID_) {
        return;
    }
    CharObject& caster = *actor();
    targetPos_ = mark_->chessPosition;
    PatternSkillSupport::TweenModelTo(caster, targetPos_, 0.5f);
    // The mark is not ended here; that is left to CharStand and OnTurnEnd.
    caster.SetPos(targetPos_);
}

void Skill_2231::CharStand(CharObject* /*other*/)
{
    mark_->Dead(nullptr, 0);
    // Works after the mark's death because it needs only slotIndex_ and the unit's skills. This
    // path passes true for renew, while a mark that runs out of turns passes false.
    TurnSlotBack(true);
}

void Skill_2231::OnTurnEnd()
{
    if (!mark_) {
        return;
    }
    // With SkillParam2 at 2 the mark ends at its second turn end; 0 or less sets no limit.
    life_ += 1;
    if (maxlife_ > 0 && life_ >= maxlife_) {
        mark_->Dead(nullptr, 0);
        TurnSlotBack(false);
    }
}

void Skill_2231::ObjDestory(CharObject* /*killer*/)
{
    PatternSkillSupport::Unsubscribe(actor()->onUseSkill, this, DisplaceHandler);
    PatternSkillSupport::Unsubscribe(mark_->onCollideChar, this, StandHandler);
    PatternSkillSupport::Unsubscribe(mark_->onTurnEnd, this, TurnEndHandler);
    PatternSkillSupport::Unsubscribe(mark_->onDieAfter, this, DestroyHandler);
}

void Skill_2231::TurnSlotBack(bool renew)
{
    if (UnitSkills* skills = UnitSkills::Of(*actor()); skills && slotIndex_ >= 0) {
        skills->ChangeOwnSkill(slotIndex_, -1, renew, false);
    }
}

} // namespace game
