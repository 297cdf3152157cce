/*
 * Applies decoded activity and quest fields to the ManagerActivity and ManagerQuest singletons. An
 * activity update looks its record up by id, creates it if needed and then overwrites the fields
 * the server controls.
 */
#include "player/social/ActivityApply.h"

#include "player/social/ManagerActivity.h"
#include "player/social/ManagerQuest.h"

#include <memory>

namespace game::PlayerApply {

namespace {

// SingleActivity keeps its three actions as separate members, so they come in by reference. All
// five share one type: swapped arguments would still compile and quietly mix up an action.
void WriteAction(const ActivityFields::Action& action, std::int32_t& type, std::int32_t& id, std::int32_t& v1,
                 std::int32_t& v2, std::int32_t& v3)
{
    type = action.type;
    id = action.id;
    v1 = action.values[0];
    v2 = action.values[1];
    v3 = action.values[2];
}

} // namespace

void ActivityRemoved(std::int32_t id) { ManagerActivity::Instance().RemoveItem(id); }

void ActivityEvent(std::int32_t id, const ActivityFields& fields)
{
    ManagerActivity& activities = ManagerActivity::Instance();
    std::shared_ptr<SingleActivity> item = activities.GetItem(id);
    // Reload runs just for a new record; later updates keep the texts loaded then. Appending
    // before the fields are filled works because the list shares this same object.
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
    WriteAction(fields.actions[0], item->ThenType, item->ThenID, item->Thenv1, item->Thenv2, item->Thenv3);
    WriteAction(fields.actions[1], item->Then2Type, item->Then2ID, item->Then2v1, item->Then2v2, item->Then2v3);
    WriteAction(fields.actions[2], item->Then3Type, item->Then3ID, item->Then3v1, item->Then3v2, item->Then3v3);
    item->MatchNum = fields.matchNum;
    item->IfNum = fields.ifNum;
    item->InActivityTime = fields.inActivityTime;
    item->Impact = fields.impact;
    item->SetEndTime(fields.endSeconds);
    item->Adv = fields.adv;
}

void QuestDeleteCount(std::uint16_t count) { ManagerQuest::Instance().SetTodayDeleteCount(count); }

} // namespace game::PlayerApply
