// The HUD's long press on a skill button: the skill information beside the
// board while the finger stays down.

#include "HeroTurnFixture.h"
#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "panels/PanelManager.h"
#include "ui/items/PanelSkillInfo.h"
#include "ui/items/SkillListHandler.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Drives the HUD's press handlers directly with a skill button's object and watches the skill
// information panel open and close. The panel is loaded first and the hero turn reached next,
// since the HUD buttons are read after that. One button is tried without a skill and then with
// one, so the two long presses differ in nothing but the button's content.
class HudSkillInfoTest : public HeroTurnTest {};

TEST_F(HudSkillInfoTest, ALongPressShowsTheSkillBesideTheBoardUntilTheFingerLifts)
{
    ASSERT_NE(hud, nullptr);
    PanelManager& panels = *PanelManager::Instance();
    // The load is a routine run by the manager's worker, so frames must pass before GetPanel can
    // find the panel.
    panels.CoroutineWorker() + RoutinePtr(panels.LoadPanel(ShowSkillParam::PanelName, Root()));
    Step(4);
    auto* info = panels.GetPanel<PanelSkillInfo>(ShowSkillParam::PanelName);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(ReachHeroTurn());
    Frame();
    ASSERT_FALSE(hud->btnHeroSkill.empty());
    SkillListHandler* button = hud->btnHeroSkill[0].Get();
    ASSERT_NE(button, nullptr);
    hud->OnLongPressSkill(button->GetGameObject());
    Step(4);
    EXPECT_FALSE(info->IsActive()) << "a button without a skill shows nothing";
    const int skill = MeleeAttack;  // the one skill row of the battle
    button->SetInfo(skill, true);

    // SetInfo above is the sole change since the press that showed nothing.
    hud->OnLongPressSkill(button->GetGameObject());
    Step(6);
    ASSERT_TRUE(info->IsActive());
    ASSERT_TRUE(info->CurrentParam());
    const ShowSkillParam& shown = *info->CurrentParam();
    EXPECT_EQ(shown.ID, skill);
    EXPECT_EQ(shown.showType, SkillShowMode::Skill);
    EXPECT_TRUE(shown.closeType) << "the HUD closes it itself";
    EXPECT_EQ(shown.title, GameData::Instance().GetSkillName(skill));
    EXPECT_EQ(info->root->GetTransform().LocalPosition(), PanelSkillInfo::NarrowLayout.root);

    // A report of true means the finger is still down; false is what closes the panel.
    hud->OnPressSkill(button->GetGameObject(), true);
    Step(6);
    EXPECT_TRUE(info->IsActive()) << "still pressed";
    hud->OnPressSkill(button->GetGameObject(), false);
    Step(12);
    EXPECT_FALSE(info->IsActive()) << "lifting the finger closes it";
}

} // namespace
} // namespace game::testing
