/*
 * Mirrors the unit by side and strikes units that pass it. The local team's unit stands at yaw 0
 * with its facing negated, the other side's at 180 degrees. SetEvent connects CharPass to the
 * moves of others, and RemoveEvent must disconnect it.
 */
#include "rules/board/Mon_2101.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/Map.h"
#include "rules/board/PasserStrike.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

bool Mon_2101::OnLocalTeam() const
{
    return ownTeamID() == BattleGlobal::Instance().MyPlayerTeamID();
}

void Mon_2101::SetRotate(MapVector dir)
{
    CharObject::SetRotate(OnLocalTeam() ? -dir : dir);
}

void Mon_2101::SetEvent()
{
    CharObject::SetEvent();
    onOtherMove.Subscribe(CharPosDelegate::Handler::Bind(this, &Mon_2101::CharPass));
}

void Mon_2101::RemoveEvent()
{
    // Must bind the same object and method as SetEvent to match that subscription.
    onOtherMove.Unsubscribe(CharPosDelegate::Handler::Bind(this, &Mon_2101::CharPass));
    CharObject::RemoveEvent();
}

void Mon_2101::SetModel()
{
    CharObject::SetModel();
    if (engine::Transform* transform = root()) {
        transform->SetLocalEulerAngles(OnLocalTeam() ? glm::vec3(0.0f) : glm::vec3(0.0f, 180.0f, 0.0f));
    }
    PasserStrike::DrawWithScenery(*this);
}

void Mon_2101::SetVisualPos(MapVector pos, float /*moveTime*/)
{
    const glm::vec3 world = Map::MapToWorldPoint(pos, volume);
    if (engine::Transform* transform = root()) {
        transform->SetLocalPosition({world.x, 0.0f, world.z});
    }
    if (engine::GameObject* model = Model3D()) {
        // The offset grows with the cell's z: -8 gives 0, 0 gives 0.38 and 8 gives 0.76, negated
        // for the local team.
        const float depth = SceneryOffset * (world.z + 8.0f) / 8.0f;
        model->GetTransform().SetLocalPosition({0.0f, 0.0f, OnLocalTeam() ? -depth : depth});
    }
}

void Mon_2101::CharPass(CharObject* obj, MapVector /*from*/)
{
    if (!obj) {
        return;
    }
    const BattleSceneServices* scene = BattleSceneServices::Instance();
    if (scene && scene->isTutorialTowerControl()) {
        return;
    }
    // Only a passer that was really struck becomes the skill target and brings up the range.
    if (!PasserStrike::StrikePasser(*this, *obj)) {
        return;
    }
    SetOwnSkillParam(0, obj);
    if (isTower() && !IsInvisible(BattleGlobal::Instance().MyPlayerTeamID(), true)) {
        if (BattleSceneServices* shown = BattleSceneServices::Instance()) {
            shown->ShowAttackRangeOf(this);
        }
    }
}

} // namespace game
