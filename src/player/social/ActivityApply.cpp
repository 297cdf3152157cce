#include "player/social/ActivityApply.h"

#include "player/social/ManagerActivity.h"
#include "player/social/ManagerQuest.h"

#include <memory>

namespace game::PlayerApply {

void ActivityRemoved(std::int32_t id) { ManagerActivity::Instance().RemoveItem(id); }

void ActivityEvent(std::int32_t id, const ActivityFields& fields)
{
    ManagerActivity& activities = ManagerActivity::Instance();
    std::shared_ptr<SingleActivity> item = activities.GetItem(id);
    if (!item) {
        item = std::make_shared<SingleActivity>(id);
        item->Reload();
        activities.AddItem(item);
    }
    item->Post = fields.post;
    item->IfType = fields.ifType;
    item->Ifv1 = fields.ifValues[0];
    item->Ifv2 = fields.ifValues[1];
    item->Ifv3 = fields.ifValues[2];
    const auto& first = fields.actions[0];
    item->ThenType = first.type;
    item->ThenID = first.id;
    item->Thenv1 = first.values[0];
    item->Thenv2 = first.values[1];
    item->Thenv3 = first.values[2];
    const auto& second = fields.actions[1];
    item->Then2Type = second.type;
    item->Then2ID = second.id;
    item->Then2v1 = second.values[0];
    item->Then2v2 = second.values[1];
    item->Then2v3 = second.values[2];
    const auto& third = fields.actions[2];
    item->Then3Type = third.type;
    item->Then3ID = third.id;
    item->Then3v1 = third.values[0];
    item->Then3v2 = third.values[1];
    item->Then3v3 = third.values[2];
    item->MatchNum = fields.matchNum;
    item->IfNum = fields.ifNum;
    item->InActivityTime = fields.inActivityTime;
    item->Impact = fields.impact;
    item->SetEndTime(fields.endSeconds);
    item->Adv = fields.adv;
}

void QuestDeleteCount(std::uint16_t count) { ManagerQuest::Instance().SetTodayDeleteCount(count); }

} // namespace game::PlayerApply
