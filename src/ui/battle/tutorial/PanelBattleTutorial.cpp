#include "ui/battle/tutorial/PanelBattleTutorial.h"

#include "battle/board/MatchServices.h"
#include "battle/flow/TutorialState.h"
#include "ui/framework/PanelManager.h"

#include <array>

namespace game {

namespace {

void MarkOverlay()
{
    const MatchServices* match = MatchServices::Instance();
    const char* overlay = PanelBattleTutorial::OverlayOfStage(match ? match->StageID() : 0);
    if (overlay && PanelManager::IsTouched())
        PanelManager::Instance()->MarkPanelDirty(overlay);
}

} // namespace

const char* PanelBattleTutorial::OverlayOfStage(int stageID)
{
    if (stageID == 61)
        return "Panel_battle_tutorial_L1";
    if (stageID >= 62 && stageID <= 64)
        return "Panel_battle_tutorial";
    return nullptr;
}

void PanelBattleTutorial::stepClear()
{
    if (!TutorialState::Instance().tutorialMessageOn)
        return;
    _isClick = true;
    MarkOverlay();
}

void PanelBattleTutorial::isTutorialEndTurn()
{
    _isEndturn = true;
    MarkOverlay();
}

void PanelBattleTutorial::OnSkillButton(std::string_view buttonName)
{
    static constexpr std::array<const char*, 5> Buttons = {"SkillButton00", "SkillButton01", "SkillButton02",
                                                            "SkillButton03", "SkillButton04"};
    if (skillBtnNum >= 1 && skillBtnNum <= 5 && buttonName == Buttons[static_cast<std::size_t>(skillBtnNum - 1)])
        stepClear();
}

void PanelBattleTutorial::Reset()
{
    _isClick = false;
    skillBtnNum = -1;
    isEndturnRed = false;
    isEndturnClear = false;
    isBuyMode = false;
    _isEndturn = false;
}

} // namespace game
