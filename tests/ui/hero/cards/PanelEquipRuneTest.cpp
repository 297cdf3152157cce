// The rune equip screen: the list beside the page and its counts, placing
// runes under the page's rules with each refusal's message, moving and
// taking them off by drag, the summary, the rename and the tutorial hooks.

#include "../AnsweringGlobal.h"
#include "../HeroEquipWorld.h"

#include "design/RunesDataPacket.h"
#include "engine/core/RandomSource.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "player/equip/SingleEquipRune.h"
#include "player/profile/PlayerGlobal.h"
#include "support/ReferenceImage.h"
#include "panels/UIPageView.h"
#include "ui/hero/cards/PanelEquipRune.h"
#include "ui/items/RuneEquipParm.h"
#include "ui/items/RuneListHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using hero_testing::HeroId;
using Slots = std::array<std::int32_t, SingleEquipRune::SLOT_COUNT>;

// Test runes: kinds of flat HP (cost 2), one of cost 20, a unique rune of
// hero 2, one of hero 3, one of no hero.
constexpr int Hp1 = 200, Hp2 = 201, Hp3 = 202, Hp4 = 203, Hp5 = 204, Heavy = 205, Plain = 206;
constexpr int OwnUnique = 210, OtherUnique = 211, FreeUnique = 212;
constexpr int OtherHero = 3;
// The extra runes take ids 220 to 239, clear of the test runes below them.
constexpr int FirstExtra = 220;

// Indexed by id minus Hp1, so the order must follow the ids without a gap: Heavy is 205 and takes
// entry 5.
constexpr DesignString Names[] = {"Hp One", "Hp Two", "Hp Three", "Hp Four", "Hp Five", "Heavy Glyph", "Plain Glyph"};

// Adds its own runes to the design table, owns two of each and opens the screen on an empty page.
// Drags are played by calling the screen's drop handlers with a drag object and a chosen
// container.
class PanelEquipRuneTest : public hero_testing::HeroEquipWorld {
protected:
    static void SetUpTestSuite() {
        HeroEquipWorld::SetUpTestSuite();
        // Starts from a copy of the loaded rows, so the regular runes stay in the table beside the
        // test runes.
        std::vector<RunesGameData> rows = RunesDataPacket::Instance()->DataList;
        for (int id = Hp1; id <= Plain; ++id) {
            RunesGameData row;
            row.id = id;
            // Spreads the runes over shapes 1 to 5: ids 200 to 204 get 1, 2, 3, 4, 5, and 205
            // starts again at 1. Runes of one kind thus differ in shape as well as id.
            row.Shape = 1 + id % 5;
            row.Rarity = 1;
            row.Name = Names[id - Hp1];
            row.Cost = id == Heavy ? 20 : 2;
            row.vHp = 10;
            // These two give attack damage instead of HP, so they are not of the same kind as the
            // five HP runes and do not use up that limit.
            if (id == Heavy || id == Plain) {
                row.vHp = 0;
                row.vAttackDamage = 5;
            }
            rows.push_back(row);
        }
        for (const auto& [id, hero] : {std::pair{OwnUnique, HeroId}, std::pair{OtherUnique, OtherHero}, std::pair{FreeUnique, 0}}) {
            RunesGameData row;
            row.id = id;
            row.Shape = 1;
            // Rarity 4 is what makes a rune unique here; the page count test leaves such runes out
            // by the same number.
            row.Rarity = 4;
            row.Name = "Unique Glyph";
            row.Description = "A rune of heroes.";
            row.HeroID = hero;
            row.Cost = 3;
            row.vShield = 20;
            rows.push_back(row);
        }
        // Plain runes enough for three pages.
        for (int id = FirstExtra; id < FirstExtra + 20; ++id) {
            RunesGameData row;
            row.id = id;
            row.Shape = 2;
            row.Rarity = 2;
            row.Name = "Extra Glyph";
            row.Cost = 1;
            row.vMagicDamage = 1;
            rows.push_back(row);
        }
        hero_testing::InstallTable<RunesDataPacket>(rows);
    }
    void SetUp() override {
        HeroEquipWorld::SetUp();
        SceneServices::InstallGlobal(boxes);
        // Each slot starts open, and a test that needs closed ones narrows the mask itself.
        hero_testing::UnlockEveryRuneSlot();
        ManagerRune::Instance().Reload();
        // The reload before this makes records for the added rows, and the copies are set before
        // the screen opens so that its first list already has them.
        for (int id : {Hp1, Hp2, Hp3, Hp4, Hp5, Heavy, Plain, OwnUnique, OtherUnique, FreeUnique}) Own(id, 2);
        hero->RunePageCount(2);
        page = hero->GetRunePage(0);
        page->ClearAllEquip();
        Go("equip_rune", RuneEquipParm{HeroId, 0});
        screen = Panels().GetPanel<PanelEquipRune>(PanelEquipRune::PanelName);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->MissingParts().empty());
    }
    // Count and ownership are set together, so a count of 0 also makes the rune not owned. The
    // rune must have a record in the manager.
    static void Own(int id, int count) {
        SingleRune* rune = ManagerRune::Instance().GetItem(id);
        ASSERT_NE(rune, nullptr) << id;
        rune->Count = count;
        rune->IsOwned = count > 0;
    }
    engine::GameObject& Dragged(int id) {
        // One drag object is made on first use and then reused, as its handler also carries the
        // rune from a drag off to the drop that follows.
        if (!drag) {
            drag = engine::GameObject::Create("drag", &screen->GetTransform());
            shown = drag->AddComponent<RuneListHandler>();
        }
        shown->SetRuneID(id, 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        return *drag;
    }
    // A negative slot means the area around the slots. The slot is turned into an index only when
    // it is not negative.
    engine::UIDragDropContainer* Container(int slot) {
        engine::GameObject* target =
            slot < 0 ? screen->dropRoot.Get() : &screen->Slots()[std::size_t(slot)]->GetGameObject();
        return target->GetComponent<engine::UIDragDropContainer>();
    }
    void Drop(int id, int slot) {
        // The screen learns the target from this shared pointer, so it must be set before the
        // call. It is cleared afterwards so that no later drop sees an old target.
        engine::UIDragDropContainer::current = Container(slot);
        screen->OnDropEndEquip(Dragged(id));
        engine::UIDragDropContainer::current = nullptr;
        Run(2);
    }
    // The object goes in with rune 0, and the screen writes the rune it takes off into it. No
    // frames run here, so a drop can follow at once.
    void DragOff(int slot) {
        engine::UIDragDropContainer::current = Container(slot);
        screen->OnDragEndEquip(Dragged(0));
        engine::UIDragDropContainer::current = nullptr;
    }
    void Move(int from, int to) {
        DragOff(from);
        // The rune dropped is the one that the drag off has just written into the handler, so a
        // caller names only the two slots.
        Drop(shown->RuneID(), to);
    }
    std::string Refusal(int text) const { return screen->GetUIString(text); }

    std::shared_ptr<hero_testing::AnsweringGlobal> boxes = std::make_shared<hero_testing::AnsweringGlobal>();
    SingleEquipRune* page = nullptr;
    PanelEquipRune* screen = nullptr;
    engine::GameObject* drag = nullptr;
    RuneListHandler* shown = nullptr;
};

TEST_F(PanelEquipRuneTest, TheLastPageIndexIsTheCountOverTwelveAndOneForAnEmptyList) {
    // With twelve to a page, 12 and 13 runes both give 1 and 25 give 2, by whole division. An
    // empty list gives 1 and not 0.
    for (const auto& [owned, last] : {std::pair{0, 1}, std::pair{12, 1}, std::pair{13, 1}, std::pair{25, 2}}) {
        int left = owned;
        // Unique runes (another hero's are never listed) are not owned here.
        for (const SingleRune& rune : ManagerRune::Instance().GetItems())
            Own(rune.ID(), rune.Rarity() != 4 && left-- > 0 ? 1 : 0);
        if (left > 0) GTEST_FAIL() << "too few runes for " << owned;
        screen->SetReloadShowingData();
        Run(2);
        EXPECT_EQ(screen->LastPage(), last) << owned;
    }
}

TEST_F(PanelEquipRuneTest, AUniqueRuneOfAnotherHeroIsNeverListedAndCopiesOnThePageAreTakenFromTheCount) {
    const auto& list = screen->CurrentList();
    EXPECT_EQ(std::count(list.begin(), list.end(), OtherUnique), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), OwnUnique), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), FreeUnique), 1);
    Drop(Hp1, 3);
    Drop(Hp1, 4);
    const RuneListHandler* card = nullptr;
    for (const auto& item : screen->Items())
        if (item->GetGameObject().ActiveSelf() && item->RuneID() == Hp1) card = item.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->RuneCount(), 0) << "both copies on the page";
}

TEST_F(PanelEquipRuneTest, EachRefusedDropShowsItsMessageAndLeavesThePage) {
    Drop(Heavy, 3);
    Drop(Heavy, 4);
    EXPECT_EQ(boxes->boxes.back(), Refusal(PanelEquipRune::TextCost)) << "20 + 20 > 26";
    // The page is emptied so that the first Heavy's 20 points cannot cause the next refusal.
    page->ClearAllEquip();
    // Four HP runes cost 8 points and a fifth would make 10, well under 26, so only the limit on a
    // kind can refuse it.
    for (int id : {Hp1, Hp2, Hp3, Hp4}) Drop(id, -1);
    Drop(Hp5, -1);
    EXPECT_EQ(boxes->boxes.back(), Refusal(PanelEquipRune::TextKind)) << "a fifth rune of a kind";
    Drop(OtherUnique, 0);
    // Hero 3 may have no record, and the message is then expected with an empty name.
    const SingleHero* other = ManagerHero::Instance().GetItem(OtherHero);
    EXPECT_EQ(boxes->boxes.back(), screen->GetUIString(PanelEquipRune::TextOtherHero, other ? other->Name() : ""));
    // All 13 slots are open except slot 9, so the drop on slot 9 meets a closed slot.
    ManagerHero::Instance().RuneSlotLimit(0x1FFF & ~(1 << 9));
    Drop(Plain, 9);
    EXPECT_EQ(boxes->boxes.back(), Refusal(PanelEquipRune::TextUnusable));
}

TEST_F(PanelEquipRuneTest, ARuneDroppedOnTheAreaWithEveryUsableSlotFullIsRefused) {
    // The slots every player has: 0 and 3 to 8.
    ManagerHero::Instance().RuneSlotLimit(505);
    // Seven runes for seven open slots, the unique one for slot 0 and the others for 3 to 8. They
    // cost 3 + 6 * 2 = 15 points.
    for (int id : {FreeUnique, Hp1, Hp2, Hp3, Hp4, Plain, Plain}) Drop(id, -1);
    ASSERT_EQ(page->GetEmptySlot(), -1);
    const Slots before = page->equipRuneID();
    // Heavy would also break the cost limit, 15 + 20 = 35, yet the message is the one for a full
    // area, so that check has to come first.
    Drop(Heavy, -1);
    EXPECT_EQ(boxes->boxes.back(), Refusal(PanelEquipRune::TextAreaFull));
    EXPECT_EQ(page->equipRuneID(), before);
}

TEST_F(PanelEquipRuneTest, ThisHerosUniqueRuneGoesToSlotZeroWhereverItIsDropped) {
    Drop(FreeUnique, 0);
    ASSERT_EQ(page->GetRuneID(0), FreeUnique);
    // The target slot 8 is ignored: the rune goes to slot 0 and replaces the one there, which is
    // not moved to slot 8.
    Drop(OwnUnique, 8);
    EXPECT_EQ(page->GetRuneID(0), OwnUnique);
    EXPECT_EQ(page->GetRuneID(8), 0);
    const auto& ids = page->equipRuneID();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), FreeUnique), 0) << "the rune that stood there left the page";
    Drop(FreeUnique, 5);
    EXPECT_EQ(page->GetRuneID(5), 0) << "a unique rune of no hero only goes to the gold slots";
}

TEST_F(PanelEquipRuneTest, DraggingBetweenSlotsSwapsFromAnySlotAndAReleaseElsewhereIsForgotten) {
    Drop(Hp1, 4);
    Drop(Hp2, 7);
    // Taking the rune off slot 4 makes that the source slot, and the drop on 7 sends the rune
    // found there back to 4.
    Move(4, 7);
    EXPECT_EQ(page->GetRuneID(7), Hp1);
    EXPECT_EQ(page->GetRuneID(4), Hp2);
    Drop(FreeUnique, 0);
    Drop(Hp3, 1);
    // Here the source slot stays empty: Hp3 leaves the page instead of moving to slot 0, unlike in
    // the swap above.
    Move(0, 1);
    EXPECT_EQ(page->GetRuneID(1), FreeUnique);
    EXPECT_EQ(page->GetRuneID(0), 0) << "a unique rune displaces nothing: the rune it replaced left the page";
    // A rune dragged off slot 4 and released outside stays off; the next
    // list drop has no source slot.
    DragOff(4);
    EXPECT_EQ(page->GetRuneID(4), 0);
    // Starting a drag from the list clears the source slot. Otherwise the next drop would treat
    // slot 4 as its source and move Hp1 there.
    engine::UIDragDropContainer::Get(*screen->pageView)->onDragged(Dragged(Hp4));
    Drop(Hp4, 7);
    EXPECT_EQ(page->GetRuneID(7), Hp4);
    EXPECT_EQ(page->GetRuneID(4), 0) << "the displaced rune went nowhere";
    EXPECT_EQ(screen->DragIdx(), -1);
}

TEST_F(PanelEquipRuneTest, ThePageShowsItsPointsItsUniqueTextAndASummaryRowPerAbility) {
    EXPECT_EQ(screen->lbUniqueText->Text(), PanelEquipRune::NoUniqueText);
    EXPECT_FALSE(screen->Label_Rune_Type[0]->GetGameObject().ActiveSelf()) << "no runes, no rows";
    Drop(Hp1, 3);
    Drop(Plain, 4);
    Drop(OwnUnique, 0);
    // The three runes cost 2, 2 and 3 points, so 26 - 7 = 19 are left.
    EXPECT_EQ(screen->RestPoint->Text(), std::to_string(SingleEquipRune::MAX_POINT - 2 - 2 - 3));
    EXPECT_EQ(screen->lbUniqueText->Text(), "A rune of heroes.");
    // HP, attack damage and shield make three abilities, so rows 0 to 2 are shown and row 3 is the
    // first hidden one.
    ASSERT_EQ(page->AbilityValue().size(), 3u);
    EXPECT_TRUE(screen->Label_Rune_Type[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->Label_Rune_Type[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->Label_Rune_Type[0]->Text(),
              GameData::GetUIString(PanelUiDefine::RUNE_ABILLITY_TITLE,
                                    PanelEquipRune::GetRuneAbilityTitle(page->AbilityValue()[0].AttrFlag)));
    EXPECT_EQ(PanelEquipRune::GetRuneAbilityTitle(EnumSearchRuneFlags::vShield), 20);
    EXPECT_EQ(PanelEquipRune::GetRuneAbilityTooltipID(EnumSearchRuneFlags::vShield), 112);
    EXPECT_EQ(PanelEquipRune::GetRuneAbilitySprite(EnumSearchRuneFlags::vPCriticalStrike), 14);
    EXPECT_EQ(PanelEquipRune::GetRuneAbilityTitle(3), 1) << "any other value";
}

TEST_F(PanelEquipRuneTest, EveryRedrawStoresTheLoadoutAndARecordWithoutAPageEditsNothing) {
    Drop(Hp1, 3);
    // A separate hero object receives the stored record, so a match proves what was stored and not
    // what the live page holds. Its page counts are set before the record is read into it.
    SingleHero copy(HeroId);
    copy.SetWeaponPageCount(hero->GetWeaponPageCount());
    copy.RunePageCount(2);
    // The test never asks for a save; the record is there because the redraw after the drop stored
    // it.
    const auto record = SyncValueSystem::GetHeroEquip(HeroId);
    ASSERT_TRUE(record);
    ASSERT_EQ(HeroLoadoutRecord::Read(copy, *record), HeroLoadoutRecord::ReadResult::Done);
    EXPECT_EQ(copy.GetRunePage(0)->GetRuneID(3), Hp1);

    // Leaving for home first makes the screen open again with the new parameter. Page 7 does not
    // exist, as the hero has two pages, so the screen gets none.
    Go("home");
    Go("equip_rune", RuneEquipParm{HeroId, 7});
    EXPECT_EQ(screen->Page(), nullptr);
    Drop(Hp2, 4);
    EXPECT_EQ(page->GetRuneID(4), 0) << "the previous page is not edited";
    // A count of -1 is how a slot marks itself as locked; 0 would be a count like that of the
    // used-up card in an earlier test.
    for (const auto& slot : screen->Slots()) EXPECT_EQ(slot->RuneCount(), -1) << "every slot shows locked";
}

TEST_F(PanelEquipRuneTest, AnEmptyRenameNamesThePageByItsIndexFromZero) {
    boxes->answers = {MsgboxAck::Yes};
    boxes->typed = "";
    // The title press is a routine that waits for its box, so it runs as a task on the screen's
    // worker and the test pumps until it is done.
    QxCoroutine node = screen->GetWorker().AddParalleledTask(RoutinePtr(screen->OnPressTitle()));
    ASSERT_TRUE(RunUntil([&] { return node.isDone(); }));
    // The number in the default name is the page's index, so the first page is named with 0.
    EXPECT_EQ(page->PageName, GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, 2, "0"));
    boxes->answers = {MsgboxAck::Close};
    node = screen->GetWorker().AddParalleledTask(RoutinePtr(screen->OnPressTitle()));
    ASSERT_TRUE(RunUntil([&] { return node.isDone(); }));
    EXPECT_EQ(page->PageName, GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, 2, "0")) << "cancelled";
}

TEST_F(PanelEquipRuneTest, TheComposeModeListsTheCatalogueButNoQuestRunes) {
    screen->onPanelTutorial({3});
    Run(2);
    EXPECT_EQ(screen->RuneMode(), PanelEquipRune::eRunePageMode::COMPOSE);
    EXPECT_EQ(screen->pageTitle->Text(), GameData::GetUIString(PanelUiDefine::PANEL_RUNE, 2));
    // With no copies left, Plain would drop out of a list of owned runes; that it is still found
    // shows that this mode lists by the catalogue.
    Own(Plain, 0);
    screen->SetReloadShowingData();
    Run(2);
    const auto& list = screen->CurrentList();
    EXPECT_EQ(std::count(list.begin(), list.end(), Plain), 1) << "not owned, listed";
    Run(30);
    screen->onPanelTutorial({4});
    Run(2);
    EXPECT_EQ(screen->RuneMode(), PanelEquipRune::eRunePageMode::NORMAL);
    // The name goes through the markup escape before it is drawn, so the label has to be compared
    // with the escaped text.
    EXPECT_EQ(screen->pageTitle->Text(), engine::TextMarkup::Escape(page->PageName));
}

TEST_F(PanelEquipRuneTest, AutoSettingFillsThePageInTheNormalModeAndClearAllEmptiesIt) {
    // Starts from the compose mode so that the button has to switch the mode back before it fills
    // the page.
    screen->ChangeMode(PanelEquipRune::eRunePageMode::COMPOSE);
    Run(30);
    screen->OnClickAutoSetting();
    EXPECT_EQ(screen->RuneMode(), PanelEquipRune::eRunePageMode::NORMAL);
    // This refers to the page's own array, so the same name shows the emptied slots after the
    // clear below.
    const auto& ids = page->equipRuneID();
    EXPECT_GT(std::count_if(ids.begin(), ids.end(), [](int id) { return id > 0; }), 0) << "filled from the owned runes";
    // No frame runs between the click and this check, so the button has to redraw the slots
    // itself.
    EXPECT_EQ(screen->Slots()[3]->RuneID(), page->GetRuneID(3)) << "and drawn";
    screen->OnClickClearAllRune();
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id == 0; }));
    EXPECT_EQ(screen->RestPoint->Text(), std::to_string(SingleEquipRune::MAX_POINT));
}

TEST_F(PanelEquipRuneTest, TheScreenAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // The items' flow looks come from the UI generator: a seeded one draws alike on every run.
    engine::RandomSource generator(11);
    // The generator is set before the screen is opened again, so that the items draw their looks
    // from the seeded sequence.
    screen->SetRandomSource(&generator);
    Go("home");
    Go("equip_rune", RuneEquipParm{HeroId, 0});
    Drop(OwnUnique, 0);
    Drop(Hp1, 3);
    Drop(Plain, 4);
    Run(45);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "equip_rune.png", "equip_rune");
    // The generator lives on this test's stack while the screen keeps a pointer to it, so the
    // pointer is reset before the generator goes away.
    screen->SetRandomSource(nullptr);
}

} // namespace
} // namespace game
