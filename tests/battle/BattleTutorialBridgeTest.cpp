/*
 * Checks that the tutorial side reaches a running battle scene through two static Instance()
 * pointers. Both are set while the fixture's scene exists and become null once it is reset.
 * Speaker lookups succeed only after UpdateCurrentPlayer has given the scene a current unit, so
 * the order of calls in the tests matters.
 */
#include "SceneFixture.h"
#include "panels/TutorialSpeakers.h"
#include "rules/ai/TutorialServices.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Lookup = TutorialSpeakers::Lookup;

// The battle scene joins the tutorial panel to its board: a bubble's speaker
// is the first living unit with the step's tag or data id, found on the board
// of the unit whose turn it is.
class BattleTutorialBridgeTest : public SceneTest {
protected:
    // Positive hp makes the unit count as living, which the speaker lookup requires. The
    // unique_ptr is moved into the board, so the returned reference is the only handle a test
    // keeps.
    CharObject& Unit(MapVector pos, int dataID, int tag)
    {
        ChessFactory& board = scene->chessFactory();
        auto unit = std::make_unique<CharObject>(&board, board.NextObjectID(), dataID, pos);
        unit->chessTag = tag;
        unit->Stats().hp = 10;
        unit->Stats().maxHp = 10;
        return *board.AddCharObject(std::move(unit));
    }
};

TEST_F(BattleTutorialBridgeTest, TheRunningBattleAnswersForTheTutorialsAndTheirSpeakers)
{
    ASSERT_NE(TutorialServices::Instance(), nullptr);
    ASSERT_NE(TutorialSpeakers::Instance(), nullptr);
    EXPECT_EQ(TutorialServices::Instance()->PlayTutorial(5), nullptr) << "no tutorial panel is loaded";
    scene.reset();
    EXPECT_EQ(TutorialServices::Instance(), nullptr);
    EXPECT_EQ(TutorialSpeakers::Instance(), nullptr);
}

TEST_F(BattleTutorialBridgeTest, ASpeakerIsFoundByTagOrDataIdOnceATurnHasBegun)
{
    CharObject& hero = Hero({1, 1}, Me, 1);
    // Both units share data id 1113 and differ by tag: tag 8 must pick the second one, while the
    // data id must settle for the one added first.
    Unit({2, 5}, 1113, 7);
    Unit({4, 6}, 1113, 8);
    const TutorialSpeakers& speakers = *TutorialSpeakers::Instance();
    EXPECT_FALSE(speakers.FindSpeaker(Lookup::Tag, 7)) << "before the first turn nobody speaks";

    scene->UpdateCurrentPlayer(&hero);
    const std::optional<TutorialSpeakers::Speaker> tagged = speakers.FindSpeaker(Lookup::Tag, 8);
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->dataID, 1113);
    EXPECT_EQ(tagged->cellX, 4);
    EXPECT_EQ(tagged->cellY, 6);
    const std::optional<TutorialSpeakers::Speaker> byId = speakers.FindSpeaker(Lookup::DataID, 1113);
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->cellX, 2) << "the first of the board's list";
    EXPECT_EQ(byId->cellY, 5);
    EXPECT_FALSE(speakers.FindSpeaker(Lookup::Tag, 9));
    EXPECT_FALSE(speakers.FindSpeaker(Lookup::DataID, 42));
}

} // namespace
} // namespace game::testing
