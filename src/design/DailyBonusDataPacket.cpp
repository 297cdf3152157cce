#include "design/DailyBonusDataPacket.h"

namespace game {

void DailyBonusData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "title"}, title);
    v.Visit({.name = "icontpye"}, icontpye);
    v.Visit({.name = "iconid"}, iconid);
    v.Visit({.name = "day"}, day);
    v.Visit({.name = "rewardtype", .arraySize = 5}, rewardtype);
    v.Visit({.name = "rewardid", .arraySize = 5}, rewardid);
    v.Visit({.name = "rewardnum", .arraySize = 5}, rewardnum);
}

} // namespace game
