/*
 * Keeps the list of player skills with their owned state and looks names up in the skill table on
 * demand. Init, run by the constructor and by Clear, sends its records through AddItem, which
 * updates a known id instead of adding it again.
 */
#include "player/equip/ManagerSkill.h"

#include "design/GameData.h"
#include "design/SkillDataPacket.h"

#include <algorithm>

namespace game {

std::string SingleSkill::SkillName() const
{
    if (const SkillGameData* row = GameData::Instance().GetSkillData(SkillID))
        return std::string(row->Name);
    return "no data " + std::to_string(SkillID);
}

bool SingleSkill::IsMatch(std::span<const std::string> terms) const
{
    const std::string name = SkillName();
    return std::all_of(terms.begin(), terms.end(),
                       [&](const std::string& term) { return term.empty() || name.find(term) != std::string::npos; });
}

ManagerSkill& ManagerSkill::Instance()
{
    static ManagerSkill instance;
    return instance;
}

void ManagerSkill::Init()
{
    // This covers ids above 30 too, which the loop below does not visit; their records stay,
    // marked not owned.
    for (SingleSkill& skill : _playerSkills)
        skill.State = false;
    const GameData& data = GameData::Instance();
    for (std::int32_t id = 1; id <= MAX_PLAYER_SKILL_ID; ++id) {
        if (!data.GetSkillData(id))
            continue;
        const SingleSkill fresh(id, false);
        AddItem(&fresh);
    }
}

bool ManagerSkill::AddItem(const SingleSkill* item)
{
    if (!item)
        return false;
    // Appending can reallocate the list, so a pointer from GetItem is good only until the next new
    // id.
    if (SingleSkill* known = GetItem(item->SkillID))
        known->State = item->State;
    else
        _playerSkills.push_back(*item);
    return true;
}

SingleSkill* ManagerSkill::GetItem(std::int32_t id)
{
    auto it = std::find_if(_playerSkills.begin(), _playerSkills.end(), [id](const SingleSkill& skill) { return skill.SkillID == id; });
    return it != _playerSkills.end() ? &*it : nullptr;
}

} // namespace game
