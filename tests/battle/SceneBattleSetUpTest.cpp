/*
 * Checks the way from the match's player data to the first turn, and how board input is taken.
 * HeroEqParm turns the match's players into what the preparation screen shows. StartBattle gathers
 * the ids of the heroes to be set, OnHeroSet takes them out again as the passes come in, and the
 * phase stays at SetHero until none is left. Heroes therefore have to be on the board before
 * StartBattle. The input tests skip all this and call onMap on a scene whose battle was not
 * started.
 */
#include "SceneFixture.h"
#include "battle/HeroPrepareScreen.h"
#include "battle/HeroSetPass.h"
#include "battle/PanelHeroEqParm.h"
#include "core/QxCoroutineExecuter.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <set>
#include <vector>

namespace game::testing {
namespace {

class SetUpTest : public SceneTest {
protected:
    // The index follows the order in which players joined the match, so it is one less than the
    // player number in these tests. Each player gets a second hero, hero + 100, which would show
    // up in the results if the wrong one were picked.
    void Name(std::size_t index, int hero, int skin, int rank)
    {
        MatchPlayerView& player = match.players[index];
        player.HeroID = {hero, hero + 100};
        player.SkinIndex = {skin, 0};
        player.Rank = rank;
    }
};

// Players 1 and 3 form team 1, players 2 and 4 team 2. Seen from Me the opponents are indexes 1
// and 3, giving heroes 20 and 40 and not 120 or 140. The lists run in parallel: entry i of each
// belongs to the same opponent.
TEST_F(SetUpTest, ABattleOfFourShowsTheFirstHeroOfEachOpponent)
{
    match.AddPlayer(3, 1);
    match.AddPlayer(4, 2);
    Name(0, 10, 0, 5);
    Name(1, 20, 1, 7);
    Name(2, 30, 0, 9);
    Name(3, 40, 2, 11);
    CharObject& mine = Hero({2, 2}, Me, 1);
    mine.heroID = 10;
    const PanelHeroEqParm parm = scene->HeroEqParm(mine, true);
    EXPECT_EQ(parm.objID, mine.objID);
    EXPECT_EQ(parm.heroID, 10);
    EXPECT_EQ(parm.enemyID, (std::vector<int>{20, 40}));
    EXPECT_EQ(parm.enemySkinIndex, (std::vector<int>{1, 2}));
    EXPECT_EQ(parm.enemyName, (std::vector<std::string>{"player2", "player4"}));
    EXPECT_EQ(parm.enemyRank, (std::vector<int>{7, 11}));
    EXPECT_EQ(parm.pvpEqMode, ePvpEqMode::borrow);
}

TEST_F(SetUpTest, ABattleOfTwoShowsTheOneOpponentAndACooperativeBattleThePartner)
{
    Name(1, 20, 1, 7);
    CharObject& mine = Hero({2, 2}, Me, 1);
    EXPECT_EQ(scene->HeroEqParm(mine, true).enemyID, (std::vector<int>{20}));

    // Moving the other player to team 1 leaves no opponent at all, which is the case where the
    // partner fills the same lists.
    match.players[1].TeamID = 1;
    const PanelHeroEqParm partner = scene->HeroEqParm(mine, true);
    EXPECT_EQ(partner.enemyID, (std::vector<int>{20})) << "no opponents: the partner is shown";
    EXPECT_EQ(partner.enemyName, (std::vector<std::string>{"player2"}));
}

// The opponent is named and on the other team, so only the false argument can be what empties the
// lists.
TEST_F(SetUpTest, ASoloOrTestBattleShowsNoOpponents)
{
    Name(1, 20, 1, 7);
    const PanelHeroEqParm parm = scene->HeroEqParm(Hero({2, 2}, Me, 1), false);
    EXPECT_TRUE(parm.enemyID.empty());
    EXPECT_TRUE(parm.enemySkinIndex.empty());
    EXPECT_TRUE(parm.enemyName.empty());
    EXPECT_TRUE(parm.enemyRank.empty());
}

// A preparation screen the test confirms for the player.
class WaitingPrepareScreen final : public HeroPrepareScreen {
public:
    // The screen registers itself for its own lifetime and has to exist before the set-up routine
    // runs. It only records calls: nothing in it confirms a hero, the test does that by calling
    // OnHeroSet.
    WaitingPrepareScreen() { SetInstance(this); }
    ~WaitingPrepareScreen() override { SetInstance(nullptr); }
    void Show(const PanelHeroEqParm& parm) override
    {
        shown.push_back(parm);
        active = true;
    }
    void Hide() override { active = false; }
    bool IsActive() const override { return active; }
    void ShowWaitOtherPlayers() override { ++waits; }

    std::vector<PanelHeroEqParm> shown;
    bool active = false;
    int waits = 0;
};

HeroSetPass SetUpOf(const CharObject& hero)
{
    HeroSetPass pass;
    pass.unitID = static_cast<std::uint16_t>(hero.objID);
    return pass;
}

// The routine is stepped by hand with chain.Update, once after each event. It shows the own hero,
// turns to waiting once that hero is set, and finishes only when the other player's pass has
// arrived too.
TEST_F(SetUpTest, AMultiPlayerSetUpWaitsForTheOtherPlayersAfterTheOwnHeroes)
{
    Name(1, 20, 1, 7);
    CharObject& mine = Hero({2, 2}, Me, 1);
    CharObject& theirs = Hero({2, 5}, Other, 2);
    scene->StartBattle();
    ASSERT_EQ(scene->HeroesToSet(), (std::vector<int>{mine.objID, theirs.objID}));
    WaitingPrepareScreen screen;
    // Declared after the screen and so destroyed before it; the routine cannot outlive the screen
    // it uses.
    QxCoroutineExecuter chain;
    chain / RoutinePtr(scene->SetMultiPlayerHero());

    chain.Update();
    ASSERT_EQ(screen.shown.size(), 1u) << "only the local player's hero is prepared here";
    EXPECT_EQ(screen.shown[0].objID, mine.objID);
    EXPECT_EQ(screen.shown[0].enemyID, (std::vector<int>{20}));
    EXPECT_EQ(scene->CurrentPlayer(), &mine);
    EXPECT_EQ(scene->CurState(), PhaseState::SetHero);

    scene->OnHeroSet(Me, SetUpOf(mine));
    chain.Update();
    EXPECT_EQ(screen.waits, 1) << "the screen now waits for the other players";
    EXPECT_FALSE(chain.isIdle());

    // A pass of the local player for another player's hero is refused.
    scene->OnHeroSet(Me, SetUpOf(theirs));
    chain.Update();
    EXPECT_FALSE(chain.isIdle());

    scene->OnHeroSet(Other, SetUpOf(theirs));
    chain.Update();
    EXPECT_TRUE(chain.isIdle()) << "every player's heroes are set";
    EXPECT_FALSE(screen.active);
    EXPECT_EQ(screen.shown.size(), 1u);
}

// The match's set goes from {99} to the hero's id at StartBattle and to empty at OnHeroSet. The
// pass empties it at once, but the phase only moves on to Start in the next frame.
TEST_F(SetUpTest, TheFirstTurnWaitsOnTheMatchsHeroesToSetFromAFreshSet)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    constexpr int LeftByAnEarlierBattle = 99;
    match.PlayerHeroSetting() = {LeftByAnEarlierBattle};
    scene->StartBattle();
    EXPECT_EQ(match.PlayerHeroSetting(), std::set<int>{mine.objID})
        << "the battle starts its own set: an id of another battle would never be set";
    EXPECT_EQ(scene->HeroesToSet(), std::vector<int>{mine.objID});

    engine::Time::BeginFrame(1.0 / 30.0);
    scene->Frame();
    EXPECT_EQ(scene->CurState(), PhaseState::SetHero) << "the hero's set-up has not come";
    scene->OnHeroSet(Me, SetUpOf(mine));
    EXPECT_TRUE(match.PlayerHeroSetting().empty()) << "applying the set-up empties the match's set";
    engine::Time::BeginFrame(1.0 / 30.0);
    scene->Frame();
    EXPECT_EQ(scene->CurState(), PhaseState::Start);
}

// The weapon page the player takes into the battle fills a hero's store,
// item i holding weapon i; a hero whose store came from its unit's default
// equipment keeps that store whatever page comes.
TEST_F(SetUpTest, ASetUpFillsTheStoreFromThePageUnlessTheUnitBroughtItsDefaultEquipment)
{
    CharObject& plain = Hero({2, 2}, Me, 1);
    CharObject& equipped = Hero({3, 2}, Me, 1);
    constexpr int Default[] = {5001, 5002, 5003};
    for (std::size_t k = 0; k < std::size(Default); ++k)
        equipped.storeWeapon[k].weaponID = Default[k];
    // Both flags are set before StartBattle, as for a unit that arrives with its default equipment
    // already in the store.
    equipped.hasStore = true;
    equipped.isDefaultEquip = true;
    scene->StartBattle();

    // The page holds a weapon twice and an empty entry before a filled one. Slots must match index
    // by index, so neither dropping the duplicate nor closing the gap would pass: 5001 has to land
    // in slot 4.
    const std::array<std::uint16_t, HeroSetPass::WeaponCount> page{5002, 5002, 5022, 0, 5001};
    for (CharObject* hero : {&plain, &equipped}) {
        HeroSetPass pass = SetUpOf(*hero);
        pass.weapons = page;
        pass.rentWeapon = 7014;
        scene->OnHeroSet(Me, pass);
    }

    EXPECT_TRUE(plain.hasStore);
    for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(plain.storeWeapon[i].weaponID, page[i]) << "slot " << i;
        EXPECT_FALSE(plain.storeWeapon[i].isBuy);
        // For the equipped hero the first three slots keep the defaults and the rest stay 0; in
        // slot 4, for example, the page's 5001 must not appear.
        const int kept = i < std::size(Default) ? Default[i] : 0;
        EXPECT_EQ(equipped.storeWeapon[i].weaponID, kept) << "slot " << i;
    }
    EXPECT_EQ(plain.rentWeapon.weaponID, 7014);
    EXPECT_EQ(equipped.rentWeapon.weaponID, 7014) << "the rented weapon comes to either";
    EXPECT_TRUE(match.PlayerHeroSetting().empty()) << "both heroes are set";
}

class InputTest : public SceneTest {
protected:
    InputTest() : SceneTest(false) {}
};

// CurrentEnemy is set by the first press and then has to survive two presses that select nothing,
// one on a dead unit and one on an empty cell. Neither may clear it.
TEST_F(InputTest, ALongPressSelectsTheFirstLivingUnitOnTheCellOwnOrNot)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    CharObject& enemy = Hero({2, 4}, Other, 2);
    CharObject& fallen = Hero({3, 4}, Other, 2);
    // The unit is only marked dead and not taken off the board, so the press does meet a unit on
    // {3, 4} and has to skip it.
    fallen.Stats().isMarkDead = true;

    scene->onMap({2, 4}, SceneBattle::InputLongPress);
    EXPECT_EQ(scene->CurrentEnemy, &enemy);
    scene->onMap({3, 4}, SceneBattle::InputLongPress);
    EXPECT_EQ(scene->CurrentEnemy, &enemy) << "a dead unit is not selected";
    scene->onMap({5, 7}, SceneBattle::InputLongPress);
    EXPECT_EQ(scene->CurrentEnemy, &enemy) << "an empty cell selects nothing";

    // Outside the own turn too, a long press on an own hero shows it.
    scene->onMap({2, 2}, SceneBattle::InputLongPress);
    EXPECT_EQ(scene->CurrentPlayer(), &mine);
}

// A hero is selected first and {2, 3} is the cell next to it, so the input is not dropped for want
// of a unit or a near target. The loop mixes the named input types with the bare values 2 and 99,
// and none may start a drag, move the hero or send anything.
TEST_F(InputTest, TapsAndDragsOutsideTheHeroPhaseAreDropped)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    scene->UpdateCurrentPlayer(&mine);
    for (int type : {SceneBattle::InputDragStart, SceneBattle::InputDrag, SceneBattle::InputDragEnd,
                     SceneBattle::InputTap, 2, 99})
        scene->onMap({2, 3}, type);
    EXPECT_FALSE(scene->isDragging);
    EXPECT_EQ(mine.chessPosition, (MapVector{2, 2}));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(scene->Queue().isSending());
}

} // namespace
} // namespace game::testing
