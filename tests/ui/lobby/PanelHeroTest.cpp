// The hero collection in the lobby: its pages of 20 with the placeholder
// after the last hero, the type filter, the six purposes' clicks and long
// presses, and the portrait's clearing against the development server.

#include "ui/lobby/pages/PanelHero.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "player/equip/ManagerHero.h"
#include "player/social/ManagerGuild.h"
#include "panels/ItemFilter.h"
#include "panels/QxEventListener.h"
#include "engine/ui/UISprite.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Mode = PanelHeroParm::ePanelHeroMode;
using Kind = PanelHero::SlotKind;

// Heroes made for a test: ids from 1001, sorts 1 up, types by turn.
class MadeHeroes {
public:
    // Hero i gets ID 1001 + i and Sort i + 1, so the Sort order equals the creation order. typeOf
    // is a plain function pointer, so a lambda passed here cannot capture anything.
    explicit MadeHeroes(int count, std::uint32_t (*typeOf)(int) = [](int) { return EnumHeroTypeFlags::eTank; }) {
        for (int i = 0; i < count; ++i) {
            auto hero = std::make_unique<SingleHero>(1001 + i);
            hero->Sort = i + 1;
            hero->TypeFlag = typeOf(i);
            heroes_.push_back(std::move(hero));
        }
        // The source builds a new list of raw pointers at each call, while this object keeps the
        // ownership. It captures this, so the object has to stay where it is for as long as the
        // source is set.
        PanelHero::SetHeroSource([this] {
            std::vector<SingleHero*> list;
            for (const auto& hero : heroes_) list.push_back(hero.get());
            return list;
        });
    }
    // Removes the source before heroes_ is destroyed; otherwise PanelHero would keep a lambda with
    // a dangling this. A test's locals go before its TearDown runs, so the source is already gone
    // by then.
    ~MadeHeroes() { PanelHero::SetHeroSource(nullptr); }
    // The index counts from 0, so heroes[2] is the hero with ID 1003. Changes through the
    // reference reach the panel's list, which points to the same object.
    SingleHero& operator[](int i) { return *heroes_[std::size_t(i)]; }

private:
    // Held by unique_ptr so that each hero's address stays the same while the vector grows.
    std::vector<std::unique_ptr<SingleHero>> heroes_;
};

// Runs the hero panel in a lobby that is linked to the development server. Open brings the panel
// up for one purpose, the tests call its handlers directly, and the Pump helpers advance the
// engine and the link together until the result can be read.
class PanelHeroTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        link.Connect();
        // Set before the lobby is entered, and keeps the bodies of command 327 alone, in order of
        // arrival. The bytes are copied, so a test can wait on the size of settings and then
        // compare an entry.
        link.server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            if (request.command == 327) settings.emplace_back(request.body.begin(), request.body.end());
        });
        ReturningPlayer();
        EnterLobby();
    }
    // PanelHeroMode is static and would carry a test's purpose over into the next one.
    void TearDown() override { PanelHero::PanelHeroMode = Mode::PVP_Select; }
    void Pump(int frames) { lobby_testing::PumpFrames(engine, link, frames); }
    bool PumpUntil(const std::function<bool()>& condition, int limit = 300) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    // Returns a value, so it has to use EXPECT_TRUE: gtest's ASSERT macros work only in functions
    // returning void. The two extra frames after the panel turns active let it fill its slots
    // before a test reads them.
    PanelHero* Open(Mode mode) {
        PanelHeroParm parm;
        parm.PanelHeroMode = mode;
        lobby->SwitchSubScene("hero", parm, false, true);
        EXPECT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "hero" && Active(PanelHero::PanelName); }));
        Pump(2);
        return Panels().GetPanel<PanelHero>(PanelHero::PanelName);
    }
    bool Reached(const char* page) {
        return PumpUntil([&] { return lobby->SubSceneName() == page; });
    }
    // Reads the kinds back from the widgets, to compare with what SlotOf computes. The active flag
    // is tested first, so an ID left on a hidden slot does not count; an active slot with hero ID
    // 0 is the placeholder.
    static std::vector<Kind> Kinds(const PanelHero& panel) {
        std::vector<Kind> kinds;
        for (const auto& slot : panel.btnHeroChoice) {
            if (!slot->GetGameObject().ActiveSelf()) kinds.push_back(Kind::Hidden);
            else kinds.push_back(slot->GetHeroID() == 0 ? Kind::Placeholder : Kind::Hero);
        }
        return kinds;
    }
    static bool ComingMark(const HeroHandler& slot) { return slot.ComingSoonMark->ActiveSelf(); }

    testing::DevServerLink link;
    std::vector<std::vector<std::uint8_t>> settings;
};

TEST(PanelHeroSlotsTest, APageListsItsHeroesThenOnePlaceholderThenNothing) {
    // The page count rounds up: 41 heroes at 20 a page fill two pages and start a third, while 40
    // fill exactly two.
    EXPECT_EQ(PanelHero::PageCount(41), 3);
    EXPECT_EQ(PanelHero::PageCount(40), 2);
    EXPECT_EQ(PanelHero::PageCount(0), 0);
    // The arguments are hero count, page and slot, both counted from 0. Page 2 slot 0 is index 2 *
    // 20 + 0 = 40, the last of 41 heroes; index 41 equals the count and is the placeholder, and
    // index 42 is past it.
    EXPECT_EQ(PanelHero::SlotOf(41, 2, 0), Kind::Hero);
    EXPECT_EQ(PanelHero::SlotOf(41, 2, 1), Kind::Placeholder);
    EXPECT_EQ(PanelHero::SlotOf(41, 2, 2), Kind::Hidden);
    EXPECT_EQ(PanelHero::SlotOf(40, 1, 19), Kind::Hero) << "a full page has no placeholder";
    // An empty list has 0 pages, yet its first slot still holds the placeholder.
    EXPECT_EQ(PanelHero::SlotOf(0, 0, 0), Kind::Placeholder);
}

TEST_F(PanelHeroTest, FortyOneHeroesMakeThreePagesTheLastWithOneHeroAndThePlaceholder) {
    MadeHeroes heroes(41);
    PanelHero* panel = Open(Mode::PVP_Select);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_EQ(panel->MaxPage(), 3);
    EXPECT_EQ(Kinds(*panel), std::vector<Kind>(20, Kind::Hero));
    EXPECT_FALSE(panel->btnBackPage->ActiveSelf());
    EXPECT_TRUE(panel->btnNextPage->ActiveSelf());
    panel->OnNextPage();
    Pump(1);
    panel->OnNextPage();
    Pump(1);
    // CurrentPage counts from 0 while MaxPage is a count, so page 2 is the last of 3.
    ASSERT_EQ(panel->CurrentPage(), 2);
    std::vector<Kind> expected(20, Kind::Hidden);
    expected[0] = Kind::Hero;
    expected[1] = Kind::Placeholder;
    EXPECT_EQ(Kinds(*panel), expected);
    // The hero at index 40 has ID 1001 + 40 = 1041.
    EXPECT_EQ(panel->btnHeroChoice[0]->GetHeroID(), 1041);
    EXPECT_TRUE(ComingMark(*panel->btnHeroChoice[1]));
    EXPECT_FALSE(ComingMark(*panel->btnHeroChoice[0]));
    EXPECT_FALSE(panel->btnNextPage->ActiveSelf());
    EXPECT_TRUE(panel->btnBackPage->ActiveSelf());
    panel->OnNextPage();
    EXPECT_EQ(panel->CurrentPage(), 2) << "no page after the last";

    // Leaving on page 2 and coming back starts there again.
    lobby->SwitchSubScene("home", {}, false, false);
    ASSERT_TRUE(Reached("home"));
    panel = Open(Mode::PVP_Select);
    EXPECT_EQ(panel->CurrentPage(), 2);
}

TEST_F(PanelHeroTest, FortyHeroesMakeTwoFullPagesWithoutAPlaceholder) {
    MadeHeroes heroes(40);
    PanelHero* panel = Open(Mode::PVP_Select);
    panel->OnNextPage();
    Pump(1);
    EXPECT_EQ(panel->MaxPage(), 2);
    EXPECT_EQ(Kinds(*panel), std::vector<Kind>(20, Kind::Hero));
    for (const auto& slot : panel->btnHeroChoice) EXPECT_FALSE(ComingMark(*slot));
}

TEST_F(PanelHeroTest, TheTankFilterTwiceListsAllAndTankThenMageListsTheMages) {
    // Even indexes are tanks and odd ones mages, so each type has 4 of the 8 heroes.
    MadeHeroes heroes(8, [](int i) { return i % 2 == 0 ? EnumHeroTypeFlags::eTank : EnumHeroTypeFlags::eMages; });
    PanelHero* panel = Open(Mode::PVP_Select);
    ASSERT_EQ(panel->CurrentList().size(), 8u);
    panel->OnItemFilterSelect(0);
    Pump(1);
    EXPECT_EQ(panel->CurrentList().size(), 4u);
    EXPECT_TRUE(panel->itemFilter->IsSelected(0));
    panel->OnItemFilterSelect(0);
    Pump(1);
    EXPECT_EQ(panel->CurrentList().size(), 8u) << "the same type again lists all";
    EXPECT_EQ(panel->itemFilter->Flags(), 0u);
    // Both selections come without a frame between them. The second type replaces the first; if
    // the two added up, the list would have 8 heroes instead of 4.
    panel->OnItemFilterSelect(0);
    panel->OnItemFilterSelect(3);
    Pump(1);
    ASSERT_EQ(panel->CurrentList().size(), 4u);
    for (const SingleHero* hero : panel->CurrentList()) EXPECT_EQ(hero->TypeFlag, EnumHeroTypeFlags::eMages);
    EXPECT_FALSE(panel->itemFilter->IsSelected(0));
    EXPECT_TRUE(panel->itemFilter->IsSelected(3));
}

TEST_F(PanelHeroTest, ChangeHeadTakesAnOwnedHerosFirstSkinAndGoesBackToTheSettings) {
    ManagerHero& manager = ManagerHero::Instance();
    // Works on the shared hero manager, not on made heroes, so the flags are set for every hero
    // here and cleared again at the end of the test.
    for (auto& hero : manager.GetItems()) hero->isBought = hero->ID() == 2;
    PanelHero* panel = Open(Mode::ChangeHead);
    ASSERT_GE(panel->CurrentList().size(), 2u);
    // The clicks below go by slot, so the test first makes sure that slots 0 and 1 hold heroes 1
    // and 2.
    ASSERT_EQ(panel->CurrentList()[0]->ID(), 1);
    ASSERT_EQ(panel->CurrentList()[1]->ID(), 2);
    const int before = PlayerGlobal::Instance()->myShowSkin();
    panel->OnHeroClick(0);
    // A few frames give a wrong scene change the time to show up before the name is checked.
    Pump(3);
    EXPECT_EQ(lobby->SubSceneName(), "hero") << "an unowned hero does nothing";
    EXPECT_EQ(PlayerGlobal::Instance()->myShowSkin(), before);
    panel->OnHeroClick(1);
    EXPECT_EQ(PlayerGlobal::Instance()->myShowSkin(), 20) << "hero 2's first skin";
    EXPECT_TRUE(Reached("config"));
    for (auto& hero : manager.GetItems()) hero->isBought = false;
}

TEST_F(PanelHeroTest, ChangeHeadMarksTheShownSkinsHeroAndClearingSendsSkinZero) {
    // Set before the panel opens, which then marks the hero that owns the skin: hero 2, in slot 1.
    PlayerGlobal::Instance()->myShowSkin(21);
    PanelHero* panel = Open(Mode::ChangeHead);
    EXPECT_EQ(panel->IndicatedSlot(), 1) << "hero 2 owns skin 21";
    EXPECT_TRUE(panel->btnClearShowHero->ActiveSelf());
    panel->ClearShowHero();
    ASSERT_TRUE(PumpUntil([this] { return settings.size() == 1; }));
    // The body is one byte 0 followed by three little-endian 32-bit numbers: 7, 1 and 0, the last
    // being the cleared skin.
    EXPECT_EQ(settings[0], (std::vector<std::uint8_t>{0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})) << "327 (7, 1, 0)";
}

TEST_F(PanelHeroTest, EmptyAndComingSlotsOnlyTellSoAndALongPressOnAHeroOpensItsStory) {
    MadeHeroes heroes(3);
    // A Sort of 45 turns this hero into a coming one. It is still the highest of the three, so the
    // hero stays in slot 2 and the placeholder in slot 3.
    heroes[2].Sort = 45;  // coming
    PanelHero* panel = Open(Mode::PVP_Select);
    // Drops boxes shown before this point, since the next check compares the whole list.
    global->boxes.clear();
    panel->OnHeroClick(2);
    panel->OnHeroClick(3);  // the placeholder
    EXPECT_EQ(global->boxes, std::vector<std::string>(2, panel->GetUIString(15)));
    panel->OnHeroPress(2);
    panel->OnHeroPress(3);
    EXPECT_EQ(global->boxes.back(), "Coming Soon...");
    Pump(5);
    EXPECT_EQ(lobby->SubSceneName(), "hero") << "the message is all: no story after it";
    EXPECT_EQ(panel->btnHeroChoice[2]->Sprite_heroicon->GetColor().r, 1.0f) << "a coming hero is white";
    EXPECT_LT(panel->btnHeroChoice[0]->Sprite_heroicon->GetColor().r, 1.0f) << "an unusable one grey";
    panel->OnHeroPress(0);
    EXPECT_TRUE(Reached("heroequip"));
}

TEST_F(PanelHeroTest, ABattlePickReturnsHomeWithAUsableHeroAndOpensTheStoryOfAnotherUntilItIsBought) {
    MadeHeroes heroes(3);
    // Hero 0 becomes usable without being owned, while hero 1 stays neither owned nor free; the
    // two take different ways out of the same pick.
    heroes[0].isFreeUse = SingleHero::HERO_FREE_STATE_PVP;
    PanelHero* panel = Open(Mode::PVP_Select);
    panel->OnHeroClick(1);
    EXPECT_EQ(panel->SelectHeroNotBuyId(), 1002);
    ASSERT_TRUE(Reached("heroequip"));
    // Bought while the hero page is closed, so the next Open finds the pending pick 1002 owned and
    // stores it as the last used hero.
    heroes[1].isBought = true;
    panel = Open(Mode::PVP_Select);
    EXPECT_EQ(panel->IndicatedSlot(), 1) << "the unowned pick stays marked";
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), 1002) << "bought on its story page: now the last used hero";
    panel->OnHeroClick(0);
    // Picking a usable hero drops the pending pick; -1 stands for none.
    EXPECT_EQ(panel->SelectHeroNotBuyId(), -1);
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), 1001);
    EXPECT_TRUE(Reached("home"));
}

TEST_F(PanelHeroTest, TheWeaponPurposeShowsTheBottomBarAndOpensTheOwnedHerosWeaponPage) {
    // Hero 1 sits in slot 0, the slot clicked below. The flag belongs to the shared manager and is
    // therefore taken back at the end.
    ManagerHero::Instance().GetItem(1)->isBought = true;
    PanelHero* panel = Open(Mode::HeroEquip);
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Show);
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    panel->OnHeroClick(0);
    EXPECT_TRUE(Reached("heroequip"));
    ManagerHero::Instance().GetItem(1)->isBought = false;
}

TEST_F(PanelHeroTest, TheGuildPictureTakesTheFirstSkinAndBackGoesToTheGuildsSettings) {
    ManagerHero::Instance().GetItem(2)->isBought = true;
    PanelHero* panel = Open(Mode::ChangeGuildPic);
    EXPECT_EQ(PanelFrame::panelFrameMode(), PanelFrame::eFrameMode::Guild);
    panel->OnHeroClick(1);
    // Read right after the click, with no frame run: the client stores hero 2's first skin itself
    // before the page changes.
    EXPECT_EQ(ManagerGuild::Instance().ShowSkin(), 20);
    EXPECT_TRUE(Reached("guild"));
    ManagerHero::Instance().GetItem(2)->isBought = false;
}

} // namespace
} // namespace game
