// The loading screen: which layout a switch shows, the lobby bar on a
// stepped clock, the tip masks, and the versus intro of PvP battles from
// the cards flying in to the fade-out once every player has loaded.

#include "ui/login/PanelLoading.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "battle/OfflineFightPassSender.h"
#include "battle/SceneBattle.h"
#include "core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "scenes/VyrGlobal.h"
#include "support/ReferenceImage.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Mode = PanelLoading::LoadingMode;

// Builds matches in the shared ManagerMatch, switches scenes through the loading services and
// reads the resulting PanelLoading's widgets frame by frame. Match fills the player list with
// entries made by Player, FlyIn performs the switch and runs one frame, and Run then steps the
// clock. Match has to come before FlyIn, because the fight type helps to pick the layout. The
// versus intro also waits until a SceneBattle object exists, so a test decides when it starts by
// calling BattleSceneExists. Match data, panels and language live in singletons that outlast a
// test, hence the resets in TearDown.
std::shared_ptr<MatchPlayer> Player(std::uint32_t id, int team, const std::string& name, int hero) {
    auto player = std::make_shared<MatchPlayer>();
    player->PlayerID = id;
    player->TeamID = team;
    player->PlayerName = name;
    player->HeroID = {hero, hero};
    return player;
}

class PanelLoadingTest : public LobbyTestWorld {
protected:
    // The panels load in a coroutine on the panel manager's worker, so frames have to run before
    // the loading screen can be found. If it does not turn up, the fatal assertion keeps the test
    // body from running on a null screen.
    void SetUp() override {
        PanelManager::Instance()->CoroutineWorker() + RoutinePtr(services->coLoadGlobalPanels());
        ASSERT_TRUE(RunUntil([] { return Loading() != nullptr; }));
    }
    // The battle goes first, then the match data and the language, since these singletons would
    // carry one test's players or the Chinese setting of the 2v2 test into the next.
    void TearDown() override {
        battle_.reset();
        ManagerMatch::Instance()->InitFightInfo();
        ManagerMatch::Instance()->PlayerList().clear();
        ManagerMatch::Instance()->Self(nullptr);
        VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
    }
    // Looked up anew at each call; null until the global panels have loaded, which is what SetUp
    // polls for.
    static PanelLoading* Loading() {
        return PanelManager::Instance()->GetPanel<PanelLoading>(PanelLoading::PanelName);
    }
    // A match of the fight type with the player on team 1, the others on teams given.
    void Match(int fightType, std::vector<std::shared_ptr<MatchPlayer>> others) {
        ManagerMatch& match = *ManagerMatch::Instance();
        match.FightType(fightType);
        auto self = Player(1, 1, "Ayla", 1);
        match.Self(self);
        // Assigning replaces the former list, so calling Match again in a loop or later in a test
        // does not pile up players. The list and Self share one object: setting Self()->Loading
        // also changes the entry in the list.
        match.PlayerList() = {self};
        for (auto& other : others) match.PlayerList().push_back(other);
    }
    // A switch to the scene: the loader's steps up to the fly-in.
    PanelLoading* FlyIn(const std::string& scene) {
        ILoadingBehavior* behaviour = services->DoShowTransitionsPanel(scene);
        // Without a transition screen there is nothing to fly in; callers get null and have to
        // check it before reading widgets.
        if (!behaviour) return nullptr;
        behaviour->DoFlyIn();
        Run(1);
        return Loading();
    }
    // Constructing the object is enough to release the intro; no battle scene is loaded or run for
    // it.
    void BattleSceneExists() { battle_ = std::make_unique<SceneBattle>(battleSender_, nullptr, SceneBattle::Options{}); }
    // Position relative to the parent, the same space as the PanelLoading position constants it is
    // compared with.
    static glm::vec3 At(const engine::Component& part) { return part.GetTransform().LocalPosition(); }

    // Declared before battle_, which is built with it, so it is destroyed after the battle.
    OfflineFightPassSender battleSender_;
    std::unique_ptr<SceneBattle> battle_;
};

TEST_F(PanelLoadingTest, EverySwitchButARankedFreeOrChallengeBattleShowsTheLobbyLayoutWithATip) {
    struct Case {
        const char* scene;
        int fightType;
        Mode layout;
    };
    // The scene name alone does not decide: "battle" appears with both layouts, and the fight type
    // separates them. Daily and friend battles keep the lobby layout, while ranked, free and
    // challenge battles get the match layout.
    for (const Case& c : {Case{"lobby", ManagerMatch::FIGHT_NONE, Mode::Lobby},
                          Case{"prelogin", ManagerMatch::FIGHT_NONE, Mode::Lobby},
                          Case{"battle", ManagerMatch::FIGHT_DAILY, Mode::Lobby},
                          Case{"battle", ManagerMatch::FIGHT_FRIEND_1V1, Mode::Lobby},
                          Case{"battle", ManagerMatch::FIGHT_FRIEND_2V2, Mode::Lobby},
                          Case{"battle", ManagerMatch::FIGHT_RANK_1V1, Mode::Match},
                          Case{"battle", ManagerMatch::FIGHT_FREE_2V2, Mode::Match},
                          Case{"battle", ManagerMatch::FIGHT_CHALLENGE_1V1, Mode::Match}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.fightType));
        Match(c.fightType, {Player(2, 2, "Bren", 2)});
        PanelLoading* screen = FlyIn(c.scene);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsActive());
        EXPECT_EQ(screen->Mode(), c.layout);
        EXPECT_EQ(screen->Loading_Lobby->ActiveSelf(), c.layout == Mode::Lobby);
        EXPECT_EQ(screen->Loading_Match->ActiveSelf(), c.layout == Mode::Match);
        if (c.layout == Mode::Lobby) {
            EXPECT_TRUE(screen->lbLoadingTip->GetGameObject().ActiveSelf());
            EXPECT_TRUE(screen->loadingBorder->ActiveSelf());
            EXPECT_FALSE(screen->lbLoadingTip->Text().empty()) << "a tip of the fight type's mask";
            // The lobby layout has no closing animation: flying out hides it within the call, and
            // the loader has nothing left to wait for.
            screen->DoFlyOut();
            EXPECT_FALSE(screen->IsActive());
            EXPECT_FALSE(screen->WaitFlyedOut());
        } else {
            // True means "keep waiting". No battle scene exists in this test, so the intro cannot
            // finish and the answer stays true.
            EXPECT_TRUE(screen->WaitFlyedOut()) << "the loader waits for the intro";
            screen->DoFlyOut();
            EXPECT_TRUE(screen->IsActive()) << "the intro hides itself";
            // The intro would hide the screen after its own fade, which is not reached here, so
            // the test hides it by hand before the next case.
            screen->SetActive(false);
        }
        Run(1);
    }
}

TEST_F(PanelLoadingTest, TheGlobalSceneHidesAndShowsTheTipWithItsBorder) {
    PanelLoading* screen = FlyIn("lobby");
    // Goes through the services, as the global scene does, and not through the panel itself; label
    // and border have to follow together.
    services->ShowLoadingBar(false);
    EXPECT_FALSE(screen->lbLoadingTip->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->loadingBorder->ActiveSelf());
    services->ShowLoadingBar(true);
    EXPECT_TRUE(screen->lbLoadingTip->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->loadingBorder->ActiveSelf());
}

TEST_F(PanelLoadingTest, TheBarJumpsAtTheEndsAndTweensItsHeadInATenthOfASecondBetween) {
    PanelLoading* screen = FlyIn("lobby");
    // The head travels from x = -280 at 0 to x = 280 at 1, so x = -280 + 560 * progress: 0.5 gives
    // 0 and 0.1 gives -224.
    engine::Transform& head = screen->loadingFillPoint->GetTransform();
    screen->UpdateProgressBar(1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(screen->loadingFill[0]->FillAmount(), 1.0f);
    // Exact after a single frame: a full or an empty bar places its head without a tween.
    EXPECT_FLOAT_EQ(head.LocalPosition().x, 280.0f);
    EXPECT_FLOAT_EQ(head.LocalScale().x, 1.0f);
    screen->UpdateProgressBar(0.0f);
    Run(1);
    EXPECT_FLOAT_EQ(head.LocalPosition().x, -280.0f);
    EXPECT_FLOAT_EQ(head.LocalScale().x, 0.0f);

    screen->UpdateProgressBar(0.5f);
    Run(1);
    // A tenth of a second is three frames at 30 a second, so after one frame the head has left
    // -280 but not yet reached 0.
    EXPECT_LT(head.LocalPosition().x, 0.0f) << "on its way";
    // Three more frames take the tween past its end. The position is compared with a small
    // tolerance because it was reached by interpolation.
    Run(3);
    EXPECT_NEAR(head.LocalPosition().x, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(head.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(screen->loadingFill[0]->FillAmount(), 0.5f);
    screen->UpdateProgressBar(0.1f);
    Run(4);
    // Near the empty end the head is also drawn smaller: scale 0.6 at progress 0.1, against 1 at
    // 0.5 and 0 at 0.
    EXPECT_NEAR(head.LocalScale().x, 0.6f, 1e-4);
    EXPECT_NEAR(head.LocalPosition().x, -224.0f, 1e-3);
}

TEST_F(PanelLoadingTest, TipsAreDrawnByTheFightTypesMask) {
    // Pairs of fight type and expected mask. Each mask is a single bit, and several fight types
    // may share one: 2, 5, 14 and 18 all map to 4, so they draw from the same tips.
    const std::vector<std::pair<int, int>> masks{{0, 1},   {1, 2},   {4, 2},   {2, 4},  {5, 4},    {3, 8},  {6, 8},
                                                 {7, 16},  {8, 32},  {9, 64},  {10, 128}, {11, 128}, {12, 256},
                                                 {13, 512}, {14, 4}, {18, 4}};
    for (const auto& [fightType, mask] : masks) EXPECT_EQ(PanelLoading::LoadingTipMask(fightType), mask) << fightType;
}

TEST_F(PanelLoadingTest, TheOneVersusOneIntroBringsTheOpponentInAndFadesOutOnceAllHaveLoaded) {
    // Kept in a variable because the list shares this object: writing enemy->Loading later is what
    // the opponent's bar follows.
    auto enemy = Player(2, 2, "Bren", 2);
    Match(ManagerMatch::FIGHT_RANK_1V1, {enemy});
    PanelLoading* screen = FlyIn("battle");
    ASSERT_EQ(screen->Mode(), Mode::Match);
    // Ten frames without a battle scene: the versus mode is on, yet the first card must still be
    // hidden.
    Run(10);
    EXPECT_TRUE(screen->ShowingVersus());
    EXPECT_FALSE(screen->HeroHandler[0]->GetGameObject().ActiveSelf()) << "the intro waits for the battle scene";
    BattleSceneExists();
    Run(2);
    HeroBigHandler& own = *screen->HeroHandler[0];
    EXPECT_TRUE(own.GetGameObject().ActiveSelf());
    EXPECT_EQ(own.HeroID(), 1);
    // Time for the card to finish flying in, so that its position can be compared exactly with its
    // resting place.
    Run(20);
    EXPECT_EQ(At(own), PanelLoading::HERO_ICON_1V1_POS_0);
    EXPECT_EQ(screen->playerName[0]->Text(), "Ayla");
    EXPECT_TRUE(screen->playerName[0]->GetGameObject().ActiveSelf());

    // The opponent: card 2 and bar 2, name label 1, growing from 0.84.
    HeroBigHandler& theirs = *screen->HeroHandler[2];
    // Stops at the first frame that shows the card, while it is still growing; a fixed number of
    // frames could miss the range from 0.84 to below 1.
    ASSERT_TRUE(RunUntil([&] { return theirs.GetGameObject().ActiveSelf(); }, 5));
    EXPECT_GE(theirs.GetTransform().LocalScale().x, 0.84f);
    EXPECT_LT(theirs.GetTransform().LocalScale().x, 1.0f) << "growing from 0.84";
    Run(20);
    EXPECT_EQ(At(theirs), PanelLoading::HERO_ICON_1V1_POS_1);
    EXPECT_EQ(theirs.GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(screen->playerName[1]->Text(), "Bren");
    EXPECT_EQ(At(*screen->playerName[1]), PanelLoading::PLYR_NAME_1V1_POS_1);
    EXPECT_TRUE(screen->loadingPercent[2]->GetGameObject().ActiveSelf());
    // Slot 1 belongs to a team mate, and a 1v1 has none, so its card stays hidden although name
    // label 1 is in use for the opponent.
    EXPECT_FALSE(screen->HeroHandler[1]->GetGameObject().ActiveSelf());

    // The flame of every language but simplified Chinese, with its particles.
    Run(30);
    EXPECT_TRUE(screen->Vs->ActiveSelf());
    EXPECT_EQ(screen->Vs->GetTransform().LocalPosition(), PanelLoading::VS_1V1_POS);
    EXPECT_EQ(At(*screen->Fire), glm::vec3(23, -77, 0));
    EXPECT_NEAR(screen->Fire->GetTransform().LocalScale().x, 0.6f, 1e-4);
    EXPECT_FALSE(screen->Fire_CN->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->FireFx->ActiveSelf());

    // The bars follow each player's loading until everyone is in.
    enemy->Loading = 40;
    Run(1);
    // Loading counts in percent and the bar in fractions, so 40 becomes 0.4.
    EXPECT_NEAR(screen->loadingPercent[2]->Value(), 0.4f, 1e-5);
    EXPECT_TRUE(screen->ShowingVersus());
    ManagerMatch::Instance()->Self()->Loading = 100;
    enemy->Loading = 100;
    Run(1);
    // Once everyone is in, the four bars read full, including those of slots 1 and 3, which have
    // no player in a 1v1.
    for (int bar = 0; bar < 4; ++bar) EXPECT_FLOAT_EQ(screen->loadingPercent[bar]->Value(), 1.0f) << bar;
    // The fade begins a frame after the bars fill. From then on the loader may continue although
    // the screen is still visible.
    Run(1);
    EXPECT_FALSE(screen->WaitFlyedOut()) << "the fade-out lets the loader go on";
    auto* panel = screen->GetGameObject().GetComponent<engine::UIPanel>();
    // 45 frames are 1.5 s: the panel has faded to almost nothing, but its object stays active
    // until the 2 s are over.
    Run(45);
    EXPECT_NEAR(panel->Alpha(), 0.0001f, 1e-4);
    EXPECT_TRUE(screen->IsActive());
    Run(20);
    EXPECT_FALSE(screen->IsActive()) << "hidden 2 s after the fade began";
    // Hiding also restores the alpha; otherwise the next switch would show an invisible screen.
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
}

TEST_F(PanelLoadingTest, TheTwoVersusTwoIntroPlacesFourCardsAndSimplifiedChineseHasItsOwnFlame) {
    // Set before the switch, since the language decides which of the two flames the intro shows.
    VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::CHS);
    // With the player from Match this makes two per team; hero ids follow the order of the list, 1
    // to 4.
    Match(ManagerMatch::FIGHT_RANK_2V2, {Player(2, 1, "Cato", 2), Player(3, 2, "Dara", 3), Player(4, 2, "Eli", 4)});
    BattleSceneExists();
    PanelLoading* screen = FlyIn("battle");
    // Five seconds at 30 frames a second, enough for the four cards, the versus sign and the flame
    // to come to rest.
    Run(150);
    const std::array<glm::vec3, 4> cards{PanelLoading::HERO_ICON_2V2_POS_0, PanelLoading::HERO_ICON_2V2_POS_1,
                                         PanelLoading::HERO_ICON_2V2_POS_2, PanelLoading::HERO_ICON_2V2_POS_3};
    const std::array<const char*, 4> names{"Ayla", "Cato", "Dara", "Eli"};
    // Team 1 takes slots 0 and 1, team 2 slots 2 and 3. Unlike in a 1v1, card and name label share
    // the same index here.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(At(*screen->HeroHandler[slot]), cards[slot]) << slot;
        EXPECT_EQ(screen->HeroHandler[slot]->HeroID(), int(slot) + 1) << slot;
        EXPECT_EQ(screen->playerName[slot]->Text(), names[slot]) << slot;
    }
    EXPECT_EQ(screen->Vs->GetTransform().LocalPosition(), PanelLoading::VS_2V2_POS);
    EXPECT_EQ(At(*screen->Fire_CN), glm::vec3(4, -80, 0));
    EXPECT_NEAR(screen->Fire_CN->GetTransform().LocalScale().x, 0.5f, 1e-4);
    EXPECT_FALSE(screen->Fire->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->FireFx->ActiveSelf());
    EXPECT_TRUE(screen->WaitFlyedOut()) << "nobody has loaded yet";
}

TEST_F(PanelLoadingTest, APlayerWhoNeverLoadsHoldsTheIntroOnlyUntilTheWaitRunsOut) {
    Match(ManagerMatch::FIGHT_FREE_1V1, {Player(2, 2, "Bren", 2)});
    BattleSceneExists();
    PanelLoading* screen = FlyIn("battle");
    screen->versusWaitSeconds = 3.0f;
    // 60 frames are 2 s, still within the 3 s limit. The 120 that follow bring the total to 6 s,
    // well past it, and the loader is released although neither player has loaded.
    Run(60);
    EXPECT_TRUE(screen->WaitFlyedOut());
    Run(120);
    EXPECT_FALSE(screen->WaitFlyedOut()) << "the fade-out began after the wait";
}

TEST_F(PanelLoadingTest, TheVersusIntroDrawsNothingFromTheBattlesGenerator) {
    Match(ManagerMatch::FIGHT_RANK_1V1, {Player(2, 2, "Bren", 2)});
    BattleSceneExists();
    QxRandom::Random battleGenerator(1234);
    const std::int32_t before = battleGenerator.State();
    PanelLoading* screen = FlyIn("battle");
    Run(120);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(battleGenerator.State(), before);
}

TEST_F(PanelLoadingTest, BothLayoutsAtTheirDesignSizeMatchTheirReferences) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the screen is shown so that the following frames are drawn into the headless
    // device, whose pixels are compared below.
    renderer.Attach(engine);
    Match(ManagerMatch::FIGHT_NONE, {});
    PanelLoading* screen = FlyIn("lobby");
    // A fixed text, because the picture must not depend on which tip the screen picked.
    screen->lbLoadingTip->SetText("Heroes keep their skill pages between battles.");
    // The background is a random pick: the picture shows a fixed one.
    screen->ShowBackground(3);
    screen->UpdateProgressBar(0.5f);
    // Lets the bar's head finish its tween of a tenth of a second before the picture is taken.
    Run(10);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "loading_lobby.png",
                                                 "loading_lobby");
    // The same panel serves both layouts, so the lobby one is closed before the versus switch
    // opens it again.
    screen->DoFlyOut();
    Run(1);
    Match(ManagerMatch::FIGHT_RANK_1V1, {Player(2, 2, "Bren", 2)});
    BattleSceneExists();
    screen = FlyIn("battle");
    // Past the shakes, which move the panel at random.
    Run(150);
    screen->lbLoadingTip_Match->SetText("");
    // The label's new text needs one more drawn frame before it shows in the pixels.
    Run(1);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "loading_versus.png",
                                                 "loading_versus");
    // The engine belongs to the fixture and outlives the local renderer, so the renderer is taken
    // off it before both locals go.
    renderer.Detach();
}

} // namespace
} // namespace game
