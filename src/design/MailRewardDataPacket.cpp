/*
 * Maps the mail title and the three numbers of its reward to columns.
 */
#include "design/MailRewardDataPacket.h"

namespace game {

void MailRewardDataGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "title"}, title);
    v.Visit({.name = "reward_type"}, reward_type);
    v.Visit({.name = "reward_id"}, reward_id);
    v.Visit({.name = "reward_count"}, reward_count);
}

} // namespace game
