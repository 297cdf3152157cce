/*
 * Looks the hero up on the board by object id, copies the skill and equipment ids from its design
 * row and sends them to the scene within Show itself, with no player input.
 */
#include "battle/flow/HeroPrepareDefaultLoadout.h"

#include "battle/board/CharObject.h"
#include "battle/flow/PanelHeroEqParm.h"
#include "battle/flow/SceneBattle.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

#include <vector>

namespace game {

HeroPrepareDefaultLoadout::HeroPrepareDefaultLoadout(SceneBattle& scene) : scene_(scene)
{
    if (!Instance())
        SetInstance(this);
}

HeroPrepareDefaultLoadout::~HeroPrepareDefaultLoadout()
{
    if (Instance() == this)
        SetInstance(nullptr);
}

void HeroPrepareDefaultLoadout::Show(const PanelHeroEqParm& parm)
{
    active_ = true;
    // The cast also yields null for a board piece that is not a unit.
    auto* hero = dynamic_cast<CharObject*>(scene_.chessFactory().GetObjectByID(parm.objID));
    if (!hero) {
        Log::Warn("hero preparation: no unit {0} on the board", parm.objID);
        return;
    }
    std::vector<int> skills;
    std::vector<int> weapons;
    // Without a design row both lists stay empty and are still sent.
    if (const MonsterGameData* row = GameData::Instance().GetMonsterData(hero->dataID())) {
        skills.assign(row->SSkill.begin(), row->SSkill.end());
        weapons.assign(row->default_equip.begin(), row->default_equip.end());
    }
    scene_.SendHeroInfo(parm.objID, skills, weapons, {});
}

} // namespace game
