#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/PanelAnimate.h"

#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

// The season's rank popup ("Panel_Rank_Result"): one page tells the grade
// reached in the past season, the other the reward that goes with it. The
// lobby runs both at its start, the profile the reward page; each routine
// fills its page, pops the popup in, waits for the close button and hides
// the popup again.
class PanelRankResult final : public PanelAnimate, public IRankResultScreen {
public:
    static constexpr const char* PanelName = IRankResultScreen::PanelName;
    static constexpr int GradeCount = 6;
    static constexpr int RewardTitle = 1;
    static constexpr int GradeTitle = 2;

    engine::Ref<engine::UILabel> lbTitle, lbContent;
    engine::Ref<engine::GameObject> RankGrade, TreasureBox, btnClose;
    // The grade objects of the grades 0 to 5.
    std::vector<engine::Ref<engine::GameObject>> goGrade;

    RoutinePtr ShowRankResult(int rank) override;
    RoutinePtr ShowRankReward(int rewardType, int rewardId, int rewardCount) override;
    // The reward page's text: the name, followed by "X" and the amount
    // unless it is 1.
    static std::string RewardText(int rewardType, int rewardId, int rewardCount);

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelRankResult>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    Task coShowRankResult(int rank);
    Task coShowRankReward(int rewardType, int rewardId, int rewardCount);
    // Pops the filled page in, waits for the close button, pops it out and hides it.
    Task coShowPage();
    void ShowPage(bool grade);
};

} // namespace game
