#include "player/social/ActivityApply.h"

#include "player/social/ManagerActivity.h"
#include "player/social/ManagerQuest.h"

#include <memory>

namespace game {

void ApplyActivityEvent(ManagerActivity& activities, std::span<const ActivityRecord> records)
{
    for (const ActivityRecord& record : records) {
        if (record.removed) {
            activities.RemoveItem(record.id);
            continue;
        }
        std::shared_ptr<SingleActivity> item = activities.GetItem(record.id);
        if (!item) {
            item = std::make_shared<SingleActivity>(record.id);
            item->Reload();
            activities.AddItem(item);
        }
        item->Post = record.post;
        item->IfType = record.ifType;
        item->Ifv1 = record.ifValues[0];
        item->Ifv2 = record.ifValues[1];
        item->Ifv3 = record.ifValues[2];
        const ActivityRecord::Action& first = record.actions[0];
        item->ThenType = first.type;
        item->ThenID = first.id;
        item->Thenv1 = first.values[0];
        item->Thenv2 = first.values[1];
        item->Thenv3 = first.values[2];
        const ActivityRecord::Action& second = record.actions[1];
        item->Then2Type = second.type;
        item->Then2ID = second.id;
        item->Then2v1 = second.values[0];
        item->Then2v2 = second.values[1];
        item->Then2v3 = second.values[2];
        const ActivityRecord::Action& third = record.actions[2];
        item->Then3Type = third.type;
        item->Then3ID = third.id;
        item->Then3v1 = third.values[0];
        item->Then3v2 = third.values[1];
        item->Then3v3 = third.values[2];
        item->MatchNum = record.matchNum;
        item->IfNum = record.ifNum;
        item->InActivityTime = record.inActivityTime;
        item->Impact = record.impact;
        item->SetEndTime(record.endSeconds);
        item->Adv = record.adv;
    }
}

void ApplyQuestModule(ManagerQuest& quests, std::optional<std::uint16_t> todayDeleteCount)
{
    if (todayDeleteCount)
        quests.SetTodayDeleteCount(*todayDeleteCount);
}

} // namespace game
