/*
 * Ties each member of a monster row to its name in the design data. The name strings are
 * independent of the C++ identifiers, so renaming a member does not rename its data column.
 */
#include "design/MonsterDataPacket.h"

namespace game {

// The calls follow the order in which the header declares the members. A member added there needs
// a call here too, or the visitor never sees it.
void MonsterGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "name"}, name);
    v.Visit({.name = "logicid"}, logicid);
    v.Visit({.name = "headIcon"}, headIcon);
    v.Visit({.name = "modelid2d"}, modelid2d);
    v.Visit({.name = "modelid3d"}, modelid3d);
    v.Visit({.name = "borderid2d"}, borderid2d);
    v.Visit({.name = "borderid"}, borderid);
    v.Visit({.name = "chartype"}, chartype);
    v.Visit({.name = "volume"}, volume);
    v.Visit({.name = "weight"}, weight);
    v.Visit({.name = "deadbody"}, deadbody);
    // Fixed-size arrays pass a column text beside the name, while the open-ended residentBuff and
    // default_equip pass a name alone.
    v.Visit({.name = "charsound", .column = "charsound_"}, charsound);
    v.Visit({.name = "diesprite"}, diesprite);
    v.Visit({.name = "intofx"}, intofx);
    v.Visit({.name = "AttackSkill"}, AttackSkill);
    v.Visit({.name = "PSkill", .column = "PSkill_"}, PSkill);
    v.Visit({.name = "Skill", .column = "Skill_"}, Skill);
    v.Visit({.name = "SSkill", .column = "SSkill_"}, SSkill);
    v.Visit({.name = "flag"}, flag);
    v.Visit({.name = "Hp"}, Hp);
    v.Visit({.name = "RealHurt"}, RealHurt);
    v.Visit({.name = "VAttackDamage"}, VAttackDamage);
    v.Visit({.name = "VAttackResistance"}, VAttackResistance);
    v.Visit({.name = "VAttackPenetration"}, VAttackPenetration);
    v.Visit({.name = "VMagicDamage"}, VMagicDamage);
    v.Visit({.name = "VMagicResistance"}, VMagicResistance);
    v.Visit({.name = "VMagicPenetration"}, VMagicPenetration);
    v.Visit({.name = "LifeRecover"}, LifeRecover);
    v.Visit({.name = "LifeSteal"}, LifeSteal);
    v.Visit({.name = "AttackReflect"}, AttackReflect);
    v.Visit({.name = "Speed"}, Speed);
    v.Visit({.name = "SightRange"}, SightRange);
    v.Visit({.name = "income"}, income);
    v.Visit({.name = "residentBuff"}, residentBuff);
    v.Visit({.name = "aimode"}, aimode);
    v.Visit({.name = "SimAI", .column = "SimAI_"}, SimAI);
    // The column text here is not the name plus an underscore: SimAI_Title goes with SimAITitle_,
    // so it can't be derived from the name as it could for SimAI.
    v.Visit({.name = "SimAI_Title", .column = "SimAITitle_"}, SimAI_Title);
    v.Visit({.name = "deathmoney"}, deathmoney);
    v.Visit({.name = "killminionmoney"}, killminionmoney);
    v.Visit({.name = "killminionhprecover"}, killminionhprecover);
    v.Visit({.name = "default_equip"}, default_equip);
}

} // namespace game
