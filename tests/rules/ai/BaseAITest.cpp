/*
 * Exercises BaseAI's protected request helpers through a small player whose Think runs a lambda
 * handed in by the test. The fixture puts one unit on a board and installs FakeRequests as the
 * service that receives requests, so a test can compare what Think answered with the lines that
 * arrived. Helpers that turn a request down themselves leave that list empty. The last test checks
 * that the factory logs an error for modes it cannot build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/ai/AIRequestServices.h"
#include "rules/ai/BaseAI.h"
#include "rules/ai/ComAIFactory.h"
#include "rules/board/BoardFixture.h"
#include "rules/board/LogCapture.h"
#include "FakeRequests.h"
#include "core/Random.h"

namespace game {
namespace {

using testing::BoardFixture;
using testing::FakeRequests;
using testing::LogCapture;

// A player that takes the one decision it is given.
class OneDecisionAI : public BaseAI {
public:
    using Decision = std::function<bool(OneDecisionAI&)>;
    OneDecisionAI(CharObject* unit, Decision decision) : BaseAI(unit, -1), decision_(std::move(decision)) {}
    bool Think() override { return decision_(*this); }

    using BaseAI::RandNext;
    using BaseAI::RequestAttack;
    using BaseAI::RequestBuyWeapon;
    using BaseAI::RequestEmote;
    using BaseAI::RequestMove;
    using BaseAI::RequestSkill;

private:
    Decision decision_;
};

class BaseAITest : public ::testing::Test {
protected:
    BoardFixture board;
    FakeRequests requests;
    // Built from board, so it has to stay declared after it: members are initialised in
    // declaration order.
    CharObject& unit = board.Unit(MapVector(2, 3), 2);
};

TEST_F(BaseAITest, APlayerStartsWithoutGroupTitleOrTree)
{
    // The 3 given here is not taken as the group: AIID still answers 0.
    BaseAI ai(&unit, 3);
    EXPECT_EQ(ai.Char(), &unit);
    EXPECT_EQ(ai.AIID(), 0);
    EXPECT_TRUE(ai.Title().empty());
    EXPECT_EQ(ai.AI(), nullptr);
    EXPECT_FALSE(ai.Think());
}

TEST_F(BaseAITest, ADecisionCountsOnlyWhenTheUnitTakesTheRequest)
{
    struct Case {
        const char* what;
        OneDecisionAI::Decision decision;
        std::string call;
    };
    // Each line is the exact text FakeRequests writes. The emote shows a shift: RequestEmote(5)
    // has to arrive as string id 4, one lower.
    const std::vector<Case> cases{
        {"move", [](OneDecisionAI& ai) { return ai.RequestMove({MapVector(2, 3), MapVector(2, 4)}); }, "move " + std::to_string(unit.objID) + " 2,3 2,4"},
        {"attack", [](OneDecisionAI& ai) { return ai.RequestAttack(MapVector(3, 3)); }, "attack " + std::to_string(unit.objID) + " 3,3"},
        {"skill on a cell", [](OneDecisionAI& ai) { return ai.RequestSkill(41, MapVector(1, 1)); }, "skill " + std::to_string(unit.objID) + " 41 [1,1]"},
        {"skill in steps",
         [](OneDecisionAI& ai) { return ai.RequestSkill(42, {{MapVector(1, 1)}, {MapVector(1, 2)}}); }, "skill " + std::to_string(unit.objID) + " 42 [1,1] [1,2]"},
        {"emote", [](OneDecisionAI& ai) { return ai.RequestEmote(5); },
         "chat " + std::to_string(unit.ownPlayerID()) + " 4 " + std::to_string(unit.objID)},
    };
    for (const Case& c : cases) {
        for (const bool accept : {true, false}) {
            requests.accept = accept;
            requests.calls.clear();
            OneDecisionAI ai(&unit, c.decision);
            EXPECT_EQ(ai.Think(), accept) << c.what;
            // The request arrives exactly once even when it is refused, so only the answer of
            // Think differs between the two rounds.
            EXPECT_EQ(requests.calls, std::vector<std::string>{c.call}) << c.what;
        }
    }
}

TEST_F(BaseAITest, AMoveThatGoesNowhereOrStartsElsewhereIsNoDecision)
{
    // The unit stands on (2,3). The paths are empty, its own cell alone, and one that begins on
    // (1,3); each has to be turned down before the service sees it.
    for (const std::vector<MapVector>& path :
         {std::vector<MapVector>{}, std::vector<MapVector>{MapVector(2, 3)},
          std::vector<MapVector>{MapVector(1, 3), MapVector(1, 4)}}) {
        OneDecisionAI ai(&unit, [&path](OneDecisionAI& self) { return self.RequestMove(path); });
        EXPECT_FALSE(ai.Think());
    }
    EXPECT_TRUE(requests.calls.empty());
}

TEST_F(BaseAITest, WithoutTheBattleHandlersNoRequestIsTaken)
{
    // Undoes the registration made by the fixture's FakeRequests; the next test builds a new
    // fixture, which registers again.
    AIRequestServices::SetInstance(nullptr);
    OneDecisionAI ai(&unit, [](OneDecisionAI& self) { return self.RequestAttack(MapVector(3, 3)); });
    EXPECT_FALSE(ai.Think());
    EXPECT_TRUE(requests.calls.empty());
}

TEST_F(BaseAITest, ARefusedWeaponPurchaseIsNoDecision)
{
    // The unit has no shop, so the unit itself refuses.
    OneDecisionAI ai(&unit, [](OneDecisionAI& self) { return self.RequestBuyWeapon(7001, -1); });
    EXPECT_FALSE(ai.Think());
}

TEST_F(BaseAITest, DrawsComeFromTheBattleGeneratorAndAnEmptyBoundDrawsNothing)
{
    // The twin repeats the board generator's sequence, so this holds only while the fixture's
    // default seed is 1234 and nothing draws before this point.
    QxRandom::Random twin(1234);
    EXPECT_EQ(OneDecisionAI::RandNext(100), twin.Next(100));
    const std::int32_t before = board.scene.random.State();
    EXPECT_EQ(OneDecisionAI::RandNext(0), 0);
    EXPECT_EQ(OneDecisionAI::RandNext(-3), 0);
    EXPECT_EQ(board.scene.random.State(), before);
    // This is the twin's second draw, which matches only if the bounds 0 and -3 consumed nothing.
    EXPECT_EQ(OneDecisionAI::RandNext(7), twin.Next(7));
}

TEST(ComAIFactoryTest, AModeWithoutAClassGivesNoPlayerAndSaysSo)
{
    BoardFixture board;
    CharObject& unit = board.Unit(MapVector(0, 0));
    for (const int mode : {8, 12, -1}) {
        // A fresh capture per mode, so an error logged for an earlier mode cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_EQ(ComAIFactory::CreateAiObj(mode, &unit, -1), nullptr);
        EXPECT_TRUE(log.HasErrorEndingWith("ComAI " + std::to_string(mode) + " not defined.")) << mode;
    }
}

} // namespace
} // namespace game
