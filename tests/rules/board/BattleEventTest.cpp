/*
 * Checks how a BattleEvent keeps and runs its handlers when they are added, removed or repeated,
 * even in the middle of a raise. A raise runs the handlers that were subscribed when it began, in
 * the order of subscription. Damage travels by reference, so a handler works on what the ones
 * before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/board/BattleEvent.h"
#include "rules/board/Damage.h"

namespace game {
namespace {

using DamageEvent = BattleEvent<Damage&>;

// Takes up to its own amount from the damage, never below 0, and notes what it met: 30 passes A
// with 10 and B with 5 as 30, 20, 15.
struct Shield {
    std::vector<std::string>* log;
    std::string name;
    int absorbs;
    int seen = -1;

    void Absorb(Damage& damage)
    {
        seen = damage.damageVal();
        log->push_back(name);
        damage.SetDamageVal(damage.damageVal() > absorbs ? damage.damageVal() - absorbs : 0);
    }
};

TEST(BattleEvent, HandlersRunInSubscriptionOrderAndSeeEarlierChanges)
{
    std::vector<std::string> log;
    Shield a{&log, "A", 10};
    Shield b{&log, "B", 5};
    DamageEvent event;
    event.Subscribe(DamageEvent::Handler::Bind(&a, &Shield::Absorb));
    event.Subscribe(DamageEvent::Handler::Bind(&b, &Shield::Absorb));

    Damage damage(AttackType::Skill, 30, 0);
    event.Raise(damage);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(a.seen, 30);
    EXPECT_EQ(b.seen, 20);
    EXPECT_EQ(damage.damageVal(), 15);
}

TEST(BattleEvent, AHandlerRemovedDuringARaiseStillRunsInThatRaiseOnly)
{
    std::vector<std::string> log;
    Shield b{&log, "B", 0};
    DamageEvent event;
    const auto bHandler = DamageEvent::Handler::Bind(&b, &Shield::Absorb);
    // In the second raise B is already gone, and removing it again changes nothing.
    event.Subscribe(DamageEvent::Handler::Of(&event, 1, [&](Damage&) {
        log.push_back("A");
        event.Unsubscribe(bHandler);
    }));
    event.Subscribe(bHandler);

    Damage damage;
    event.Raise(damage);
    event.Raise(damage);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));
}

TEST(BattleEvent, AHandlerAddedDuringARaiseRunsFromTheNextRaise)
{
    int added = 0;
    int raises = 0;
    BattleEvent<> event;
    event.Subscribe(BattleEvent<>::Handler::Of(&raises, 0, [&] {
        ++raises;
        event.Subscribe(BattleEvent<>::Handler::Of(&added, raises, [&] { ++added; }));
    }));
    event.Raise();
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(added, 1);
    // The first handler plus the two it added. The one added by the second raise has not run yet,
    // which is why added is still 1.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(BattleEvent, UnsubscribeRemovesTheLastEqualHandlerOnly)
{
    std::vector<std::string> log;
    Shield a{&log, "A", 0};
    Shield other{&log, "other", 0};
    DamageEvent event;
    const auto handler = DamageEvent::Handler::Bind(&a, &Shield::Absorb);
    event.Subscribe(handler);
    event.Subscribe(DamageEvent::Handler::Bind(&other, &Shield::Absorb));
    event.Subscribe(handler);

    // The order was A, other, A. Removing the first copy instead would log other before A.
    event.Unsubscribe(handler);
    Damage damage;
    event.Raise(damage);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "other"})) << "the first copy stays in its place";

    Shield stranger{&log, "stranger", 0};
    event.Unsubscribe(DamageEvent::Handler::Bind(&stranger, &Shield::Absorb));
    EXPECT_EQ(event.Count(), 2u) << "a handler that is not subscribed changes nothing";
}

} // namespace
} // namespace game
