// Quick buy from the HUD's weapon card and the coins of a kill, over a
// running battle whose passes come back at once.

#include "HeroTurnFixture.h"
#include "rules/board/Map.h"
#include "rules/board/WeaponCatalog.h"
#include "battle/FightPassType.h"
#include "design/UiStringDataPacket.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "support/DesignValues.h"
#include "panels/EquipmentWidgets.h"
#include "panels/UIEffectTriggers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Buys weapons from the HUD's card in a running battle and checks the warnings, the glow, the
// sounds and the coins that fly after a kill. A test that buys must first reach the hero's turn,
// as the card only warns outside the store phases. The message and the glow follow the click at
// once, while the hero's offer is marked as bought only when the battle's echo arrives, so tests
// run frames until then. The coin tests add helpers that record the money label from frame to
// frame.
class QuickBuyTest : public HeroTurnTest {};

TEST_F(QuickBuyTest, OutsideTheStorePhasesTheCardOnlyWarns)
{
    ASSERT_NE(hud, nullptr);
    // The hero's turn has not been reached here, so the store is still closed.
    Offer(Sword);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"store 7 for 1 s"});
    EXPECT_EQ(BuysSent(), 0u);
    EXPECT_EQ(hud->quickBuyFlyFxCount, 0);
}

TEST_F(QuickBuyTest, TheCardBuysTheLastOfferHoldingItsWeaponAndTheGlowFlies)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(ReachHeroTurn());
    Offer(Sword);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(BuysSent(), 1u);
    EXPECT_EQ(hud->quickBuyFlyFxCount, 1);
    ASSERT_TRUE(RunUntil([&] { return hero->rentWeapon.isBuy; }, 60)) << "the rented sword is the last offer";
    EXPECT_FALSE(hero->storeWeapon[0].isBuy);
    EXPECT_EQ(hero->Money(), 900);
    Offer(Ghost);
    EXPECT_EQ(BuysSent(), 1u) << "a weapon without a record buys nothing";
    EXPECT_TRUE(HasWarning("weapon 999 has no record"));
    // The count goes from 1 to 2 for the axe alone. The relic is offered while that purchase is
    // still open, so it adds neither a message nor a glow.
    hud->weaponCardSmall->SetInfo(Axe, true);
    hud->OnClickQuickBuy(hud->weaponCardSmall->GetGameObject());
    Offer(Relic);
    EXPECT_EQ(BuysSent(), 2u);
    EXPECT_EQ(hud->quickBuyFlyFxCount, 2) << "the axe awaits its echo: the relic is not sent and has no glow";
    ASSERT_TRUE(RunUntil([&] { return hero->storeWeapon[1].isBuy; }, 60));
    EXPECT_FALSE(hero->storeWeapon[2].isBuy);
}

TEST_F(QuickBuyTest, AFullEquipmentTakesOnlyConsumablesAndARefusalShowsNoGlow)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(ReachHeroTurn());
    // Six weapons fill every slot, so an ordinary weapon has no place to go.
    hero->equipWeapon = {Axe, Axe, Axe, Axe, Axe, Axe};
    Offer(Sword);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"store 8 for 3 s"});
    EXPECT_EQ(BuysSent(), 0u);
    Offer(Potion);
    EXPECT_EQ(BuysSent(), 1u) << "a consumable needs no slot";
    // Emptied so that the single box expected below can only be the refusal.
    global->boxes.clear();
    // The potion has to be settled first: while a purchase is open the next one is not sent, and
    // the axe would never get as far as being refused.
    ASSERT_TRUE(RunUntil([&] { return hero->storeWeapon[3].isBuy; }, 60));
    // Too little money is to be the only obstacle, so the slots are cleared as well; full slots
    // would end in the store 8 warning instead.
    hero->SetMoney(10);
    hero->equipWeapon = {};
    Offer(Axe);
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, "store 9") << "the unit's own refusal";
    EXPECT_EQ(hud->quickBuyFlyFxCount, 1) << "no glow and no sound for a refused purchase";
}

TEST_F(QuickBuyTest, AUniqueWeaponPlaysTheSecondSoundOthersTheFirst)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(ReachHeroTurn());
    engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
    const engine::AudioSystem& audio = engine::AudioSystem::Get();
    // Only the second sound has a clip: a playing effect can come from it alone.
    hud->seQuickBuy->audioClip = nullptr;
    // 1000 samples at 1000 Hz last one second, so the clip is still playing when the effects are
    // counted.
    hud->seQuickBuy2->audioClip = engine::AudioClip::Create("unique", 1000, 1, 1000);
    Offer(Sword);
    EXPECT_EQ(hud->quickBuyFlyFxCount, 1);
    EXPECT_EQ(audio.PlayingEffectCount(), 0) << "an ordinary weapon plays the first sound";
    // The sword must be bought and settled before the relic is offered, or the open purchase would
    // hold the relic back.
    ASSERT_TRUE(RunUntil([&] { return hero->rentWeapon.isBuy; }, 60));
    ASSERT_TRUE(Settle());
    Offer(Relic);
    EXPECT_EQ(hud->quickBuyFlyFxCount, 2);
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "rarity 4 plays the second sound";
    // The audio system is global, so it is removed for the tests that follow; the reference above
    // must not be used after this.
    engine::AudioSystem::Install(nullptr);
}

TEST_F(QuickBuyTest, TwoGlowsWobbleToOppositeSides)
{
    ASSERT_NE(hud, nullptr);
    hud->quickBuyFlyFxCount = 0;
    const glm::vec3 start{0.0f, 0.0f, 0.0f}, end{0.0f, 1.0f, 0.0f};
    auto sideAt = [&](float afterSeconds) {
        // The side depends on whether the counter is odd or even, so it is raised before the
        // flight starts: 1 for the first glow and 2 for the second.
        ++hud->quickBuyFlyFxCount;
        const std::size_t before = hud->dynamicPanel->GetTransform().ChildCount();
        hud->GetWorker() + RoutinePtr(hud->coQuickBuyFlyFxMove(start, end));
        Step(1);
        // The new glow is the last child, so its index equals the old count. Without one the
        // result is 0, which fails the checks at the end.
        if (hud->dynamicPanel->GetTransform().ChildCount() != before + 1) {
            ADD_FAILURE() << "no glow made";
            return 0.0f;
        }
        engine::Transform* glow = hud->dynamicPanel->GetTransform().GetChild(before);
        float widest = 0.0f;
        for (float t = 0.0f; t < afterSeconds; t += static_cast<float>(BattleScreensTest::Frame)) {
            Step(1);
            const float x = glow->Position().x;
            // The path runs straight along y, so x is nothing but the bulge. The widest value
            // keeps its sign, since the sign tells the side.
            if (std::abs(x) > std::abs(widest))
                widest = x;
        }
        return widest;
    };
    const float first = sideAt(0.4f);
    const float second = sideAt(0.4f);
    EXPECT_NE(first, 0.0f);
    // The product is negative only when the signs differ: 0.2 and -0.2 give -0.04.
    EXPECT_LT(first * second, 0.0f) << "odd and even flights bulge to opposite sides";
}

class CoinFlightHudTest : public QuickBuyTest {
protected:
    std::string Money() const { return hud->lbMoney->Text(); }
    // The label's amounts as the frames go, each change once.
    std::vector<std::string> CountFor(double seconds)
    {
        // Starts with the amount shown before the first frame, so the front of the list is where
        // the count began.
        std::vector<std::string> shown{Money()};
        for (double t = 0.0; t < seconds; t += BattleScreensTest::Frame) {
            Step(1);
            if (Money() != shown.back())
                shown.push_back(Money());
        }
        return shown;
    }
};

TEST_F(CoinFlightHudTest, TheLabelCountsFromTheMoneyBeforeToTheMoneyAfter)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(ReachHeroTurn());
    // The battle's own money already includes both kills, while the label still has to count up to
    // it from 100.
    hero->SetMoney(140);
    const glm::vec3 cell = Map::MapToWorldPoint({2, 5}, 1);
    hud->PlayCoinFlyAnimation(*hero, cell, 5, 100, 120);
    // A second kill in the same frame: from the first amount to the last.
    hud->PlayCoinFlyAnimation(*hero, cell, 5, 120, 140);
    EXPECT_TRUE(hud->isCoinAnimPlaying);
    EXPECT_EQ(Money(), "100");
    ASSERT_EQ(hud->fxFlyingCoins.size(), 2u) << "simultaneous flights use separate bursts";
    const std::vector<std::string> shown = CountFor(3.0);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "100");
    EXPECT_EQ(shown.back(), "140");
    // The amounts are compared as numbers, because as text "99" would come after "100". Strictly
    // greater is right, as CountFor leaves out repeats.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1])) << "it only counts up";
    EXPECT_FALSE(hud->isCoinAnimPlaying);
    EXPECT_FALSE(hud->fxFlyingCoins[0]->ActiveSelf()) << "the burst is hidden for the next kill";

    // This kill claims 150, but the hero's money was left at 140. The label must end on the hero's
    // amount and not on the claimed one.
    hud->PlayCoinFlyAnimation(*hero, cell, 3, 140, 150);
    EXPECT_EQ(hud->fxFlyingCoins.size(), 2u) << "a hidden burst is used again";
    CountFor(3.0);
    EXPECT_EQ(Money(), "140") << "the end shows the hero's money as the battle has it";
}

TEST_F(CoinFlightHudTest, OnlyTheShownHerosKillsFlyAndABurstWithoutTimeShowsTheMoneyAtOnce)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(ReachHeroTurn());
    // A second hero of the same player, but not the one the HUD shows, so its kill must not even
    // create a burst.
    CharObject& other = Hero({4, 4}, Me, 1);
    hud->PlayCoinFlyAnimation(other, Map::MapToWorldPoint({2, 5}, 1), 5, 100, 120);
    EXPECT_FALSE(hud->isCoinAnimPlaying);
    EXPECT_TRUE(hud->fxFlyingCoins.empty());

    // With no coins the label goes straight to the amount after the kill. A burst is still made,
    // which the next lines use.
    hud->PlayCoinFlyAnimation(*hero, Map::MapToWorldPoint({2, 5}, 1), 0, 100, 120);
    EXPECT_EQ(Money(), "120") << "no coin: nothing flies";
    EXPECT_FALSE(hud->isCoinAnimPlaying);
    ASSERT_EQ(hud->fxFlyingCoins.size(), 1u);
    // Changes the burst that already exists; the next kill takes it up again because it is hidden,
    // and so plays with a duration of 0.
    hud->fxFlyingCoins[0]->GetComponent<engine::ParticleSystem>()->Settings().duration = 0.0f;
    Step(1);
    hud->PlayCoinFlyAnimation(*hero, Map::MapToWorldPoint({2, 5}, 1), 5, 120, 130);
    EXPECT_EQ(Money(), "130") << "a burst of 0 s flies nothing";
    EXPECT_FALSE(hud->isCoinAnimPlaying);
}

} // namespace
} // namespace game::testing
