#include "rules/skills/Skill_1031.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/PatternSkillSupport.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "design/GameDefTypes.h"
#include "design/SkillDataPacket.h"

namespace game {

void Skill_1031::V_CalcAttackPos()
{
    targetPos_ = FindTargetPos();
    affectPos_ = FindAffectPos(targetPos_);
    const MapVector d = MapVector::LineDirection(actor()->chessPosition, targetPos_);
    // The lane value comes from board coordinates, not from the caster, so
    // every client orders the same lanes whatever the caster's cell.
    for (MapNode& node : affectPos_) {
        node.distance = node.position.x * d.y - node.position.y * d.x;
    }
    Map::Sort(affectPos_, false);
    affectObj_ = FindAffectTarget(affectPos_);
    hurtPos_ = PatternSkillSupport::UsablePoints(affectPos_);
    if ((skillData_->AffectTarget & TARGET_TYPE::SPACE) != 0) {
        hurtList_.clear();
    } else {
        hurtList_ = affectObj_;
    }
}


Task Skill_1031::Action()
{
    const int effect = skillData_->SkillEffect;
    {
        const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
        SkillFx::Play(effect, SkillFx::Start, prepared);
    }
    Task anim = WaitForSkillAnimComplete();
    co_yield std::move(anim);

    const std::vector<MapNode> cells = std::move(affectPos_);
    std::vector<CharObject*> units = std::move(affectObj_);
    affectPos_.clear();
    affectObj_.clear();
    std::size_t i = 0;
    while (i < cells.size()) {
        affectPos_.clear();
        affectObj_.clear();
        const int lane = cells[i].distance;
        for (; i < cells.size() && cells[i].distance == lane; ++i) {
            affectPos_.push_back(cells[i]);
            // A unit covering several lanes goes with the first that reaches it.
            for (auto it = units.begin(); it != units.end();) {
                if ((*it)->IsOnPosition(cells[i].position)) {
                    affectObj_.push_back(*it);
                    it = units.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Each lane shows its own hit, on its own cells and units.
        const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
        SkillFx::Play(effect, SkillFx::Hit, prepared);
        Task logic = ProcessDamageLogicToEnd();
        co_yield std::move(logic);
        WaitForBattleTime pause(0.05f);
        co_yield std::move(pause);
    }
}

} // namespace game
