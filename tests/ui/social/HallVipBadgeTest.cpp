// The game-hall VIP badge on every row that shows a player, each from its
// own template: a super VIP of level 3 shows icon 13 without the yearly
// mark, and the same row filled again with a player without hall VIP hides
// the badge.

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "battle/OfflineFightPassSender.h"
#include "battle/SceneBattle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerRank.h"
#include "player/social/SinglePlayer.h"
#include "receiver/ReceiverScreens.h"
#include "rules/board/BattlePlayer.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/hero/prepare/HeroPrepareComponents.h"
#include "ui/items/Hero2DHandler.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/WyVip.h"
#include "ui/login/PanelLoading.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/GuildMemberHandler.h"
#include "ui/social/PanelChat.h"
#include "ui/social/PanelPlayerInfoScreen.h"
#include "ui/social/RankHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game {
namespace {

// The server's VIP value 13: super (above 9), not yearly (99 or less), level 3.
constexpr std::int32_t SuperLevelThree = 13;

// Builds the same player, id 77 and named Ayla, as whichever record type a row takes; the type
// needs dwPlayerID, szName and a callable nWyVip. Without VIP the value 0 is written explicitly.
// Each call returns a new object, so a row filled twice gets two different records that differ
// only in their VIP value.
template <class Record>
std::shared_ptr<Record> PlayerWith(bool vip) {
    auto player = std::make_shared<Record>();
    player->dwPlayerID = 77;
    player->szName = "Ayla";
    player->nWyVip(vip ? SuperLevelThree : 0);
    return player;
}

// Rows are built from templates under one inactive holder, so most cases need no opened screen.
// The fixture touches state that outlives a test: the static background value of PanelFrame and
// the match and friend singletons. SetUp saves the first and TearDown puts it back and empties the
// others.
class HallVipBadgeTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        // Registered before any template is instantiated, so that the component types the hero
        // preparation template names can be made.
        RegisterHeroPrepareComponents(engine::ComponentRegistry::Shared());
        ReturningPlayer();
        EnterLobby();
        // Templates are made under a hidden holder: their screens never wake.
        holder = engine::GameObject::Create("holder");
        holder->SetActive(false);
        // The value is static and panels opened by a test may change it, so it is kept here for
        // TearDown to restore.
        background = PanelFrame::displaybackGround;
    }
    void TearDown() override {
        PanelFrame::displaybackGround = background;
        // The battle ends before the match singleton is emptied, so that nothing it does while
        // being destroyed meets a half-cleared match.
        battle.reset();
        ManagerMatch::Instance()->InitFightInfo();
        ManagerMatch::Instance()->PlayerList().clear();
        ManagerMatch::Instance()->Self(nullptr);
        ManagerFriend::Instance().Clear();
    }
    // Makes a new object from the named template on each call, parented to the inactive holder. A
    // caller that wants to fill the same row twice must keep the result instead of calling again.
    engine::GameObject& Make(const std::string& name) {
        engine::GameObject* made = engine::TemplateLibrary::Shared().Instantiate(name, &holder->GetTransform());
        EXPECT_NE(made, nullptr) << name;
        return *made;
    }
    // Makes the template and looks for the wanted component in its tree. The argument true
    // includes inactive objects, which is needed because everything under the holder is inactive
    // in the hierarchy.
    template <class T>
    T* Part(const std::string& name) {
        return Make(name).GetComponentInChildren<T>(true);
    }
    // The badge a reference holds, as a template's badge.
    static WyVip* Badge(WyVipMark* mark) { return dynamic_cast<WyVip*>(mark); }
    // Some handlers keep their badge as a mark and others as a game object, so there are two
    // overloads. Both give null for an empty reference: here by the test, above because a
    // dynamic_cast of a null pointer is null.
    static WyVip* Badge(engine::GameObject* object) { return object ? object->GetComponent<WyVip>() : nullptr; }
    // The battle records take the VIP split into yearly, super and level instead of as one number.
    // With vip set this is not yearly, super, level 3, the same meaning as the value 13; otherwise
    // it is false, false, 0.
    static BattlePlayer Fighter(bool vip) {
        BattlePlayer player(77, 0, "Ayla", 45);
        player.SetWyVip(false, vip, vip ? 3 : 0);
        return player;
    }

    engine::GameObject* holder = nullptr;
    int background = 0;
    // Declared before the battle that is built with it: members are destroyed in reverse order, so
    // the sender outlives the battle even without the reset in TearDown.
    OfflineFightPassSender battleSender;
    std::unique_ptr<SceneBattle> battle;
};

// One table drives all the rows. The loop calls a case's fill twice, with a VIP and then without,
// and the row made by the first call is reused by the second; that is what lets it check that one
// badge is shown and then hidden.
TEST_F(HallVipBadgeTest, EveryRowThatShowsAPlayerShowsItsHallVipAndHidesItForAPlayerWithout) {
    struct Case {
        const char* row;
        // Makes the row (once) and fills it with a VIP or with a player
        // without hall VIP; the badge that shows.
        std::function<WyVip*(bool vip)> fill;
    };
    // These start null and double as the marker that a row has not been made yet. The lambdas
    // capture them by reference, so they must be declared before the table and live as long as it
    // does.
    FriendHandler* friendRow = nullptr;
    FriendHandler* friendCopy = nullptr;
    FriendHandler* friendSource = nullptr;
    std::shared_ptr<SinglePlayer> partner;
    RankHandler* rankRow = nullptr;
    GuildMemberHandler* memberRow = nullptr;
    PanelPlayerInfoScreen* profile = nullptr;
    BattlePlayerHandler* resultRow = nullptr;
    Hero2DHandler* heroCard = nullptr;
    const Case cases[] = {
        {"friend row",
         [&](bool vip) {
             if (!friendRow) friendRow = Part<FriendHandler>("gui/parts/FriendRow");
             friendRow->SetInfo(PlayerWith<SinglePlayer>(vip));
             return Badge(friendRow->gpWyVip.Get());
         }},
        {"a list's copy of the friend row",
         [&](bool vip) {
             // Only the copy is ever filled. If its badge reference still pointed into the
             // source's tree, both would yield the same badge and filling the copy would switch on
             // the source's, which is what the two checks below look for.
             if (!friendCopy) {
                 friendSource = Part<FriendHandler>("gui/parts/FriendRow");
                 engine::GameObject* copy =
                     engine::UICloneable::CloneTree(friendSource->GetGameObject(), &holder->GetTransform());
                 friendCopy = copy->GetComponent<FriendHandler>();
             }
             friendCopy->SetInfo(PlayerWith<SinglePlayer>(vip));
             WyVip* badge = Badge(friendCopy->gpWyVip.Get());
             EXPECT_NE(badge, Badge(friendSource->gpWyVip.Get())) << "the copy has a badge of its own";
             EXPECT_FALSE(friendSource->gpWyVip->GetGameObject().ActiveSelf()) << "the template's stays as it was";
             return badge;
         }},
        {"ranking row",
         [&](bool vip) {
             // The ranking row is found inside the player info panel's template. The profile case
             // instantiates that template again for itself, so the two cases have separate objects
             // and cannot affect each other's badge.
             if (!rankRow) rankRow = Part<RankHandler>("gui/panels/Panel_Playerinfo");
             rankRow->SetInfo(PlayerWith<SinglePlayer>(vip), ManagerRank::RankType::TopRank1v1);
             return Badge(rankRow->gpWyVip.Get());
         }},
        {"guild member row",
         [&](bool vip) {
             if (!memberRow) memberRow = Part<GuildMemberHandler>("gui/panels/Panel_guild");
             memberRow->SetInfo(PlayerWith<SingleGuildMember>(vip));
             return Badge(memberRow->gpWyVip.Get());
         }},
        {"another player's profile",
         [&](bool vip) {
             if (!profile) profile = Part<PanelPlayerInfoScreen>("gui/panels/Panel_Playerinfo");
             profile->SetOthersPlayerInfo(PlayerWith<SinglePlayer>(vip));
             return Badge(profile->gpWyVip.Get());
         }},
        {"battle result's player row",
         [&](bool vip) {
             if (!resultRow) resultRow = Part<BattlePlayerHandler>("gui/panels/Panel_battle_sub");
             resultRow->SetInfo(Fighter(vip));
             return Badge(resultRow->gpWyVip.Get());
         }},
        {"hero card of the preparation screen",
         [&](bool vip) {
             if (!heroCard) heroCard = Part<Hero2DHandler>("gui/panels/Panel_hero_prepare");
             // The card takes three VIP values and not a player, so they are read back from the
             // battle record. This also covers the record's own setter and getters.
             const BattlePlayer owner = Fighter(vip);
             heroCard->SetWyVip(owner.isYearVip(), owner.isSuperVip(), owner.hallVip());
             return Badge(heroCard->gpWyVip.Get());
         }},
        {"private chat with a friend",
         [&](bool vip) {
             // Here the partner is one record in the friend singleton, changed in place between
             // the two calls, because the chat is opened for a friend and not filled with a loose
             // record.
             if (!partner) {
                 partner = ManagerFriend::Instance().AddMyFriendList(77);
                 partner->szName = "Ayla";
             }
             partner->nWyVip(vip ? SuperLevelThree : 0);
             ShowChatParam param;
             param.p = partner;
             // The first call has to load the panel; the second finds it there and only activates
             // it again with the same partner, whose VIP value has changed meanwhile.
             if (!Panels().PanelIsExist(PanelChat::PanelName))
                 Panels().CoroutineWorker() + Panels().LoadPanelAndActive(PanelChat::PanelName, lobby->UICamera(), param);
             else
                 Panels().SetPanelActive(PanelChat::PanelName, true, param);
             RunUntil([] { return PanelManager::Instance()->PanelIsActive(PanelChat::PanelName); });
             // A few more frames after activation give the panel time to draw its partner before
             // the badge is read.
             Run(3);
             PanelChat* chat = Panels().GetPanel<PanelChat>(PanelChat::PanelName);
             return chat ? Badge(chat->gpWyVip.Get()) : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        WyVip* badge = c.fill(true);
        ASSERT_NE(badge, nullptr) << "the template has the badge";
        // The checks below dereference these three, so a missing one has to end the test here.
        ASSERT_TRUE(badge->self && badge->spWyVipIcon && badge->spWyYearIcon);
        EXPECT_TRUE(badge->self->ActiveSelf());
        // A super level is shown ten icons further on, so level 3 gives 3 + 10 = 13. That equals
        // the server's value 13, but the battle record rows get there from the super flag and
        // level 3 alone.
        EXPECT_EQ(badge->WyVipIconID, 13) << "a super VIP's icons follow the ordinary ones";
        // The yearly mark is hidden by a zero scale and not by deactivating its object, so the
        // scale is what has to be looked at.
        EXPECT_EQ(badge->spWyYearIcon->GetGameObject().GetTransform().LocalScale(), glm::vec3(0.0f)) << "no yearly mark";
        // This call also does the refill that the next line checks. Getting the same pointer back
        // proves that the row reused its badge instead of making another.
        EXPECT_EQ(c.fill(false), badge);
        EXPECT_FALSE(badge->self->ActiveSelf()) << "a player without hall VIP";
    }
}

// The versus cards of the loading screen: the player's own and the
// opponent's, whose card is the third but whose badge is the second.
TEST_F(HallVipBadgeTest, TheVersusCardsShowThePlayersHallVipByNameSlot) {
    // The loading panel is one of the global panels, so these are loaded and waited for before a
    // transition is asked for.
    PanelManager::Instance()->CoroutineWorker() + RoutinePtr(services->coLoadGlobalPanels());
    ASSERT_TRUE(RunUntil([]() -> bool { return PanelManager::Instance()->GetPanel<PanelLoading>(PanelLoading::PanelName) != nullptr; }));
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(ManagerMatch::FIGHT_RANK_1V1);
    auto self = std::make_shared<MatchPlayer>();
    self->PlayerID = 1;
    self->TeamID = 1;
    self->PlayerName = "Ayla";
    self->HeroID = {1, 1};
    // The level and the super flag are set for the player alone. The opponent below keeps the
    // defaults of its record, which is how it comes to have no hall VIP.
    self->isSuperVip = true;
    self->HallVip = 3;
    auto opponent = std::make_shared<MatchPlayer>();
    opponent->PlayerID = 2;
    opponent->TeamID = 2;
    opponent->PlayerName = "Bren";
    opponent->HeroID = {2, 2};
    match.Self(self);
    // The list holds the very object set as self, not a copy, so the player's own card can be
    // recognised by identity as well as by id.
    match.PlayerList() = {self, opponent};
    ILoadingBehavior* behaviour = services->DoShowTransitionsPanel("battle");
    ASSERT_NE(behaviour, nullptr);
    behaviour->DoFlyIn();
    Run(1);
    auto* screen = PanelManager::Instance()->GetPanel<PanelLoading>(PanelLoading::PanelName);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->gpWyVip.size(), 4u);
    // Four slots exist although a one against one match has two players. They are checked before
    // anyone comes in, so a badge seen later was switched on by a player's arrival.
    for (const auto& badge : screen->gpWyVip) {
        ASSERT_NE(Badge(badge.Get()), nullptr);
        EXPECT_FALSE(badge->GetGameObject().ActiveSelf()) << "hidden until its player comes in";
    }
    battle = std::make_unique<SceneBattle>(battleSender, nullptr, SceneBattle::Options{});
    // Name slot 1 is the opponent's. Waiting for it matters for the hidden badge below: checked
    // any earlier, that badge would be hidden merely because nobody had come in yet.
    ASSERT_TRUE(RunUntil([&]() -> bool { return screen->playerName[1]->GetGameObject().ActiveSelf(); }, 120));
    WyVip& own = *Badge(screen->gpWyVip[0].Get());
    EXPECT_TRUE(own.self->ActiveSelf());
    EXPECT_EQ(own.WyVipIconID, 13);
    EXPECT_TRUE(own.GetGameObject().ActiveInHierarchy()) << "shown with the player's name";
    EXPECT_FALSE(screen->gpWyVip[1]->GetGameObject().ActiveSelf()) << "the opponent has no hall VIP";
    screen->SetActive(false);
    Run(1);
}

} // namespace
} // namespace game
