/*
 * Hooks a collision handler up while the unit's events are set and rewards only the creator that
 * collides with it.
 */
#include "rules/board/Mon_6607.h"

#include "design/GameData.h"
#include "design/SkillDataPacket.h"

namespace game {

void Mon_6607::SetEvent()
{
    CharObject::SetEvent();
    onCollideChar.Subscribe(CharDelegata::Handler::Bind(this, &Mon_6607::OtherCharPass));
}

void Mon_6607::RemoveEvent()
{
    // Must name the same object and method as the Subscribe in SetEvent.
    onCollideChar.Unsubscribe(CharDelegata::Handler::Bind(this, &Mon_6607::OtherCharPass));
    CharObject::RemoveEvent();
}

void Mon_6607::OtherCharPass(CharObject* targetObj)
{
    if (!targetObj || targetObj != creater()) {
        return;
    }
    // Without a row for the passive skill nothing is granted, yet the piece still dies below.
    if (const SkillGameData* skill = GameData::Instance().GetSkillData(targetObj->passiveSkillID)) {
        targetObj->AddMoney(skill->Dollor, true);
        for (int buffID : skill->Buff) {
            targetObj->AddBuff(buffID, targetObj);
        }
    }
    Dead(nullptr, 0);
}

} // namespace game
