// The lobby home in the lobby scene: what showing it does to the carousel,
// the choice it reports to a weapon-hunt partner, its purchase buttons and
// celebration, and the layout of its mode menus.

#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/items/HeroBigHandler.h"
#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/StageManager.h"
#include "panels/AnimateList.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "battle/ManagerReplay.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/ManagerGuild.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/ListRowBases.h"
#include "ui/lobby/home/HeroScroll.h"
#include "engine/core/Input.h"
#include "engine/ui/UITap.h"
#include "ui/login/PanelNewbieTutor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;

// Fixture that enters the lobby before each test and keeps pointers to the lobby page and its hero
// carousel. The tests measure time in frames passed to Run: at 30 frames a second, 12 frames are
// 0.4 s. Much of what they set is static or sits in singletons and outlives a test, so SetUp fixes
// the starting values and TearDown puts back what tests leave behind.
class PanelLobbyScreenTest : public LobbyTestWorld {
protected:
    // The order matters: the bought heroes and the chosen hero must be in place before EnterLobby,
    // because the page reads them when it shows. A failed ASSERT in SetUp makes gtest skip the
    // test body, so tests may use page and ring without a null check.
    void SetUp() override {
        // The numbers are the functions the player has unlocked. Tests that need more call this
        // again with a longer list, such as one with 40 added for the daily bonus.
        ReturningPlayer({20, 21, 22, 25});
        // The carousel lists the heroes the player may use: twelve of them.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        // The same chosen and last hero whatever ran before.
        PanelLobby::ChooseHeroID = 2;
        // Equal to ChooseHeroID above, so the first show has no other hero to slide to.
        ClientPrefs::SetLastUseHeroID(2);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsActive());
        ring = page->HeroScroller.Get();
        ASSERT_NE(ring, nullptr);
        // At rest, with no slide show or wait queued behind the page's show.
        ASSERT_TRUE(RunUntil([this] { return !ring->IsSwipeing() && !ring->empty() && page->GetWorker().isDone(); }, 600));
    }
    // Runs even when an ASSERT ended the test body early, so shared state that must not leak into
    // the next test belongs here rather than at the end of a test. The fight info goes first
    // because WeaponHuntWithPartner leaves players and a fight type in the match singleton.
    void TearDown() override {
        ManagerMatch::Instance()->InitFightInfo();
        ClientPrefs::SetIsShowTutorialList(false);
        ManagerGuild::Instance().returnToGuildLegend = false;
        ManagerDailyBonus::Instance()->DailyBounsList.clear();
        PanelLobby::isOpenWyvip = false;
    }
    // Redraws the page in `mode` and lets its menu lay out.
    void RedrawIn(LobbyType mode) {
        // The mode is static and the mark asks for the redraw, so calling this with the mode
        // already shown still redraws; tests use that after changing a flag or a preference. The
        // 30 frames are one second, longer than the half second for which a new menu type blocks
        // the buttons.
        SubSceneHome::SetLobbyShowType(mode);
        page->MarkUIDirty();
        Run(30);
    }
    static bool Enabled(const engine::Ref<engine::GameObject>& entry) {
        return entry->GetComponent<engine::UIButton>()->IsEnabled();
    }
    // The player in team 1 with a partner there, in a weapon hunt of `type`.
    static void WeaponHuntWithPartner(int type = ManagerMatch::FIGHT_FRIEND_WEAPON) {
        // The same self object is both the match's own player and an entry of the player list, so
        // the list holds exactly one other member of team 1. The fight type is a parameter so that
        // a test can keep the partner and vary only the type.
        ManagerMatch& match = *ManagerMatch::Instance();
        match.FightType(type);
        auto self = std::make_shared<MatchPlayer>();
        self->TeamID = 1;
        auto partner = std::make_shared<MatchPlayer>();
        partner->TeamID = 1;
        match.Self(self);
        match.PlayerList() = {self, partner};
    }
    // Calls OnClick on the button's handlers directly, without a touch position or a hit test. A
    // click therefore reaches a button that is covered, disabled or hidden, and what ignores it
    // must be the page's own logic. The ASSERT leaves only this helper, not the calling test.
    static void Click(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        engine::UICamera::Notify(button.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }
    bool TutorListShown() { return Active(PanelNewbieTutor::PanelName); }
    glm::vec3 At(const engine::Ref<engine::GameObject>& object) const { return object->GetTransform().LocalPosition(); }
    // One hidden element is enough for false, so a group half way through its animation does not
    // count as shown. A group without elements would count as shown.
    bool GroupShown(int group) const {
        for (AnimateList::Element* element : page->HeroButtonAnim->GetGroupElements(group))
            if (!element->shown) return false;
        return true;
    }

    // Both belong to the lobby scene and are not deleted here. Tests go on using them after a
    // switch to another sub-scene and back.
    PanelLobbyScreen* page = nullptr;
    HeroScroll* ring = nullptr;
};

// Guards against a needless slide: when the chosen hero is already the last used one, showing the
// page must leave the carousel's position exactly as it was, hence the exact comparison of floats.
TEST_F(PanelLobbyScreenTest, ShownWithoutAValueOnTheLastHeroItDoesNotSlide) {
    PanelLobby::ChooseHeroID = ClientPrefs::LastUseHeroID();
    const float fixed = ring->FixedValue();
    page->SetActive(true);
    Run(2);
    EXPECT_EQ(ring->FixedValue(), fixed);
}

// The cards are made when the roster comes, after the page was loaded on the
// UI layer: they once stayed on the default layer, where no camera hands out
// touches, and a finger on a side card slid nothing. A touch at the card
// next to the centre reaches it, and the ring slides that hero to the centre.
TEST_F(PanelLobbyScreenTest, AFingerOnTheCardBesideTheCentreSlidesItsHeroToTheCentre) {
    const int centre = ring->CurrentHeroIndex();
    // Wraps round the ring: with twelve cards, the neighbour of index 11 is 12 % 12 = 0.
    const int beside = (centre + 1) % ring->CardCount();
    engine::GameObject& card = ring->GetHeroHandler(beside)->GetGameObject();
    EXPECT_EQ(card.Layer(), page->GetGameObject().Layer());
    const std::optional<glm::vec2> at = engine::UITap::DrawnCentre(card);
    ASSERT_TRUE(at);
    // Checks the hit test before any input is sent, so a failure here means that something else
    // takes the touch, while a later one means that the card took it and did not slide.
    ASSERT_EQ(engine::UITap::Reached(*at), &card);
    // Down and up carry the same finger id and the same point, with a frame between them, so the
    // page sees a tap and not a drag.
    engine.GetInput().Push(engine::InputEvent::TouchDown(1, engine::UITap::ToInput(*at)));
    Run(1);
    engine.GetInput().Push(engine::InputEvent::TouchUp(1, engine::UITap::ToInput(*at)));
    Run(1);
    ASSERT_TRUE(RunUntil([this] { return !ring->IsSwipeing(); }, 300));
    EXPECT_EQ(ring->CurrentHeroIndex(), beside);
}

// Follows one choice from the slide to the wire: the carousel settles, the page waits 0.4 s, then
// sends one request and stores the hero as both the chosen and the last used one.
TEST_F(PanelLobbyScreenTest, ASettleInAFriendWeaponHuntSendsTheChoiceAfterFourTenths) {
    WeaponHuntWithPartner();
    const int hero = ring->GetCurHeroID();
    ring->SetSlide(1);
    ASSERT_TRUE(RunUntil([this] { return !ring->IsSwipeing(); }));
    const int chosen = ring->GetCurHeroID();
    ASSERT_NE(chosen, hero);
    // Ten frames are 0.33 s, still inside the wait. The next step allows five more, so the request
    // must go out by frame 15, around the expected frame 12.
    Run(10);
    EXPECT_EQ(page->ChooseRequestsSent(), 0) << "not before 0.4 s (12 frames)";
    ASSERT_TRUE(RunUntil([this] { return page->ChooseRequestsSent() == 1; }, 5));
    const std::vector<std::uint8_t> bytes = page->LastChooseRequest();
    // The size is checked before the bytes are indexed. Numbers are little endian: 74 | 0x8000 is
    // 0x804A, so bytes 0 and 1 are 0x4A and 0x80. The hero ID takes bytes 4 and 5, so hero 3 would
    // be 3, 0, and the skin index is the single last byte.
    ASSERT_EQ(bytes.size(), 7u);
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 74 | 0x8000);
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), chosen);
    EXPECT_EQ(bytes[6], PanelLobby::ChooseHeroSkinIndex);
    EXPECT_EQ(PanelLobby::ChooseHeroID, chosen);
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), chosen);
}

TEST_F(PanelLobbyScreenTest, AFlickWithinFourTenthsOrAnotherFightTypeSendsNothing) {
    WeaponHuntWithPartner();
    ring->SetSlide(1);
    ASSERT_TRUE(RunUntil([this] { return !ring->IsSwipeing(); }));
    ring->SetSlide(1);  // moving again before the 0.4 s are up
    // Twenty frames are more than the twelve of the wait, so a request for the first settle would
    // have left by now if the second slide had not called it off.
    Run(20);
    ASSERT_TRUE(RunUntil([this] { return !ring->IsSwipeing(); }));
    Run(20);
    EXPECT_EQ(page->ChooseRequestsSent(), 1) << "only the second settle's choice goes out";

    // Neither a duel nor the solo weapon hunt, partner or not, tells anyone.
    for (const int type : {ManagerMatch::FIGHT_FREE_1V1, ManagerMatch::FIGHT_WEAPON_HUNT}) {
        // The partner is the same as before and only the fight type differs, so the type alone
        // must stop the request.
        WeaponHuntWithPartner(type);
        ring->SetSlide(1);
        ASSERT_TRUE(RunUntil([this] { return !ring->IsSwipeing(); }));
        Run(20);
        // The counter is never reset in this test: the 1 is the request from the first half, and
        // any new one would make it 2.
        EXPECT_EQ(page->ChooseRequestsSent(), 1) << "fight type " << type;
    }
}

TEST_F(PanelLobbyScreenTest, TheMatchMenuMovesItsButtonInAndBlocksThenAPveModeKeepsTheType) {
    // The Home layout runs once the wait for the carousel behind it is over.
    ASSERT_TRUE(RunUntil([this] { return page->RecentMenuBtnType() == PanelLobby::MenuButtonType::DEFAULT; }, 60));
    // The block from the first layout must be over first, or the check after the switch to Match
    // could pass on the old block.
    ASSERT_TRUE(RunUntil([this] { return !page->coBlockBtn->ActiveSelf(); }, 60));
    // The resting places in Home, one below the other in steps of 130: 30, -100, -230.
    EXPECT_EQ(At(page->btnMenuStage), glm::vec3(-380.0f, 30.0f, 0.0f));
    EXPECT_EQ(At(page->btnMenuEvent), glm::vec3(-380.0f, -100.0f, 0.0f));
    EXPECT_EQ(At(page->btnMenuPvpEvent), glm::vec3(-380.0f, -230.0f, 0.0f));

    SubSceneHome::SetLobbyShowType(LobbyType::Match);
    Run(2);
    EXPECT_TRUE(page->coBlockBtn->ActiveSelf()) << "a new menu type blocks the mode buttons";
    // The positions below are final only once the block is lifted, since the buttons are still
    // moving while it stands.
    ASSERT_TRUE(RunUntil([this] { return !page->coBlockBtn->ActiveSelf(); }, 30));
    EXPECT_EQ(At(page->btnMenuPvp), glm::vec3(-345.0f, 160.0f, 0.0f));
    for (auto* button : {&page->btnMenuStage, &page->btnMenuEvent, &page->btnMenuPvpEvent})
        EXPECT_EQ(At(*button).x, -650.0f);
    // The sub-menu's entries come in one after another.
    // The match room opened on the ladder (function 22 is unlocked), whose
    // entry stands out.
    EXPECT_EQ(At(page->btnLadder1v1Select), glm::vec3(6.0f, 10.0f, 0.0f));
    // The rows are 80 apart (10, -70, -150). The selected ladder entry is pushed out to x = 6,
    // while the others stay at 0.
    EXPECT_EQ(At(page->btnFree1v1Select), glm::vec3(0.0f, -70.0f, 0.0f));
    EXPECT_EQ(At(page->btnPvpTutorialSelect), glm::vec3(0.0f, -150.0f, 0.0f));

    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    Run(1);
    // The block follows a change of menu type and not of lobby mode. Match and Adventure both use
    // the PVP type, so this switch changes the mode and leaves the type alone.
    EXPECT_EQ(page->RecentMenuBtnType(), PanelLobby::MenuButtonType::PVP);
    EXPECT_FALSE(page->coBlockBtn->ActiveSelf()) << "Match to a PvE mode keeps the type: no block";
}

TEST_F(PanelLobbyScreenTest, OnAScreenWiderThanTheLayoutTheHiddenModeButtonsWaitPastItsLeftEdge) {
    engine::UIRoot* root = engine::UIRoot::Find(page->GetTransform());
    ASSERT_NE(root, nullptr);
    // Kept so that the last line can give the root its old size back.
    const glm::vec2 before = root->ScreenSize();
    // A 3:4 tablet: 1280 high, so 960 units across where the menu is laid out in 720.
    root->SetScreenSize({960.0f, 1280.0f});
    RedrawIn(LobbyType::Match);
    ASSERT_TRUE(RunUntil([this] { return !page->coBlockBtn->ActiveSelf(); }, 60));
    Run(30);
    for (auto* button : {&page->btnMenuStage, &page->btnMenuEvent, &page->btnMenuPvpEvent}) {
        SCOPED_TRACE((*button)->Name());
        // Starts far below any real coordinate, so the first corner replaces it. The loop then
        // finds the sprite's rightmost corner: if even that is left of 0, no part of the button
        // can be seen.
        float right = -1e9f;
        for (const glm::vec3& corner : (*button)->GetComponent<engine::UISprite>()->WorldCorners())
            right = std::max(right, engine::UIRoot::WorldToScreen(corner, root->ScreenSize()).x);
        EXPECT_LT(right, 0.0f) << "no edge of a hidden button stays on the screen";
        // On the wide screen the ordinary hiding place is not far enough out, so the page must
        // have moved the button further left than the constant.
        EXPECT_LT(At(*button).x, PanelLobbyScreen::MENU_BUTTON_HIDE_POSE_X);
    }
    root->SetScreenSize(before);
}

TEST_F(PanelLobbyScreenTest, ANewMenuTypeBlocksTheModeButtonsForHalfASecondWhileItsEntriesComeInTurn) {
    ASSERT_TRUE(RunUntil([this] { return page->RecentMenuBtnType() == PanelLobby::MenuButtonType::DEFAULT; }, 60));
    ASSERT_TRUE(RunUntil([this] { return !page->coBlockBtn->ActiveSelf(); }, 60));
    // Taken while the menu is closed, as the base for telling which entries have set off and which
    // still wait.
    const glm::vec3 first = At(page->btnLadder1v1Select);
    const glm::vec3 third = At(page->btnPvpTutorialSelect);
    ASSERT_EQ(first.x, -270.0f) << "closed in Home";

    Click(page->btnMenuPvp);
    ASSERT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Match);
    ASSERT_TRUE(RunUntil([this] { return page->coBlockBtn->ActiveSelf(); }, 3));
    // Counts from the frame in which the block was first seen, not from the click, because the
    // redraw may take up to three frames to raise it.
    int frames = 0;
    Run(3);
    frames += 3;
    // A tenth of a second in: entry 0 set off after 0.05 s, entry 2 waits for 0.15 s.
    EXPECT_GT(At(page->btnLadder1v1Select).x, first.x);
    EXPECT_EQ(At(page->btnPvpTutorialSelect), third);

    // While blocked the mode buttons ignore clicks.
    Click(page->btnMenuPvp);
    Click(page->btnMenuStage);
    // Unblocked, either click would have changed the mode: the first would have gone back Home, as
    // the last click of this test does, so Match here shows that both were ignored.
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Match);
    Run(10);
    frames += 10;
    ASSERT_TRUE(page->coBlockBtn->ActiveSelf()) << "still blocked at 13 frames (0.43 s)";
    // Steps one frame at a time to find when the block ends. The bound of 30 keeps a block that
    // never lifts from hanging the test; it then fails the upper limit below.
    while (page->coBlockBtn->ActiveSelf() && frames < 30) {
        Run(1);
        ++frames;
    }
    // 0.5 s is 15 frames; the sixteenth allows for rounding in the timer.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16) << "half a second at 30 frames a second";

    Click(page->btnMenuPvp);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Home) << "free again: Match goes back Home";
}

TEST_F(PanelLobbyScreenTest, HeroButtonsShowByPriceAndModeAndAHeroPackCelebrates) {
    SingleHero* hero = ManagerHero::Instance().GetItem(ring->GetCurHeroID());
    ASSERT_NE(hero, nullptr);
    // Each call writes shop item 11 again, so the latest offer decides the price. Price type 7 is
    // money and 8 is gold; a second type of 0 means there is no second price, and then the second
    // product is 0 too.
    auto offer = [hero](int type1, int price1, int type2, int price2) {
        SingleShopItemInfo item;
        item.nID = 11;
        item.nGroup = 1;
        item.bIsOpen = true;
        item.nProductType = 2;
        item.nPriceType1 = type1;
        item.nPrice1 = price1;
        item.nProductID1 = hero->ID();
        item.nPriceType2 = type2;
        item.nPrice2 = price2;
        item.nProductID2 = type2 ? hero->ID() : 0;
        ManagerShop::Instance().AddItem(item);
    };
    // Redraws the buttons, gives their animation ten frames and returns the groups that are fully
    // shown. Comparing the whole list also proves that the other groups are hidden, which a check
    // of one group would not.
    auto shows = [this] {
        page->UpdateHeroButtons();
        Run(10);
        std::vector<int> shown;
        for (int group : {1, 2, 3, 7})
            if (GroupShown(group)) shown.push_back(group);
        return shown;
    };
    // SetUp marked the hero as bought, and a bought hero has no buy buttons.
    hero->isBought = false;
    // The shop's rows (item 11 sells a hero), with the server's offer over them.
    ManagerShop::Instance().Reload();
    offer(7, 4500, 8, 90);
    ASSERT_NE(ManagerShop::Instance().GetItemByHero(hero->ID()), nullptr);
    Run(20);
    EXPECT_EQ(shows(), std::vector<int>{1}) << "both prices";
    offer(7, 4500, 0, 0);
    EXPECT_EQ(shows(), std::vector<int>{2}) << "money alone";
    offer(8, 90, 0, 0);
    EXPECT_EQ(shows(), std::vector<int>{3}) << "gold alone";

    offer(7, 4500, 8, 90);
    // The hero stays unbought with both prices on offer, so any change in the buttons from here
    // comes from the free use and the mode alone.
    hero->isFreeUse = SingleHero::HERO_FREE_STATE_PVP;
    EXPECT_EQ(shows(), std::vector<int>{7}) << "free for PvP: no buy buttons in Home, its usable hero's group";
    SubSceneHome::SetLobbyShowType(LobbyType::Match);
    Run(20);
    EXPECT_EQ(shows(), std::vector<int>{}) << "nor in Match";
    SubSceneHome::SetLobbyShowType(LobbyType::Match_Friend);
    Run(20);
    EXPECT_EQ(shows(), std::vector<int>{}) << "nor in Match_Friend";
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    Run(20);
    EXPECT_EQ(shows(), std::vector<int>{1}) << "but in Adventure, where it is not free";
    // The offer is still open; being bought now takes the price buttons away.
    hero->isBought = true;
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    Run(20);
    EXPECT_EQ(shows(), std::vector<int>{7}) << "a bought hero shows group 7 in Home";
    SubSceneHome::SetLobbyShowType(LobbyType::Match_Friend);
    Run(20);
    EXPECT_EQ(shows(), std::vector<int>{}) << "and nothing in the other modes";

    page->OnBuyHero({{ShopBuyData{hero->ID(), 2, 1, 0, 0}}});
    EXPECT_TRUE(page->Celebrating());
    // 1.25 s is 37.5 frames. After 36 frames (1.2 s) the celebration must still run, and four more
    // (40 frames, 1.33 s) must see its end.
    Run(36);
    EXPECT_TRUE(page->Celebrating());
    Run(4);
    EXPECT_FALSE(page->Celebrating()) << "the celebration shows for 1.25 s";
}

TEST_F(PanelLobbyScreenTest, TheTutorialButtonOpensTheTutorialList) {
    ASSERT_FALSE(TutorListShown());
    RedrawIn(LobbyType::System);
    // Asks for the whole hierarchy, because the button's own flag says nothing about whether the
    // menu around it is open.
    ASSERT_TRUE(page->btnTutorial->ActiveInHierarchy()) << "the quests menu is open";
    Click(page->btnTutorial);
    EXPECT_TRUE(RunUntil([this] { return TutorListShown(); }, 60));
}

TEST_F(PanelLobbyScreenTest, BackFromATutorialBattleTheListOpensOnceAndLaterRedrawsKeepTheFightType) {
    // A tutorial battle's end asks for the list; the lobby is entered again.
    ClientPrefs::SetIsShowTutorialList(true);
    // Hiding and showing the page stands for entering the lobby again, since the request is read
    // when the page is shown.
    page->SetActive(false);
    page->SetActive(true);
    // Checked before any frame runs: the show itself sets the type, without waiting for the list
    // to open.
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_TUTORIAL);
    ASSERT_TRUE(RunUntil([this] { return TutorListShown(); }, 60));
    EXPECT_FALSE(ClientPrefs::isShowTutorialList()) << "the list, once shown, clears the request";

    // A request that was still pending would turn the type back to the tutorial at the next redraw
    // and undo the player's later choice.
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_FREE_1V1);
    page->MarkUIDirty();
    Run(3);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FREE_1V1);
}

TEST_F(PanelLobbyScreenTest, TutorialStepSeventeenOpensTheListOnItsLevelPage) {
    page->onPanelTutorial({17});
    ASSERT_TRUE(RunUntil([this] { return TutorListShown(); }, 60));
    auto* list = Panels().GetPanel<PanelNewbieTutor>(PanelNewbieTutor::PanelName);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->levelPage->ActiveSelf()) << "asked with YesOrNo: the player's experience first";
    EXPECT_FALSE(ClientPrefs::isShowTutorialList());
}

TEST_F(PanelLobbyScreenTest, TheRedrawFollowsWhatOtherScreensLeftForIt) {
    // The match room asks to come back, by its flag or a queued next fight.
    PanelLobby_Match::BackToPvpLobby = true;
    // Home is asked for, yet Match comes out: the redraw itself changes the mode when another
    // screen left a request.
    RedrawIn(LobbyType::Home);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Match);
    // The flag is taken back before the queued fight is set, so each cause has to lead to Match by
    // itself.
    PanelLobby_Match::BackToPvpLobby = false;
    PanelLobby_Match::AutoNextFight = 1;
    RedrawIn(LobbyType::Home);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Match);
    // Left set, this would turn the later Home redraws into Match. The two checks that follow
    // still look at the Match layout, since nothing has been redrawn since.
    PanelLobby_Match::AutoNextFight = 0;
    EXPECT_FALSE(page->btnWyvip->ActiveSelf()) << "the VIP and chest buttons stand in Home only";
    EXPECT_FALSE(page->btnPvpReward->ActiveSelf());

    // A stage queued to play next opens the stages.
    StageManager::Instance().GoNextStage = 3;
    RedrawIn(LobbyType::Home);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Adventure);
    StageManager::Instance().GoNextStage = 0;

    RedrawIn(LobbyType::Home);
    EXPECT_TRUE(page->btnWyvip->ActiveSelf());
    EXPECT_TRUE(page->btnPvpReward->ActiveSelf());
    EXPECT_FALSE(page->btnReturnLobby->ActiveSelf()) << "no page to go back to";

    // Home reached from the hero page, remembering it: the way back shows.
    lobby->SwitchSubScene("hero", {}, false, false);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero"; }, 60));
    // The last argument makes the home remember the page it was reached from. The other switches
    // in this test file pass false and leave no way back.
    lobby->SwitchSubScene("home", {}, false, true);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home" && page->IsActive(); }, 60));
    RedrawIn(LobbyType::Home);
    EXPECT_TRUE(page->btnReturnLobby->ActiveSelf());
    RedrawIn(LobbyType::Match);
    EXPECT_FALSE(page->btnReturnLobby->ActiveSelf()) << "Home only";
    RedrawIn(LobbyType::Home);
    // The mode was set to Home again just before, because in Match the button is hidden.
    Click(page->btnReturnLobby);
    EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero"; }, 60));
}

TEST_F(PanelLobbyScreenTest, TheVipButtonShowsWhetherTheVipPageWasOpened) {
    RedrawIn(LobbyType::Home);
    engine::UISprite* vip = page->btnWyvip->GetComponent<engine::UISprite>();
    EXPECT_EQ(vip->SpriteName(), "WyVIP_04");
    EXPECT_EQ(vip->Width(), 95);
    Click(page->btnWyvip);
    Run(2);
    EXPECT_TRUE(PanelLobby::isOpenWyvip);
    // The click alone changes the picture, without a redraw: another sprite, and a width of 110
    // instead of 95.
    EXPECT_EQ(vip->SpriteName(), "WyVIP_05");
    EXPECT_EQ(vip->Width(), 110);
    PanelLobby::isOpenWyvip = false;
    // With the flag cleared, a redraw must bring the narrow sprite back, so the look follows the
    // flag in both directions.
    RedrawIn(LobbyType::Home);
    EXPECT_EQ(vip->Width(), 95);
}

TEST_F(PanelLobbyScreenTest, TheNewsButtonLeadsToAnUnfinishedNewMemberBonusInHomeOnly) {
    RedrawIn(LobbyType::Home);
    EXPECT_FALSE(page->btnNews->ActiveSelf()) << "no bonus group 1";
    // The group did not exist a moment ago; passing true has the manager make it. A LastDay of 1
    // leaves the bonus unfinished, which is what the button waits for.
    ManagerDailyBonus::Instance()->GetDailyBouns(1, true)->LastDay = 1;
    RedrawIn(LobbyType::Home);
    EXPECT_TRUE(page->btnNews->ActiveSelf());
    RedrawIn(LobbyType::Match);
    EXPECT_FALSE(page->btnNews->ActiveSelf()) << "Home only";
    RedrawIn(LobbyType::Home);

    page->OnNews();
    // Gives a wrongly started switch a few frames to show itself before the check that the scene
    // is still the home.
    Run(5);
    EXPECT_EQ(lobby->SubSceneName(), "home") << "the daily bonus function is locked";
    // The same list with 40 added, so the daily bonus function is the only difference between the
    // two calls.
    ReturningPlayer({20, 21, 22, 25, 40});
    page->OnNews();
    EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "dailybonus"; }, 60));
}

TEST_F(PanelLobbyScreenTest, EntriesOfLockedFunctionsAreDisabledAndAnswerWithTheLockMessage) {
    RedrawIn(LobbyType::Match);
    EXPECT_TRUE(Enabled(page->btnFree1v1Select));
    EXPECT_TRUE(Enabled(page->btnLadder1v1Select));
    EXPECT_FALSE(Enabled(page->btnFree2v2Select));
    EXPECT_FALSE(Enabled(page->btnLadder2v2Select));
    EXPECT_FALSE(Enabled(page->btnMissionExpert));
    // A locked entry is greyed out but not hidden, so the player can still press it and learn when
    // it opens.
    EXPECT_TRUE(page->btnLadder2v2Select->ActiveSelf()) << "the function table has ranked 2v2";

    const int type = ManagerMatch::Instance()->FightType();
    Click(page->btnLadder2v2Select);
    ASSERT_FALSE(global->boxes.empty());
    EXPECT_EQ(global->boxes.back(), "Ranked 2v2 opens at level 20.");
    // The press must end at the message: a locked entry may not change the fight type.
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), type);

    ReturningPlayer({20, 21, 22, 23, 24, 25, 33});
    RedrawIn(LobbyType::Match);
    EXPECT_TRUE(Enabled(page->btnLadder2v2Select));
    EXPECT_TRUE(Enabled(page->btnMissionExpert));
}

TEST_F(PanelLobbyScreenTest, BackFromAGuildLegendBattleTheHomeOpensTheGuildLegendPage) {
    ManagerGuild::Instance().returnToGuildLegend = true;
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "guild_legend"; }, 60));
}

// Back from a replay the home opens the page the replay came from; the
// development server sees the master-fight note.
class PanelLobbyReplayReturnTest : public PanelLobbyScreenTest {
protected:
    // The link and the observer come first because the base SetUp enters the lobby, and what the
    // page sends from then on must reach the server and be counted.
    void SetUp() override {
        link.Connect();
        link.server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            // Nine bytes: a leading 0, then 56 and 0 as two little-endian numbers of four bytes
            // each.
            const std::vector<std::uint8_t> masterFightNote{0, 56, 0, 0, 0, 0, 0, 0, 0};
            // The form of std::equal with both ends also compares the lengths, so a longer body
            // that merely starts with these bytes is not counted.
            if (request.command == 326 && std::equal(request.body.begin(), request.body.end(), masterFightNote.begin(),
                                                     masterFightNote.end()))
                ++masterFightNotes;
        });
        PanelLobbyScreenTest::SetUp();
    }
    // Clears the three return marks before the base class cleans up; a mark left behind would send
    // the next test's home straight to another page. For the hero status the empty value is -1,
    // not 0.
    void TearDown() override {
        ManagerReplay& replay = ManagerReplay::Instance();
        replay.returnToHeroStatus = -1;
        replay.returnToMasterFight = false;
        replay.returnToPersonalReplay = false;
        PanelLobbyScreenTest::TearDown();
    }
    // Drives the server link along with the engine. RunUntil takes no link, so tests that wait for
    // requests to arrive use this one.
    bool PumpUntil(const std::function<bool()>& condition, int limit = 120) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    testing::DevServerLink link;
    int masterFightNotes = 0;
};

TEST_F(PanelLobbyReplayReturnTest, EachReturnMarkOpensItsPageAndOnlyTheHeroStatusOneIsCleared) {
    ManagerReplay& replay = ManagerReplay::Instance();
    // The first case sets the three marks together, so it also fixes their priority: the hero
    // status wins. The notes differ because the home sends one after a master fight and the
    // profile sends one when shown: 1 + 1 = 2 after a master fight, 1 after a personal replay, 0
    // on the hero page.
    const struct {
        int heroStatus;
        bool masterFight;
        bool personal;
        const char* page;
        int notes;
    } cases[] = {{7, true, true, "heroequip", 0}, {-1, true, false, "playerinfo", 2}, {-1, false, true, "playerinfo", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page + std::string(c.masterFight ? " after a master fight" : ""));
        // Must come before the switch home: the first case leaves both marks set, and the home
        // would follow them as soon as it showed.
        replay.returnToMasterFight = replay.returnToPersonalReplay = false;
        lobby->SwitchSubScene("home", {}, false, false);
        ASSERT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "home" && page->IsActive(); }));
        // The counter runs on across the cases, and the profile may have added to it, so each case
        // compares with its own starting value.
        const int sent = masterFightNotes;
        replay.returnToHeroStatus = c.heroStatus;
        replay.returnToMasterFight = c.masterFight;
        replay.returnToPersonalReplay = c.personal;
        page->SetActive(false);
        page->SetActive(true);
        ASSERT_TRUE(PumpUntil([&] { return lobby->SubSceneName() == c.page; }));
        // The result is ignored on purpose: in the first case no note comes and the ten frames
        // simply pass, which gives a wrong one time to arrive.
        PumpUntil([&] { return masterFightNotes > sent; }, 10);
        // The home asks for the master fights after one; the profile asks
        // each time it is shown.
        EXPECT_EQ(masterFightNotes - sent, c.notes) << "326 [u32 56, i32 0]";
        EXPECT_EQ(replay.returnToHeroStatus, -1) << "the hero status return happens once";
        // The profile clears the mark it opens its replay page for; the home
        // leaves both.
        const bool profile = std::string(c.page) == "playerinfo";
        // In the first case the hero page opens and both marks stay true. In the second the
        // profile opens and the master-fight mark it used becomes false.
        EXPECT_EQ(replay.returnToMasterFight, c.masterFight && !profile);
        EXPECT_EQ(replay.returnToPersonalReplay, c.personal && !profile);
        if (profile) {
            EXPECT_EQ(PanelPlayerInfo::PlayerInfoMode(), c.masterFight ? PanelPlayerInfo::ePlayerInfoMode::REPLAY
                                                                        : PanelPlayerInfo::ePlayerInfoMode::CLIENTREPLAY);
        }
    }
}

TEST_F(PanelLobbyScreenTest, AStoredPvpEventChoicePastTheEntriesMarksNoneAndIsKept) {
    ReturningPlayer({20, 21, 22, 25, 41});
    ManagerChallenge::Instance().Reload();
    ClientPrefs::SetPvpEventSelect(5);
    RedrawIn(LobbyType::PvpEvent);
    // The entries have the indices 0 to 2, so the stored 5 points past the end. The page must
    // neither index with it nor correct the stored value.
    ASSERT_EQ(page->btnPvpEvent.size(), 3u);
    EXPECT_EQ(page->CurIndication(), nullptr);
    EXPECT_EQ(ClientPrefs::PvpEventSelect(), 5);
    ClientPrefs::SetPvpEventSelect(0);
}

TEST_F(PanelLobbyScreenTest, TutorialStepsLeadToTheirPages) {
    // Step 5: the weapon page of the chosen hero when it is bought.
    page->onPanelTutorial({5});
    // The step needs a bought hero: SetUp chose hero 2 and marked heroes 1 to 12 as bought.
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "heroequip"; }, 60));
    lobby->SwitchSubScene("home", {}, false, false);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }, 60));

    // Steps 14 and 16 go home first, then to their mode.
    lobby->SwitchSubScene("hero", {}, false, false);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero"; }, 60));
    page->onPanelTutorial({14});
    // The mode is set within the call, while the switch to the home takes some frames more, so
    // only the scene is waited for.
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Adventure);
    EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }, 60));

    page->onPanelTutorial({16});
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Match);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FREE_1V1);
}

TEST_F(PanelLobbyScreenTest, ThePvpEventMenuNamesTheChallengesAndKeepsThePressedEntry) {
    ReturningPlayer({20, 21, 22, 25, 41});
    ManagerChallenge& challenges = ManagerChallenge::Instance();
    challenges.Reload();
    const auto all = challenges.GetAllChallenge();
    ASSERT_EQ(all.size(), 3u);
    // The list holds pointers to the manager's own challenges, so these writes are what the menu
    // reads. Only the middle one is left open, which lets the loop below tell an enabled entry
    // from a disabled one.
    for (const auto& challenge : all) challenge->bStatus = false;
    all[1]->bStatus = true;
    RedrawIn(LobbyType::PvpEvent);
    ASSERT_EQ(page->btnPvpEvent.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* entry = page->btnPvpEvent[i].Get();
        EXPECT_TRUE(entry->ActiveSelf());
        EXPECT_EQ(entry->GetComponent<MenuHandler>()->label->Text(), all[i]->szName);
        EXPECT_EQ(entry->GetComponent<engine::UIButton>()->IsEnabled(), i == 1);
    }
    // Calls the listener itself, so the button's enabled state plays no part: entry 2 is disabled
    // here, and its index is stored all the same.
    QxEventListener::Get(*page->btnPvpEvent[2])->OnClick();
    EXPECT_EQ(ClientPrefs::PvpEventSelect(), 2);
    Run(10);
    EXPECT_EQ(page->CurIndication(), page->btnPvpEvent[2].Get());
    ClientPrefs::SetPvpEventSelect(0);
}

TEST_F(PanelLobbyScreenTest, TheShowAllSwitchShowsWithAchievementsOnlyAndTheIndicatorFadesIn) {
    PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
    RedrawIn(LobbyType::System);
    EXPECT_FALSE(page->btnShowAllMission->ActiveSelf());
    EXPECT_EQ(page->CurIndication(), page->btnMissionExpert.Get());
    PanelLobby::activityMode = PanelLobby::eActivityMode::Achievement;
    // Updates the menu at once, without a redraw, so the switch can be checked on the next line.
    page->UpdateEventMenu(true);
    EXPECT_TRUE(page->btnShowAllMission->ActiveSelf());

    // Shown afresh, the indicator fades in over a quarter of a second.
    page->ClearIndicator();
    page->SetIndicator(page->btnMissionAchievement.Get());
    engine::UIWidget* glow = page->uiIndicator.front().Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Alpha(), 0.0f);
    // A quarter of a second is 7.5 frames: after 3 the fade is under way, and after 9 (0.3 s) it
    // must be complete.
    Run(3);
    EXPECT_GT(glow->Alpha(), 0.0f);
    EXPECT_LT(glow->Alpha(), 1.0f);
    Run(6);
    EXPECT_EQ(glow->Alpha(), 1.0f);
    PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
}

TEST_F(PanelLobbyScreenTest, TheDeveloperSwitchExistsInDevelopmentBuildsOnly) {
    // Needed in both kinds of build: the object is in the page either way, and only its active
    // state and its effect differ.
    ASSERT_TRUE(page->Debugpvp);
#ifdef TACTICS_DEVELOPMENT
    RedrawIn(LobbyType::Home);
    ASSERT_TRUE(page->btnFriend->ActiveSelf());
    Click(page->Debugpvp);
    EXPECT_TRUE(PanelLobby::isDebug);
    // The friend button shows that the switch reaches the layout and not just the flag. The second
    // click has to turn the flag off again.
    EXPECT_FALSE(page->btnFriend->ActiveSelf());
    Click(page->Debugpvp);
    EXPECT_FALSE(PanelLobby::isDebug);
#else
    EXPECT_FALSE(page->Debugpvp->ActiveSelf());
    // The click is delivered although the object is inactive, so this proves that the handler does
    // nothing in such a build, not merely that the button cannot be seen.
    Click(page->Debugpvp);
    EXPECT_FALSE(PanelLobby::isDebug);
#endif
}

TEST_F(PanelLobbyScreenTest, TheCelebrationSweepsAFlareAndBouncesACopyOfTheCardWhileTheCarouselHolds) {
    // Taken before the purchase, so that the copy can be compared with the real card in place and
    // in size.
    const HeroBigHandler* card = ring->GetCurHeroHandler();
    ASSERT_NE(card, nullptr);
    page->OnBuyHero({{ShopBuyData{ring->GetCurHeroID(), 2, 1, 0, 0}}});
    engine::GameObject* copy = page->CelebrationCard();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<HeroBigHandler>(), nullptr) << "a picture, not a card";
    EXPECT_EQ(copy->GetComponentInChildren<engine::UILabel>(true)->GetColor(), engine::Color(1.0f, 0.9f, 0.0f, 1.0f));
    EXPECT_EQ(copy->GetTransform().LocalPosition(), card->GetTransform().LocalPosition());
    // The carousel is switched off while the copy is up; sliding would pull the card away from
    // under it.
    EXPECT_FALSE(ring->Enabled());
    // The buy button of this test is the page's origin: the right flare.
    engine::UITexture* flare = page->fxBuyHeroOKLF_R.Get();
    ASSERT_NE(flare, nullptr);
    EXPECT_TRUE(flare->Enabled());
    EXPECT_FALSE(page->fxBuyHeroOKLF_L->Enabled());
    // The flare moves by shifting its texture and not its object, so the sweep shows as a falling
    // x of the UV rectangle.
    const float before = flare->UVRect().x;
    Run(15);
    EXPECT_GT(copy->GetTransform().LocalScale().x, card->GetTransform().LocalScale().x) << "up";
    EXPECT_LT(flare->UVRect().x, before);
    // Now 30 frames, or 1 s, have passed, more than the 0.9 s the copy lives. The old copy pointer
    // must not be used after this; the page is asked again instead.
    Run(15);
    EXPECT_EQ(page->CelebrationCard(), nullptr) << "gone after 0.9 s";
    EXPECT_TRUE(ring->Enabled());
    // Forty frames in all are 1.33 s, past the 1.25 s of the celebration. The flare outlasts the
    // copy and the hold on the carousel.
    Run(10);
    EXPECT_FALSE(flare->Enabled()) << "the flare goes with the celebration";
}

} // namespace
} // namespace game
