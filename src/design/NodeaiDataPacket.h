/*
 * Declares the numbers used by computer player decision nodes, the node row and its table. Each
 * row belongs to a group and carries flag bits, and an AddAI row stands for a whole other group.
 * The table builds its group index in OnInit, and GetAITable later walks that index to give the
 * flat node list. The index is private, so callers get at groups through that method.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The vocabulary of the decision nodes; the computer players interpret it.
enum class AIRule : std::int32_t { Relay = -1, Move = 0, AddAI = 99, BuyWeapon = 100, AttackSkill = 200, UseEmote = 300 };

// Max is one past the last usable value here and in the enums below that have it, so a new entry
// goes before Max and moves it up.
enum class AIAttackParm : std::int32_t {
    None = 0, Skill_1 = 1, Skill_2 = 2, Skill_3 = 3, Attack = 4, Summon_1 = 5, Summon_2 = 6, Max = 7
};

// The numbering belongs to this enum alone: MinionDis is 8 here but 1 in AIMove, and Random is 21
// here but 6 there. A raw number can't be read without knowing which enum it belongs to.
enum class AIAttack : std::int32_t {
    Useing = 0, CostMana = 1, MinionDmg = 2, TowerDmg = 3, HeroDmg = 4, MinionKill = 5, TowerKill = 6,
    HeroKill = 7, MinionDis = 8, HeroDis = 9, TowerDis = 10, TeamMinionDmg = 11, TeamTowerDmg = 12,
    TeamHeroDmg = 13, TeamMinionKill = 14, TeamTowerKill = 15, TeamHeroKill = 16, Damger = 17, Die = 18,
    SelectNum = 19, HitNum = 20, Random = 21, SelfMinionDmg = 22, SelfTowerDmg = 23, SelfHeroDmg = 24,
    SelfMinionKill = 25, SelfTowerKill = 26, SelfHeroKill = 27, EtcMinionDmg = 28, EtcTowerDmg = 29,
    EtcHeroDmg = 30, EtcMinionKill = 31, EtcTowerKill = 32, EtcHeroKill = 33, AfterMove = 34, Trap = 35,
    BeforeMove = 36, AtkHurt = 37, TowerHurt = 38, AttackUsed = 39, SelfMana = 40, MyMinionDmg = 41,
    MyTowerDmg = 42, MyHeroDmg = 43, AtkHurtDoMove = 44, DamgerNoMove = 45, DisNoMove = 46, SelfBuff = 47,
    NeutralDmg = 48, NeutralKill = 49, SPC = 50, Max = 51
};

enum class AIMove : std::int32_t {
    Useing = 0, MinionDis = 1, TowerDis = 2, HeroDis = 3, Damger = 4, Die = 5, Random = 6, Trap = 7, Space = 8,
    SPA = 9, TowerDmg = 10, DamgerNoMove = 11, DieNoMove = 12, SPC = 13, Max = 14
};

// AIEmote has many of the same names, shifted: EnemyHeroHP is 4 here and 3 there.
enum class AIBuy : std::int32_t {
    Useing = 0, Damger = 1, Die = 2, Random = 3, EnemyHeroHP = 4, EnemyHeroAD = 5, EnemyHeroAR = 6,
    EnemyHeroAP = 7, EnemyHeroMD = 8, EnemyHeroMR = 9, EnemyHeroMP = 10, Max = 11
};

enum class AIBuyParm : std::int32_t { Self = 0, MyHP = 1, MyAD = 2, MyAR = 3, MyAP = 4, MyMD = 5, MyMR = 6, MyMP = 7, Max = 8 };

enum class AIEmote : std::int32_t {
    Useing = 0, KillHero = 1, Die = 2, EnemyHeroHP = 3, EnemyHeroAD = 4, EnemyHeroAR = 5, EnemyHeroAP = 6,
    EnemyHeroMD = 7, EnemyHeroMR = 8, EnemyHeroMP = 9, Random = 10, KillHeroNoMove = 11, DieByNoMove = 12,
    SelfBuff = 13, Max = 14
};

// A decision node of a computer player's node group.
class NodeaiGameData : public DesignDataItem {
public:
    // The flags are single bits from 2 to 1024 and can be combined. A flag of 10 is 8 + 2, so
    // isABS is true and isLeaf is false.
    static constexpr std::int32_t FLAG_ROOT = 2;
    static constexpr std::int32_t FLAG_AFTER_MOVE = 4;
    static constexpr std::int32_t FLAG_ABS = 8;
    static constexpr std::int32_t FLAG_HIGHEST = 16;
    static constexpr std::int32_t FLAG_BEFORE_MOVE = 32;
    static constexpr std::int32_t FLAG_AFTER_ATTACK = 64;
    static constexpr std::int32_t FLAG_BEFORE_ATTACK = 128;
    static constexpr std::int32_t FLAG_OTHER_PHASE = 256;
    static constexpr std::int32_t FLAG_MY_PHASE = 512;
    static constexpr std::int32_t FLAG_ATK_MULTI_STEP = 1024;

    std::int32_t group = 0;
    std::int32_t turn_s = 0;
    std::int32_t turn_e = 0;
    std::int32_t flag = 0;
    std::int32_t type = 0;
    // For an AddAI row this is the number of the group to include, not a value to compare with.
    std::int32_t if_value = 0;
    std::int32_t if_parm = 0;
    std::int32_t parm = 0;
    std::int32_t imp = 0;

    // A leaf is defined by the absence of FLAG_ROOT, so a row with flag 0 counts as a leaf.
    bool isLeaf() const { return (flag & FLAG_ROOT) == 0; }
    bool isABS() const { return (flag & FLAG_ABS) != 0; }
    bool isHighest() const { return (flag & FLAG_HIGHEST) != 0; }

    void VisitFields(DesignFieldVisitor& visitor) override;
};

// AutoId is true for this table, and its nodes are looked up by group rather than by row id.
class NodeaiDataPacket : public DesignDataTable<NodeaiDataPacket, NodeaiGameData> {
public:
    static constexpr std::string_view ClassName = "NodeaiDataPacket";
    static constexpr std::string_view TagName = "nodeai";
    static constexpr bool AutoId = true;

    // The decision nodes of a group, rows of type AddAI replaced in place by
    // the group `if_value`; a new list on every call.
    std::vector<const NodeaiGameData*> GetAITable(int id) const;

protected:
    void OnInit() override;

private:
    DesignGroupIndex<NodeaiGameData> groups_;
};

} // namespace game
