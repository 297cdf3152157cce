#include "ui/social/MailHandler.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/ui/UILabel.h"
#include "panels/IRewardItemHandler.h"

namespace game {

namespace {
constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr int TimeLeftString = 8;
constexpr int DaysString = 9;
constexpr int NoReward = 0;
// Hours, minutes and seconds of two digits each.
constexpr unsigned ClockStyle = 1;
} // namespace

std::string MailHandler::TimeLeftText(int seconds)
{
    // The day text comes from the design data here, so that it never
    // depends on whether a day-text source was installed in the clock.
    if (seconds >= SecondsPerDay)
        return std::to_string(seconds / SecondsPerDay) + GameData::GetUIString(PanelUiDefine::COMMON, DaysString);
    return QXTimeCost::GetTimeString(seconds < 0 ? 0 : seconds, ClockStyle);
}

engine::Component* MailHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<MailHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, txtDate, copy->txtDate);
    refs.Copy(root, txtContext0, copy->txtContext0);
    refs.Copy(root, txtDeadTime, copy->txtDeadTime);
    refs.Copy(root, rewardItem, copy->rewardItem);
    return copy;
}

void MailHandler::SetMail(ManagerMail::MailPtr mail)
{
    clonedRefs_.Resolve(GetTransform());
    _info = std::move(mail);
    if (!_info)
        return;
    if (engine::UILabel* date = txtDate.Get())
        date->SetText(_info->GetDate());
    if (engine::UILabel* title = txtContext0.Get())
        title->SetText(_info->GetTitle());
    if (IRewardItemHandler* reward = rewardItem.Get()) {
        // A mail of reward type 0 carries nothing: its card would name a
        // reward type that does not exist ("no data 0 x 0").
        const bool carries = _info->GetRewardType() != NoReward;
        reward->GetGameObject().SetActive(carries);
        if (carries)
            reward->SetInfo(_info->GetRewardType(), _info->GetRewardNo(), static_cast<int>(_info->GetCount()),
                            IRewardItemHandler::LayoutSize::Small, true);
    }
    UpdateTime();
}

void MailHandler::UpdateTime()
{
    clonedRefs_.Resolve(GetTransform());
    engine::UILabel* label = txtDeadTime.Get();
    if (!label)
        return;
    if (!_info || _info->DeadTime <= 0) {
        label->SetText({});
        return;
    }
    const int left = static_cast<int>(_info->timecost.GetLifeSeconds());
    label->SetText(GameData::GetUIString(PanelUiDefine::COMMON, TimeLeftString) + TimeLeftText(left));
}

} // namespace game
