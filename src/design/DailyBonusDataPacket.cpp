/*
 * Lists a bonus day's columns for a visitor. The group is marked as required because the table
 * sorts its rows into groups by it.
 */
#include "design/DailyBonusDataPacket.h"

namespace game {

void DailyBonusData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "title"}, title);
    v.Visit({.name = "icontpye"}, icontpye);
    v.Visit({.name = "iconid"}, iconid);
    v.Visit({.name = "day"}, day);
    v.Visit({.name = "rewardtype"}, rewardtype);
    v.Visit({.name = "rewardid"}, rewardid);
    v.Visit({.name = "rewardnum"}, rewardnum);
}

} // namespace game
