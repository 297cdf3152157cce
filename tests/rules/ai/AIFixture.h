#pragma once

#include <optional>
#include <vector>

#include "FakeRequests.h"
#include "rules/ai/ComAIFactory.h"
#include "rules/board/DesignRows.h"
#include "rules/skills/SkillFixture.h"
#include "design/MonsterDataPacket.h"
#include "design/NodeaiDataPacket.h"
#include "support/DesignValues.h"

namespace game::testing {

// A board with skill rows, decision rows and unit rows loaded, the computer
// players installed and the battle's receive handlers faked.
class AIFixture : public SkillFixture {
public:
    static constexpr int Group = 7;
    static constexpr int AttackSkillID = 100;
    static constexpr int HeroRowID = 500;

    explicit AIFixture(int seed = 1234) : SkillFixture(seed)
    {
        ComAIFactory::Install();
        SkillGameData attack = Row(AttackSkillID);
        attack.Type = SkillGameData::FLAG_NORMALATTACK;
        attack.Mp = 5;
        attack.VAttackDamage = 30;
        // The struck cell itself.
        attack.FireRange = GRID_TYPE::SINGLE;
        LoadRows({attack});
    }
    ~AIFixture() { ChessFactory::SetAiCreator(nullptr); }

    static NodeaiGameData Node(int type, int imp, int flag = 0, int ifValue = 0, int ifParm = 0)
    {
        static int nextID = 1;
        NodeaiGameData row;
        row.id = nextID++;
        row.group = Group;
        row.turn_s = -1;
        row.turn_e = 999;
        row.flag = flag;
        row.type = type;
        row.if_value = ifValue;
        row.if_parm = ifParm;
        row.imp = imp;
        return row;
    }
    void LoadNodes(std::vector<NodeaiGameData> rows) { nodes_.emplace(std::move(rows)); }

    static MonsterGameData Monster(int id, int charType, int aimode, std::vector<int> simAI = {Group})
    {
        MonsterGameData row;
        row.id = id;
        row.name = testing_support::HeldText("unit" + std::to_string(id));
        row.chartype = charType;
        row.Hp = 100;
        row.Speed = 2;
        row.aimode = aimode;
        // The table holds five entries per row; unused ones are 0.
        simAI.resize(row.SimAI.size(), 0);
        row.SimAI = testing_support::Held(simAI);
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < row.SimAI.size(); ++i) titles.push_back("title" + std::to_string(i));
        row.SimAI_Title = testing_support::HeldDesignValues().StoreStrings(titles);
        return row;
    }
    void LoadMonsters(std::vector<MonsterGameData> rows) { monsters_.emplace(std::move(rows)); }

    // A unit ready to act: hit points, two steps, one attack, and the normal
    // attack in its first slot.
    CharObject& Fighter(MapVector pos, int team, int dataID = 0, std::uint32_t type = TARGET_TYPE::MINION)
    {
        CharObject& unit = Unit(pos, team, 1, dataID);
        unit.SetCharType(type);
        unit.Stats().remainMoveSpeed = 2;
        unit.Stats().attackTime = 1;
        unit.Stats().remainAttackTime = 1;
        Skills(unit).SetOwnSkill(0, AttackSkillID);
        return unit;
    }

    FakeRequests requests;

private:
    std::optional<DesignRows<NodeaiDataPacket>> nodes_;
    std::optional<DesignRows<MonsterDataPacket>> monsters_;
};

} // namespace game::testing
