/*
 * Copies an activity's design row into it, restarts its end countdown and matches its actions.
 */
#include "player/social/SingleActivity.h"

#include "design/ActivityDataPacket.h"
#include "design/GameData.h"

namespace game {

void SingleActivity::Reload()
{
    const ActivityGameData* row = GameData::Instance().GetActivityData(ID);
    if (!row)
        return;
    Title = row->name.str();
    Comment = row->comment.str();
    GoPanel = row->gopanel;
    GoHero = row->gohero;
    IfIcon = row->ificon;
    ShowFlag = row->showflag;
}

void SingleActivity::SetEndTime(std::int32_t seconds)
{
    _endTime = seconds;
    // A fresh object drops the state of the previous countdown.
    EndTimeCost = QXTimeCost();
    EndTimeCost.Start(static_cast<float>(seconds));
}

bool SingleActivity::HasAction(std::int32_t thenType, std::int32_t targetId) const
{
    // Kind and target must match in the same action; ThenType paired with Then2ID does not count.
    return (ThenType == thenType && ThenID == targetId) || (Then2Type == thenType && Then2ID == targetId) ||
           (Then3Type == thenType && Then3ID == targetId);
}

} // namespace game
