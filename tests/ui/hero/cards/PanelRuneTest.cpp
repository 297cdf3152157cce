// The rune inventory: pages of 16 with the trailing empty page its last
// page index gives, the flat-or-percent switches, the compose mode's list
// and its fall of items, and the tutorial's steps.

#include "../HeroEquipWorld.h"

#include "design/RunesDataPacket.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerRune.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "support/ReferenceImage.h"
#include "panels/ItemFilter.h"
#include "panels/UIPageView.h"
#include "ui/hero/cards/PanelRune.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Sits between the test runes' fusion costs of 40, 50 and 60, so one amount gives both outcomes:
// 40 and 50 are reached, since an equal cost counts as enough, and 60 is not.
constexpr int Chips = 50;
// Test runes: 100 to 119, cost of fusion 40 + id % 3 * 10 (40, 50, 60).
constexpr int First = 100, Last = 119;
// These ids get their special bonuses by row position in SetUpTestSuite. Quest follows Last
// directly, because the loop there runs on to Quest and needs unbroken ids.
constexpr int PercentOnly = 100, FlatSteal = 101, FlatBoth = 102, Quest = 120;

// Design texts must outlive the table: literals.
constexpr DesignString Names[] = {
    "Test Glyph 100", "Test Glyph 101", "Test Glyph 102", "Test Glyph 103", "Test Glyph 104",
    "Test Glyph 105", "Test Glyph 106", "Test Glyph 107", "Test Glyph 108", "Test Glyph 109",
    "Test Glyph 110", "Test Glyph 111", "Test Glyph 112", "Test Glyph 113", "Test Glyph 114",
    "Test Glyph 115", "Test Glyph 116", "Test Glyph 117", "Test Glyph 118", "Test Glyph 119"};

// Each test starts on the open rune inventory, with runes 100 to 119 owned once each. The tests
// change the manager's records or the panel's switches, run some frames for the redraw, then read
// the list, the pages and the items back from the panel.
class PanelRuneTest : public lobby_testing::LobbyTestWorld {
protected:
    static void SetUpTestSuite() {
        LobbyTestWorld::SetUpTestSuite();
        // Works on a copy of the loaded rows and appends to it, so the design data's own runes
        // stay in the table. The tutorial test needs one of them.
        std::vector<RunesGameData> rows = RunesDataPacket::Instance()->DataList;
        for (int id = First; id <= Quest; ++id) {
            RunesGameData row;
            row.id = id;
            row.Shape = 1 + id % 5;
            row.Rarity = 1;
            // Names holds 20 texts for 100 to 119. Index 120 - 100 = 20 would lie past its end,
            // hence the separate literal for the quest rune.
            row.Name = id == Quest ? DesignString("Quest Mark") : Names[id - First];
            row.Cost = 1;
            row.Fusion = 40 + id % 3 * 10;
            row.Flag = id == Quest ? 1 : 0;
            row.vHp = 5;
            rows.push_back(row);
        }
        // 21 rows were appended, ids 100 to 120, so size - 21 is id 100, size - 20 is 101 and size
        // - 19 is 102. Another test rune at the end would shift all of these offsets.
        rows[rows.size() - 21].pAttackDamage = 3;  // PercentOnly
        // Without the flat health the other rows have, this rune carries the percent bonus alone.
        rows[rows.size() - 21].vHp = 0;
        rows[rows.size() - 20].vLifeSteal = 2;  // FlatSteal
        rows[rows.size() - 19].vAttackDamage = 4;  // FlatBoth
        rows[rows.size() - 19].vLifeSteal = 1;
        hero_testing::InstallTable<RunesDataPacket>(rows);
    }
    void SetUp() override {
        ReturningPlayer({FunctionStateManager::FUNCTION_TYPE_MARK});
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        PlayerGlobal::Instance()->Crafting(Chips);
        ManagerRune::Instance().Reload();
        // Has to follow Reload, as it edits the manager's records, and comes before the lobby
        // opens, so that the panel's first drawing already sees the owned runes.
        Own(First, Last);
        EnterLobby();
        lobby->SwitchSubScene("rune", {}, false, true);
        ASSERT_TRUE(RunUntil([this] { return Active(PanelRune::PanelName); }));
        Run(3);
        screen = Panels().GetPanel<PanelRune>(PanelRune::PanelName);
        ASSERT_NE(screen, nullptr);
        // The tests reach straight into the panel's widgets, so a part that failed to bind must
        // stop the test here.
        ASSERT_TRUE(screen->MissingParts().empty());
    }
    // Owns the test runes first to last and nothing else.
    static void Own(int first, int last) {
        for (const SingleRune& rune : ManagerRune::Instance().GetItems()) {
            SingleRune* record = ManagerRune::Instance().GetItem(rune.ID());
            // A range whose last id is below its first owns nothing, which the case of zero runes
            // uses. Records outside the range are written too, so nothing stays owned from an
            // earlier call.
            const bool owned = rune.ID() >= first && rune.ID() <= last;
            record->Count = owned ? 1 : 0;
            record->IsOwned = owned;
        }
    }
    // Hides and shows the same panel object, with frames after each step so that the change takes
    // effect before a test reads the panel.
    void Reopen() {
        screen->SetActive(false);
        Run(2);
        screen->SetActive(true);
        Run(3);
    }
    // Counts 30 frames to the second and rounds to the nearest: 1.0 s gives 30 frames.
    void Seconds(float seconds) { Run(static_cast<int>(seconds * 30.0f + 0.5f)); }
    int Shown() const {
        int shown = 0;
        for (const auto& item : screen->Items()) shown += item->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Clicking a switch that is already on turns it off again; the bonus test relies on that to
    // clear switch 4.
    void Click(ItemFilter& filter, int index) {
        filter.SelectItem(index, true);
        Run(2);
    }

    PanelRune* screen = nullptr;
};

TEST_F(PanelRuneTest, SixteenRunesAPageAndTheLastPageIndexCountsATrailingEmptyPage) {
    struct Case {
        int owned;
        int lastPage;
        int onSecond;
    };
    // The last page index is the count divided by 16, rounded down: 15 gives 0, 16 gives 1 with
    // nothing on that page, 17 gives 1 with a single rune. The empty list is a case of its own and
    // is expected to give 1 as well.
    for (const Case c : {Case{15, 0, 0}, Case{16, 1, 0}, Case{17, 1, 1}, Case{0, 1, 0}}) {
        Own(First, First + c.owned - 1);
        Reopen();
        EXPECT_EQ(static_cast<int>(screen->CurrentList().size()), c.owned);
        EXPECT_EQ(screen->LastPage(), c.lastPage) << c.owned;
        EXPECT_EQ(screen->btnNextPage->ActiveSelf(), c.lastPage > 0) << c.owned;
        if (c.lastPage > 0) {
            screen->pageView->SetPage(c.lastPage, 1);
            EXPECT_EQ(Shown(), c.onSecond) << c.owned;
            // The page survives a reopening, so without going back to 0 the next case would start
            // on the second page.
            screen->pageView->SetPage(c.lastPage, 0);
        }
    }
}

TEST_F(PanelRuneTest, ABonusSwitchFindsTheFlatOrThePercentFormAndOneWithoutAPercentFormOnlyTheFlat) {
    auto listed = [this](int id) {
        const auto& list = screen->CurrentList();
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    Click(*screen->itemFilterCompact, 4);
    EXPECT_TRUE(listed(PercentOnly)) << "switch 4 also finds a percent-only rune";
    EXPECT_TRUE(listed(FlatBoth));
    Click(*screen->itemFilterCompact, 4);
    // Switch 4 was clicked off just before, so the life steal switch filters alone. The exact
    // comparison holds because the other owned runes carry health or attack damage but no life
    // steal.
    Click(*screen->itemFilterFull, 7);
    EXPECT_EQ(screen->CurrentList(), (std::vector<std::int32_t>{FlatSteal, FlatBoth})) << "switch 7 only flat";
    // Switch 7 stays on, so a rune now needs both bonuses. Rune 101 has life steal without attack
    // damage and drops out; 102 has 4 and 1 and stays.
    Click(*screen->itemFilterFull, 4);
    EXPECT_EQ(screen->CurrentList(), (std::vector<std::int32_t>{FlatBoth})) << "both flat bonuses";
}

TEST_F(PanelRuneTest, EverySearchWordMustOccurInTheName) {
    screen->searchInput->SetValue("Glyph 11");
    Run(2);
    EXPECT_EQ(screen->CurrentList(), (std::vector<std::int32_t>{110, 111, 112, 113, 114, 115, 116, 117, 118, 119}));
    // Words match anywhere in the name and in any position: 107 has the 7 but no 11, 110 has the
    // 11 but no 7, and 117 has both.
    screen->searchInput->SetValue("Glyph 11 7");
    Run(2);
    EXPECT_EQ(screen->CurrentList(), (std::vector<std::int32_t>{117}));
}

TEST_F(PanelRuneTest, TheComposeModeListsRunesNotOwnedButNeverQuestRunesByWhetherTheChipsReach) {
    // Owns 100 to 114, which leaves 115 to 119 to be listed for composing.
    Own(First, First + 14);
    Reopen();
    screen->OnSwitchMode();
    Run(2);
    ASSERT_EQ(PanelRune::RuneMode(), PanelRune::eRunePageMode::COMPOSE);
    const auto& list = screen->CurrentList();
    EXPECT_EQ(std::count(list.begin(), list.end(), Quest), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), First), 0) << "owned";
    EXPECT_EQ(std::count(list.begin(), list.end(), Last), 1);
    for (const auto& item : screen->Items()) {
        if (!item->GetGameObject().ActiveSelf()) continue;
        const SingleRune* rune = ManagerRune::Instance().GetItem(item->RuneID());
        ASSERT_NE(rune, nullptr);
        EXPECT_FALSE(item->runeLabelCount->GetGameObject().ActiveSelf()) << "no count for a rune not owned: " << rune->ID();
    }
    // A rune composed meanwhile stays listed and shows as owned.
    SingleRune* composed = ManagerRune::Instance().GetItem(Last);
    // Changes the record by hand, both fields together as Own does, and then asks for a redraw
    // without reopening. The rune staying listed shows that such a redraw does not drop it.
    composed->Count = 1;
    composed->IsOwned = true;
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(std::count(list.begin(), list.end(), Last), 1);
}

TEST_F(PanelRuneTest, AComposeItemIsDisabledWhenTheChipsFallShortOfItsFusionCost) {
    // With one rune owned, the other test runes are offered for composing, and their costs lie on
    // both sides of the 50 chips.
    Own(First, First);
    Reopen();
    screen->OnSwitchMode();
    Run(2);
    int checked = 0;
    for (const auto& item : screen->Items()) {
        if (!item->GetGameObject().ActiveSelf()) continue;
        const SingleRune* rune = ManagerRune::Instance().GetItem(item->RuneID());
        const engine::Color expected = rune->Fusion() > Chips ? RuneListHandler::DisabledTint : RuneListHandler::EnabledTint;
        EXPECT_EQ(item->runeSprite->GetColor(), expected) << rune->ID();
        ++checked;
    }
    // Guards against the loop passing because no item was shown at all.
    EXPECT_GT(checked, 0);
}

TEST_F(PanelRuneTest, TheModeIsOneForEveryInventoryAndEveryOpeningReturnsToNormal) {
    // The mode is read from the class and not from this panel, so it would outlast a closed screen
    // if opening did not set it back.
    screen->OnSwitchMode();
    Seconds(1.0f);
    EXPECT_EQ(PanelRune::RuneMode(), PanelRune::eRunePageMode::COMPOSE);
    EXPECT_EQ(screen->pageTitle->Text(), screen->GetUIString(PanelRune::TextComposeTitle));
    Reopen();
    EXPECT_EQ(PanelRune::RuneMode(), PanelRune::eRunePageMode::NORMAL);
    EXPECT_EQ(screen->pageTitle->Text(), screen->GetUIString(PanelRune::TextTitle));
}

TEST_F(PanelRuneTest, ThePageSurvivesReopeningAndAModeSwitchClampsIt) {
    screen->pageView->SetPage(screen->LastPage(), 1);
    Reopen();
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(screen->pageView->Page(), 1);
    screen->OnSwitchMode();
    Run(2);
    // The 20 test runes are owned, so the list holds the design data's runes that may be composed.
    // Eleven give 11 / 16 = 0; 16 or more of them in the data would break this expectation.
    EXPECT_EQ(screen->LastPage(), 0) << "eleven runes not owned";
    EXPECT_EQ(screen->CurrentPage(), 0);
}

TEST_F(PanelRuneTest, TheItemsFallFromTheUiGeneratorAndAreGoneOnceDown) {
    engine::RandomSource generator(7);
    // The screen keeps a pointer to a local object and outlives this function, so the pointer is
    // taken back at the end.
    screen->SetRandomSource(&generator);
    engine::Transform& layer = screen->cardsFlyoutParent->GetTransform();
    screen->OnSwitchMode();
    // Checked before any frame has run: of the 20 owned runes, the 16 on the page fall.
    EXPECT_EQ(layer.ChildCount(), 16u);
    for (std::size_t i = 0; i < layer.ChildCount(); ++i)
        for (auto* text : layer.GetChild(i)->GetGameObject().GetComponentsInChildren<engine::UILabel>(true))
            EXPECT_FALSE(text->Enabled()) << "a falling item shows no text";
    Seconds(3.0f);
    EXPECT_EQ(layer.ChildCount(), 0u);
    screen->SetRandomSource(nullptr);
}

TEST_F(PanelRuneTest, TheTutorialStepsComposeTurnThePageShowRune302AndFilterEpic) {
    // The lessons' rune is the design data's own: an epic rune to compose.
    const SingleRune* lesson = ManagerRune::Instance().GetItem(PanelRune::TutorialRune);
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(lesson->isQuest());
    // Epic is rarity 3 in the record but switch 2 in the filter, as the flags after step 5 show.
    EXPECT_EQ(lesson->Rarity(), 3);
    screen->onPanelTutorial({1});
    Run(2);
    EXPECT_EQ(PanelRune::RuneMode(), PanelRune::eRunePageMode::COMPOSE);
    EXPECT_FALSE(screen->IsSwitchingMode()) << "without the lock";
    screen->onPanelTutorial({3});
    ASSERT_TRUE(RunUntil([this] { return Active(ShowWeaponPram::PanelName); }));
    screen->onPanelTutorial({5});
    Run(2);
    EXPECT_EQ(screen->itemFilterCompact->Flags(), std::uint64_t{1} << 2);
    screen->onPanelTutorial({9});
}

TEST_F(PanelRuneTest, TheScreenAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // The items' flow looks come from the UI generator: a seeded one draws alike on every run.
    engine::RandomSource generator(11);
    screen->SetRandomSource(&generator);
    // The items must be drawn again after the seeded generator is in place, or the first drawing's
    // random looks would reach the picture. The 45 frames then give the flow effects a fixed point
    // in time.
    Reopen();
    Run(45);
    ASSERT_TRUE(UntilTheFrameHasComeIn());
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "rune_inventory.png",
                                                 "rune_inventory");
    screen->SetRandomSource(nullptr);
}

} // namespace
} // namespace game
