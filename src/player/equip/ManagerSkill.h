#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// A player skill (a summon skill a hero can take) and whether it is owned.
class SingleSkill {
public:
    SingleSkill() = default;
    SingleSkill(std::int32_t id, bool state) : SkillID(id), State(state) {}

    // The skill row's name, or "no data <id>".
    std::string SkillName() const;
    // Every non-empty term is a substring of the name.
    bool IsMatch(std::span<const std::string> terms) const;

    std::int32_t SkillID = 0;
    bool State = false;
};

// The account's player skills: skill ids 1 to 30 that have a row, and any
// other the server reports, with their owned state.
class ManagerSkill {
public:
    static constexpr std::int32_t MAX_PLAYER_SKILL_ID = 30;

    static ManagerSkill& Instance();
    ManagerSkill() { Init(); }

    // Adds the missing records of ids 1 to 30 with a row; every record is
    // not owned afterwards.
    void Init();
    // An existing record takes the state; a new id is appended.
    bool AddItem(const SingleSkill* item);
    SingleSkill* GetItem(std::int32_t id);
    const std::vector<SingleSkill>& GetList() const { return _playerSkills; }
    bool Clear()
    {
        Init();
        return true;
    }

private:
    std::vector<SingleSkill> _playerSkills;
};

} // namespace game
