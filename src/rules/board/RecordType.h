#pragma once

namespace game {

// The battle statistics a unit, a battle player and a team count.
enum class RecordType {
    KillHero = 0,
    KillMinion = 1,
    KillTower = 2,
    HurtPoint = 3,
    AttackPoint = 4,
    HealPoint = 5,
    TotalMoney = 6,
    TotalUseMana = 7,
    TotalMove = 8,
    LoseTower = 9,
    PayReborn = 10,
    SSkill1 = 11,
    SSkill2 = 12,
    Skill1 = 13,
    Skill2 = 14,
    Skill3 = 15,
    PhysicalDamage = 16,
    PhysicalResist = 17,
    PhysicalPenetration = 18,
    MagicDamage = 19,
    MagicResist = 20,
    MagicPenetration = 21,
    Mana = 22,
    MoveSpeed = 23,
    HP = 24,
    LifeRecover = 25,
    LifeSteal = 26,
    AttackRefiect = 27,
    TrueDamage = 28,
    KillCount = 29,
    HealPotion = 30,
    Max = 31,
};

} // namespace game
