#include "rules/ai/ShowSkillRangeAction.h"

#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "design/SkillDataPacket.h"

namespace game {

ShowSkillRangeAction::ShowSkillRangeAction(CharObject* sender, SkillSlot* slot) : curSender_(sender), curState_(slot)
{
    SetActor(sender);
    recordID = -1;
}

Task ShowSkillRangeAction::Action()
{
    const std::size_t n = curSkillAction_.size();
    const bool multiSkill = n > 1;
    for (std::size_t i = 0; i < n; ++i) {
        // The lists hold the chained skills first: the i-th skill used is at n - 1 - i.
        const std::size_t k = n - 1 - i;
        const bool secondStep = i > 0;
        const SkillAction* action = curSkillAction_[k].get();
        if (action == nullptr) continue;
        MapVector centre = curSender_->activeChessPos();
        if (secondStep && action->SkillData() != nullptr &&
            action->SkillData()->IsSkillType(SkillGameData::FLAG_AFTERMOVE) && k + 1 < curPosList_.size() &&
            !curPosList_[k + 1].empty()) {
            // It is used where the skill before it took its user.
            centre = curPosList_[k + 1].back();
        }
        action->ShowSkillUseRange(centre, secondStep);
        co_yield WaitForBattleTime(waitTime_);
        // The main skill of a chained use shows only its use range.
        if (!multiSkill || secondStep) {
            static const std::vector<MapVector> none;
            action->ShowSkillFireRange(centre, k < curPosList_.size() ? curPosList_[k] : none);
            co_yield WaitForBattleTime(waitTime_);
        }
    }
}

void ShowSkillRangeAction::V_Complete()
{
    curSender_->DoClearSkillUseRangeFunc();
    BattleScreenServices* screens = BattleScreenServices::Instance();
    if (screens != nullptr && curState_ != nullptr) {
        screens->AddText(curSender_->chessPosition, curSender_->volume, curState_->SkillName(), BattleScreenServices::Yellow,
                         UITextType::Skill);
    }
}

} // namespace game
