// The effect and facing of a skill use, and when its parts play.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "rules/board/RecordingSounds.h"
#include "rules/board/Map.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillFxUtility.h"
#include "rules/skills/SkillPrepareData.h"

namespace game {
namespace {

// Records every playback with the step of the board's processor it came in.
class RecordingFx : public SkillFx {
public:
    // The data is kept as a copy, so tests can read it after the use is over; it is empty when the
    // playback came without any.
    struct Playback {
        int identify;
        Condition condition;
        int step;
        std::optional<SkillPrepareData> data;
    };

    RecordingFx() { SetInstance(this); }
    ~RecordingFx() override { SetInstance(nullptr); }

    int step = 0;
    std::vector<Playback> plays;

protected:
    int V_Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData) override
    {
        plays.push_back({identify, condition, step, prepareData ? std::optional(*prepareData) : std::nullopt});
        // The size after the push makes the ids count up from 1.
        return static_cast<int>(plays.size());
    }
};

class SkillEffects : public ::testing::Test, protected testing::SkillFixture {
protected:
    // Skills 1 and 2 share the 0.3 s hit time, but just the first is given an effect, an animation
    // and a blast, so the second shows what a row does without them.
    SkillEffects()
    {
        SkillGameData blast = Row(1);
        blast.SkillEffect = 7;
        blast.HitTime = 0.3f;
        blast.Action = 6;
        blast.FireRange = GRID_TYPE::PLUS;
        blast.DamageDistance = 1;
        SkillGameData plain = Row(2);
        plain.HitTime = 0.3f;
        LoadRows({blast, plain});
    }

    // Puts the skill in slot 1, aims the slot's action at the cell and runs it for at most 30
    // steps. The step is set before each Tick so that a playback is logged with the step it came
    // in.
    void Use(int skill, MapVector at)
    {
        SkillSlot* slot = Skills(caster).SetOwnSkill(1, skill);
        ASSERT_NE(slot, nullptr);
        auto use = slot->GetAction();
        use->SetPos(at);
        caster.AddExclusiveAction(use);
        for (fx.step = 1; fx.step <= 30 && !factory.processor().isIdle(); ++fx.step) {
            Tick();
        }
    }

    RecordingFx fx;
    CharObject& caster = Unit({2, 2}, 1);
};

TEST_F(SkillEffects, TheStartPlaysWhenTheUseBeginsAndTheHitOnceTheHitTimeHasPassed)
{
    Unit({2, 3}, 2);
    Use(1, {2, 3});
    ASSERT_EQ(fx.plays.size(), 2u);
    EXPECT_EQ(fx.plays[0].identify, 7);
    EXPECT_EQ(fx.plays[0].condition, SkillFx::Start);
    EXPECT_EQ(fx.plays[1].condition, SkillFx::Hit);
    EXPECT_EQ(fx.plays[1].step - fx.plays[0].step, 5) << "0.3 s of battle time, five battle frames";
}

TEST_F(SkillEffects, ARowWithoutEffectPlaysNothingAndStillWaitsItsHitTime)
{
    Unit({2, 3}, 2);
    Use(2, {2, 3});
    EXPECT_TRUE(fx.plays.empty());
}

// The blast is a plus of distance 1 around (2, 3), five cells in all, and two of them hold
// enemies. The unit on (2, 5) is two cells from its centre.
TEST_F(SkillEffects, ThePlaybackKnowsTheCasterTheTargetCellAndWhatIsHit)
{
    Unit({2, 3}, 2);
    Unit({3, 3}, 2);
    Unit({2, 5}, 2); // outside the blast
    Use(1, {2, 3});
    ASSERT_FALSE(fx.plays.empty());
    ASSERT_TRUE(fx.plays[0].data.has_value());
    const SkillPrepareData& data = *fx.plays[0].data;
    EXPECT_EQ(data.ownTeamID, 1);
    EXPECT_EQ(data.position, Map::MapToWorldPoint({2, 3}, 1));
    EXPECT_EQ(data.caster.position, Map::MapToWorldPoint({2, 2}, 1)) << "a headless caster stands on its cell";
    EXPECT_EQ(data.positions.size(), 5u) << "the blast's cells";
    EXPECT_EQ(data.targets.size(), 2u);
    EXPECT_EQ(data.hurtPositions.size(), 2u) << "the cells of the units hit";
    // The sound log is made after the use has run, so it holds just the two calls below; the
    // copied players still work by then.
    testing::RecordingSounds sounds;
    ASSERT_TRUE(data.audioPlayer);
    ASSERT_TRUE(data.audioPlayer1);
    data.audioPlayer("blast", 1.0f);
    data.audioPlayer1("echo", 0.5f);
    EXPECT_EQ(sounds.played, (std::vector<testing::RecordingSounds::Played>{{"asset/soundfx/blast", -1, 1.0f},
                                                                           {"asset/soundfx/echo", -1, 0.5f}}));
}

// A probe unit turned to (0, 1) supplies the expected yaw, as the cell (2, 3) lies in that
// direction from the caster. Skill 2 goes first, while the caster still faces west; skill 1 would
// already have turned it.
TEST_F(SkillEffects, TheCasterTurnsTowardTheTargetCellWhenTheRowNamesAnAnimation)
{
    CharObject& north = Unit({2, 3}, 2);
    CharObject& probe = Unit({0, 0}, 1);
    probe.SetRotate(MapVector(0, 1));
    const float facingNorth = probe.TargetYaw();
    caster.SetRotate(MapVector(-1, 0));
    const float facingWest = caster.TargetYaw();
    ASSERT_NE(facingNorth, facingWest);

    Use(2, north.chessPosition);
    EXPECT_EQ(caster.TargetYaw(), facingWest) << "a row without animation leaves the model as it was";
    Use(1, north.chessPosition);
    EXPECT_EQ(caster.TargetYaw(), facingNorth);
}

} // namespace
} // namespace game
