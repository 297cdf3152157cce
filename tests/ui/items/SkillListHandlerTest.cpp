/*
 * Fills one skill list item from its template and checks what SetInfo and SetSkillState do to its
 * labels, icon, glass and drag state. SetInfo takes a skill id and whether the skill is usable;
 * the second value alone decides colours and dragging. The last test swaps in a subclass to follow
 * the selection, which each fill clears.
 */
#include "ItemsFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/UIDragDropItems.h"
#include "ui/items/SkillListHandler.h"

namespace items_testing {
namespace {

using game::SkillListHandler;

constexpr int Fireball = 2302;  // 3 mana

// A subclass sees every selection change.
class WatchedSkill : public SkillListHandler {
public:
    std::vector<bool> seen;

protected:
    // Keeps each notified value in order, so a test can see repeated or missing calls as well as
    // the final state.
    void OnSelected(bool isSelected) override { seen.push_back(isSelected); }
};

class SkillListHandlerTest : public ItemsTest {
protected:
    SkillListHandlerTest() {
        skill = Part<SkillListHandler>("SkillItem");
        // Must be on the item before SetInfo, which sets its interactable flag.
        drag = skill->GetGameObject().AddComponent<game::UIDragDropSkill>();
        Run(1);
    }

    SkillListHandler* skill = nullptr;
    game::UIDragDropSkill* drag = nullptr;
};

TEST_F(SkillListHandlerTest, AUsableSkillShowsItsRowBrightAndCanBeDragged) {
    skill->SetInfo(Fireball, true);
    EXPECT_EQ(skill->GetSkillID(), Fireball);
    EXPECT_EQ(skill->skillLabelName->Text(), "Fireball");
    EXPECT_EQ(skill->SkillName(), "Fireball");
    EXPECT_EQ(skill->skillCost->Text(), "3");
    EXPECT_EQ(skill->skillIcon->SpriteName(), "skill_2302");
    EXPECT_TRUE(Same(skill->skillIcon->GetColor(), engine::Color::White()));
    EXPECT_TRUE(Same(skill->skillCost->GetColor(), engine::Color::FromBytes(13, 192, 224, 255)));
    EXPECT_FLOAT_EQ(skill->skillGlass->GetColor().a, 1.0f);
    EXPECT_TRUE(drag->interactable);
}

TEST_F(SkillListHandlerTest, AnUnusableSkillIsGreyWithAFaintGlassAndCannotBeDragged) {
    skill->SetInfo(Fireball, false);
    EXPECT_FALSE(skill->GetSkillState());
    EXPECT_TRUE(Same(skill->skillIcon->GetColor(), SkillListHandler::UnusableColour));
    EXPECT_TRUE(Same(skill->skillLabelName->GetColor(), SkillListHandler::UnusableColour));
    EXPECT_TRUE(Same(skill->skillCost->GetColor(), SkillListHandler::UnusableCostColour));
    EXPECT_NEAR(skill->skillGlass->GetColor().a, 0.333f, 1e-4f);
    EXPECT_FALSE(drag->interactable);
    // No new SetInfo is made, so the state change has to reach the drag component by itself.
    skill->SetSkillState(true);
    EXPECT_TRUE(drag->interactable) << "the state alone turns it usable";
}

TEST_F(SkillListHandlerTest, AnIdWithoutARowShowsNoIconNoNameAndCostZero) {
    // The first fill leaves Fireball's icon, name and cost in place; without it, empty widgets
    // would not prove that the second fill clears them.
    skill->SetInfo(Fireball, true);
    skill->SetInfo(777777, true);
    EXPECT_EQ(skill->skillIcon->SpriteName(), "");
    EXPECT_EQ(skill->skillLabelName->Text(), "");
    EXPECT_EQ(skill->SkillName(), "");
    EXPECT_EQ(skill->skillCost->Text(), "0");
}

TEST_F(SkillListHandlerTest, FillingClearsTheSelectionAndASubclassSeesIt) {
    engine::GameObject* object = engine::TemplateLibrary::Shared().Instantiate("gui/parts/SkillItem", &root->GetTransform());
    ASSERT_NE(object, nullptr);
    auto* watched = object->AddComponent<WatchedSkill>();
    // The watcher borrows the other item's select object, so its highlight is read through
    // skill->select below.
    watched->select = skill->select;
    watched->IsSelect(true);
    EXPECT_TRUE(watched->IsSelect());
    EXPECT_TRUE(skill->select->ActiveSelf());
    watched->SetInfo(Fireball, true);
    EXPECT_FALSE(watched->IsSelect());
    EXPECT_FALSE(skill->select->ActiveSelf());
    // One call for selecting and one for the fill that clears it, with no further notification in
    // between.
    EXPECT_EQ(watched->seen, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace items_testing
