#pragma once

#include <memory>
#include <vector>

#include "rules/board/MapVector.h"
#include "rules/board/WyObjectAction.h"

namespace game {

class CharObject;
class SkillAction;
class SkillSlot;

// In a replay, shows a skill's use and fire ranges, and those of its chained
// skills, for a while of battle time each before the skill plays, then the
// skill's name over its user. Queued as the user's exclusive action, so the
// skill's own actions wait for it.
class ShowSkillRangeAction : public WyObjectAction {
public:
    ShowSkillRangeAction(CharObject* sender, SkillSlot* slot);

    // The chained skills first, the main skill last, each with its cells.
    void AddPosList(std::vector<MapVector> cells) { curPosList_.push_back(std::move(cells)); }
    void AddSkillAction(std::shared_ptr<SkillAction> action) { curSkillAction_.push_back(std::move(action)); }

    float WaitTime() const { return waitTime_; }

protected:
    Task Action() override;
    void V_Complete() override;

private:
    float waitTime_ = 1.5f;
    CharObject* curSender_;
    SkillSlot* curState_;
    std::vector<std::shared_ptr<SkillAction>> curSkillAction_;
    std::vector<std::vector<MapVector>> curPosList_;
};

} // namespace game
