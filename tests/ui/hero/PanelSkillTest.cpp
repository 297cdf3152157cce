// The skill list screen: the owned and not-owned filters, the name search
// and the pages, and a tap opening the skill information popup.

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "player/equip/ManagerSkill.h"
#include "support/ReferenceImage.h"
#include "panels/UIPageView.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/skills/PanelSkill.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Flag = PanelSkill::eSkillSearchFlag;

// Loads the skill list screen beside the lobby with a known set of skills and drives it through
// its own handlers. Filter, search text and page together decide which skills fill the eight item
// slots, so tests read the filtered list and the visible slots separately.
class PanelSkillTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer({20, 21, 22, 25});
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        // The summon skills and a hero's skills the server reports: 15 in
        // all, the Longbow ones (2201 to 2206) owned.
        ManagerSkill& skills = ManagerSkill::Instance();
        // The manager is a singleton, so it is replaced by a fresh one before it is filled; skills
        // from another test would upset the counts.
        skills = ManagerSkill();
        for (int id : {2101, 2102, 2103, 2104, 2105, 2106, 2201, 2202, 2203, 2204, 2205, 2206}) {
            // The second argument marks a skill as owned: the six ids from 2201 up are, the six
            // below are not.
            SingleSkill skill(id, id >= 2201);
            skills.AddItem(&skill);
        }
        EnterLobby();
        // No lobby page opens it: it is loaded beside the hero status screen.
        engine::GameObject* parent = &lobby->GetGameObject();
        // Falls back to the lobby object when the status screen is missing or has no parent.
        if (PanelBase* status = Panels().GetPanel("Panel_hero_equip"); status && status->GetTransform().Parent())
            parent = &status->GetTransform().Parent()->GetGameObject();
        RoutinePtr load = Panels().LoadPanelAndActive(PanelSkill::PanelName, parent, {});
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use screen
        // without a check.
        ASSERT_TRUE(RunUntil([this] { return Active(PanelSkill::PanelName); }));
        Run(3);
        screen = Panels().GetPanel<PanelSkill>(PanelSkill::PanelName);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { ManagerSkill::Instance() = ManagerSkill(); }
    // Sets the input's text and takes two steps, so that the filtered list has caught up before a
    // test reads it.
    void Type(const std::string& text) {
        screen->btnSearchInput->SetValue(text);
        Run(2);
    }
    // Counts the slots that are visible, which is at most one page, not the length of the filtered
    // list.
    int Shown() const {
        int shown = 0;
        for (const auto& item : screen->skillHandler) shown += item->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    PanelSkill* screen = nullptr;
};

// 15 skills at eight to a page give 8 and then 7. Page numbers start at 0, so the highest is 1,
// and each arrow hides at its own end of the list.
TEST_F(PanelSkillTest, AllSkillsFillTwoPagesAndTheArrowsFollowThePage) {
    EXPECT_EQ(screen->CurrentList().size(), 15u);
    EXPECT_EQ(screen->CurrentMaxPage(), 1) << "(15 - 1) / 8";
    EXPECT_EQ(Shown(), 8);
    EXPECT_TRUE(screen->BtnNext->ActiveSelf());
    EXPECT_FALSE(screen->BtnBefore->ActiveSelf());
    screen->OnSkillPageChanged(1);
    EXPECT_EQ(Shown(), 7);
    EXPECT_FALSE(screen->BtnNext->ActiveSelf());
    EXPECT_TRUE(screen->BtnBefore->ActiveSelf());
}

TEST_F(PanelSkillTest, TheFiltersExcludeEachOtherAndAClickOnTheActiveOneTurnsThemOff) {
    // Index 0 is the owned filter and index 1 the not-owned one; 6 and 9 skills add up to the full
    // 15.
    screen->OnClickSearch(0);
    Run(2);
    EXPECT_EQ(screen->SearchMask(), Flag::HOLD);
    EXPECT_EQ(screen->CurrentList().size(), 6u) << "owned only";
    // An active filter's button rests in its hover colour; once off, it goes back to white.
    EXPECT_EQ(screen->btnSearch[0]->defaultColor, screen->btnSearch[0]->hoverColor);
    screen->OnClickSearch(1);
    Run(2);
    EXPECT_EQ(screen->SearchMask(), Flag::NOT_HOLD) << "owned then not owned: only not owned";
    EXPECT_EQ(screen->CurrentList().size(), 9u);
    EXPECT_EQ(screen->btnSearch[0]->defaultColor, engine::Color::White());
    screen->OnClickSearch(1);
    Run(2);
    EXPECT_EQ(screen->SearchMask(), Flag::NONE);
    EXPECT_EQ(screen->CurrentList().size(), 15u);
    screen->OnClickSearch(5);
    EXPECT_EQ(screen->SearchMask(), Flag::NONE) << "another index does nothing";
}

// A plain redraw and a new search text both rebuild the list, but only the new text may move the
// page.
TEST_F(PanelSkillTest, TypingGoesBackToTheFirstPageAndEveryWordMustMatch) {
    screen->pvSkillPage->SetPage(1, 1);
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(screen->pvSkillPage->Page(), 1) << "a redraw keeps the page";
    Type("o");
    EXPECT_EQ(screen->pvSkillPage->Page(), 0) << "typing: page 0";
    Type("Longbow Shot");
    ASSERT_EQ(screen->CurrentList().size(), 2u) << "2201 and 2206";
    // "Shot" alone has matches, as the search before shows, so an empty list proves that one
    // matching word is not enough.
    Type("Piercing Shot");
    EXPECT_TRUE(screen->CurrentList().empty()) << "both words";
    EXPECT_EQ(Shown(), 0);
}

TEST_F(PanelSkillTest, ATapOnASkillOpensThePopup) {
    // An index past the last slot must be ignored without opening anything.
    screen->OnClickSkill(99);
    Run(2);
    EXPECT_FALSE(Active(ShowSkillParam::PanelName)) << "no such item";
    screen->OnClickSkill(0);
    Run(3);
    EXPECT_TRUE(Active(ShowSkillParam::PanelName));
}

TEST_F(PanelSkillTest, TheScreenAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // Filtering to the owned skills puts six on a single page and shows an active filter button in
    // the picture.
    screen->OnClickSearch(0);
    Run(45);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "skill_list.png", "skill_list");
}

} // namespace
} // namespace game
