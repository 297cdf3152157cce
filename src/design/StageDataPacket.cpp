/*
 * Binds every field of a stage row to the table column it is read from. A plain entry gives just a
 * name, while the arrays that are spread over several numbered columns also give a column prefix
 * and the first number. The names are the table's own spelling, so renaming a member must leave
 * its string as it is.
 */
#include "design/StageDataPacket.h"

namespace game {

void StageGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "name"}, name);
    v.Visit({.name = "group"}, group);
    v.Visit({.name = "comment"}, comment);
    v.Visit({.name = "map"}, map);
    v.Visit({.name = "event_group"}, event_group);
    v.Visit({.name = "event_difficulty"}, event_difficulty);
    v.Visit({.name = "music"}, music);
    v.Visit({.name = "sortid"}, sortid);
    v.Visit({.name = "needhero"}, needhero);
    // Two columns fill this array: `showboss_1` goes to position 0 and `showboss_2` to position 1.
    v.Visit({.name = "showboss", .column = "showboss_", .startIndex = 1}, showboss);
    v.Visit({.name = "showboss_rank"}, showboss_rank);
    v.Visit({.name = "ifopen"}, ifopen);
    v.Visit({.name = "openvalue"}, openvalue);
    v.Visit({.name = "ap"}, ap);
    v.Visit({.name = "costType"}, costType);
    v.Visit({.name = "cost"}, cost);
    v.Visit({.name = "turn"}, turn);
    v.Visit({.name = "time"}, time);
    v.Visit({.name = "money_f"}, money_f);
    v.Visit({.name = "money"}, money);
    v.Visit({.name = "inc_money"}, inc_money);
    v.Visit({.name = "mana"}, mana);
    v.Visit({.name = "inc_mana"}, inc_mana);
    v.Visit({.name = "max_mana"}, max_mana);
    v.Visit({.name = "weapon"}, weapon);
    v.Visit({.name = "default_hero"}, default_hero);
    v.Visit({.name = "r_exp"}, r_exp);
    v.Visit({.name = "r_lose_exp"}, r_lose_exp);
    v.Visit({.name = "r_money"}, r_money);
    v.Visit({.name = "r_lose_money"}, r_lose_money);
    v.Visit({.name = "r_energy"}, r_energy);
    v.Visit({.name = "r_lose_energy"}, r_lose_energy);
    // `r_type`, `r_id` and `r_num` have the same length and numbering, so position 0 of each comes
    // from the column ending in 1.
    v.Visit({.name = "r_type", .column = "r_type_", .startIndex = 1}, r_type);
    v.Visit({.name = "r_id", .column = "r_id_", .startIndex = 1}, r_id);
    v.Visit({.name = "r_num", .column = "r_num_", .startIndex = 1}, r_num);
    v.Visit({.name = "fr_type"}, fr_type);
    v.Visit({.name = "fr_id"}, fr_id);
    v.Visit({.name = "fr_num"}, fr_num);
    v.Visit({.name = "spr_type"}, spr_type);
    v.Visit({.name = "spr_id"}, spr_id);
    v.Visit({.name = "spr_num"}, spr_num);
    v.Visit({.name = "flag"}, flag);
}

} // namespace game
