/*
 * Fills and runs the two pages of the rank popup. ShowRankResult and ShowRankReward each wrap a
 * coroutine that switches the page, writes the labels and then yields coShowPage, which handles
 * the pop-in, the wait for the close button and the pop-out for both. The pages share the title
 * and content labels, so one routine has to end before the other starts, or its texts are
 * overwritten.
 */
#include "ui/social/PanelRankResult.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "panels/UIEventCollector.h"
#include "ui/social/SocialRows.h"

namespace game {

const engine::TemplateParts<PanelRankResult>& PanelRankResult::Parts()
{
    static const auto parts = engine::TemplateParts<PanelRankResult>()
        .Component("lbTitle", &PanelRankResult::lbTitle)
        .Component("lbContent", &PanelRankResult::lbContent)
        .Object("RankGrade", &PanelRankResult::RankGrade)
        .Object("TreasureBox", &PanelRankResult::TreasureBox)
        .Object("btnClose", &PanelRankResult::btnClose)
        .Objects("goGrade", &PanelRankResult::goGrade, engine::PartCount::Exactly(GradeCount));
    return parts;
}

std::vector<std::string> PanelRankResult::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelRankResult::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_RANK_RESULT); }

std::string PanelRankResult::RewardText(int rewardType, int rewardId, int rewardCount)
{
    const std::string name = GameData::GetRewardName(rewardType, rewardId);
    // A count of 3 gives the name plus "X3"; 0 is not special and gives "X0".
    return rewardCount == 1 ? name : name + "X" + std::to_string(rewardCount);
}

RoutinePtr PanelRankResult::ShowRankResult(int rank) { return RoutinePtr(coShowRankResult(rank)); }

RoutinePtr PanelRankResult::ShowRankReward(int rewardType, int rewardId, int rewardCount)
{
    return RoutinePtr(coShowRankReward(rewardType, rewardId, rewardCount));
}

void PanelRankResult::ShowPage(bool grade)
{
    SocialRows::Show(TreasureBox.Get(), !grade);
    SocialRows::Show(RankGrade.Get(), grade);
}

Task PanelRankResult::coShowRankResult(int rank)
{
    ShowPage(true);
    SocialRows::ShowOne(goGrade, rank);
    SocialRows::SetText(lbTitle.Get(), GetUIString(GradeTitle));
    // Grades count from 0 but their names from 1: rank 0 reads text 1, rank 5 reads text 6.
    SocialRows::SetText(lbContent.Get(), GameData::GetUIString(PanelUiDefine::RANK_NAME, rank + 1));
    co_yield coShowPage();
}

Task PanelRankResult::coShowRankReward(int rewardType, int rewardId, int rewardCount)
{
    ShowPage(false);
    SocialRows::SetText(lbTitle.Get(), GetUIString(RewardTitle));
    SocialRows::SetText(lbContent.Get(), RewardText(rewardType, rewardId, rewardCount));
    co_yield coShowPage();
}

Task PanelRankResult::coShowPage()
{
    // The panel can be destroyed during a yield, so this reference is tested after each one before
    // a member is touched.
    engine::Ref<PanelRankResult> self(this);
    UIEventCollector collector;
    if (engine::GameObject* close = btnClose.Get())
        collector.Attach(*close);
    co_yield coPanelIn(&GetGameObject(), posCurve, scaleCurve);
    if (!self)
        co_return;
    co_yield collector.WaitOnce(UIEventCollector::OnClick | UIEventCollector::OnLongPress);
    if (!self)
        co_return;
    // Detached before the pop-out, so presses during the closing animation are no longer
    // collected.
    collector.DetachAll();
    co_yield coPanelOut(&GetGameObject(), posCurve, scaleCurve);
    if (!self)
        co_return;
    // Hiding comes last, since the pop-out animates this same object.
    HideUI();
}

} // namespace game
