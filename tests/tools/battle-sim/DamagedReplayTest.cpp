// Replays damaged in their syncs or cut short: each is refused as a damaged
// file naming the turn, at once, and none is reported in step.

#include "ReplayDamage.h"

#include "battle-sim/BattleSim.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using game::sim::BattleOutcome;
using game::sim::BattleSim;
using testing_support::ReplayDamage;

// Damages copies of one recorded battle and plays them back, expecting a refusal whose text begins
// with a known reason and turn. Two battles of the same stage with different seeds are fought once
// for the whole suite and then only read; the second lends a sync to be spliced into the first.
// Each test makes its own copy, so no damage carries over. An exact copy of a sync is the one
// change that must still play, and the last test checks what replay-check prints for a cut file.
constexpr int SampleStage = 105;

class DamagedReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(BattleSim::LoadDesignData(testing_support::resourceDir(), error)) << error;
        // The design data has to be loaded before this fight. Both battles are kept because
        // playing them anew for each test would give the same result at a higher cost.
        recorded_ = new BattleOutcome(BattleSim::RunStage(SampleStage, 5));
        other_ = new BattleOutcome(BattleSim::RunStage(SampleStage, 6));
        ASSERT_TRUE(recorded_->finished) << recorded_->error;
    }
    static void TearDownTestSuite()
    {
        // If loading failed, both pointers are still null and deleting them does nothing.
        delete recorded_;
        delete other_;
    }

    // Valid only between the suite's set-up and tear-down, as the pointer is null before the
    // battle is fought.
    static const BattleOutcome& Recorded() { return *recorded_; }
    static const BattleOutcome& Other() { return *other_; }

private:
    static inline BattleOutcome* recorded_ = nullptr;
    static inline BattleOutcome* other_ = nullptr;
};

struct Damage {
    const char* name;
    // Damages the replay and answers what the refusal must start with.
    std::function<std::string(ReplayDamage&, const ReplayDamage& other)> apply;
};

TEST_F(DamagedReplayTest, EachDamageIsRefusedNamingItsTurnAndNeverPassesAsInStep)
{
    // The common start of most refusals: turn(9) gives "damaged replay file: turn 9: ".
    const auto turn = [](int t) { return "damaged replay file: turn " + std::to_string(t) + ": "; };
    const std::vector<Damage> damages{
        {"a full sync doubled with another value",
         [&](ReplayDamage& d, const ReplayDamage&) {
             // Counted from 0, so this is the third full sync. Its copy keeps the turn and differs
             // only in one bit of the check value.
             return turn(d.DuplicateFullSync(2)) + "two full syncs of player 1 disagree";
         }},
        {"a full sync of another battle spliced in",
         [&](ReplayDamage& d, const ReplayDamage& other) {
             // This relies on both battles having their first full sync on the same turn but with
             // different check values; the two seeds provide the difference.
             return turn(d.SpliceFullSync(0, other)) + "two full syncs of player 1 disagree";
         }},
        {"syncs out of order",
         [&](ReplayDamage& d, const ReplayDamage&) {
             // The turn returned is that of the short sync, which now stands in the later place.
             // The expected text stops before the second turn number, which the helper does not
             // return.
             return turn(d.SwapWithShortBefore(1)) + "a sync of player 1 comes after turn";
         }},
        {"a full sync dropped",
         [&](ReplayDamage& d, const ReplayDamage&) {
             return turn(d.DropSync(1, true)) + "the pass it waits for is not recorded";
         }},
        {"a short sync dropped",
         [&](ReplayDamage& d, const ReplayDamage&) {
             return turn(d.DropSync(0, false)) + "the pass it waits for is not recorded";
         }},
        {"a short sync where a full one was recorded",
         [&](ReplayDamage& d, const ReplayDamage&) {
             return turn(d.MakeShort(1)) + "player 1 has a short sync where a full one is due";
         }},
        {"a full sync where a short one was recorded",
         [&](ReplayDamage& d, const ReplayDamage&) {
             // The value 1234 plays no part in the expected text: the kind of sync is what gets
             // refused.
             return turn(d.MakeFull(0, 1234)) + "player 1 has a full sync where a short one is due";
         }},
        {"the log cut short",
         [&](ReplayDamage& d, const ReplayDamage&) {
             // Built without turn(), because this refusal names the turn at its end. It is the
             // turn of the fourth full sync, the first one cut away.
             return "damaged replay file: it ends before the battle does (turn " +
                    std::to_string(d.CutBeforeFullSync(3)) + ")";
         }},
    };
    const ReplayDamage other(Other().replay);
    for (const Damage& damage : damages) {
        // A new copy for each damage, since apply changes the replay in place.
        ReplayDamage replay(Recorded().replay);
        const std::string expected = damage.apply(replay, other);
        const BattleOutcome outcome = BattleSim::PlayReplay(replay.Bytes());
        EXPECT_FALSE(outcome.finished) << damage.name;
        // Only the start is compared, so a refusal may go on with further details.
        EXPECT_EQ(outcome.error.substr(0, expected.size()), expected) << damage.name << ": " << outcome.error;
        // At once: the whole battle takes some 9,000 frames, the give-up bound millions.
        EXPECT_LT(outcome.frames, Recorded().frames) << damage.name;
        // Turns checked before the refusal must still agree with the recording, so that the damage
        // is not also reported as a mismatch.
        for (const auto& check : outcome.checks) {
            EXPECT_EQ(check.value, check.reported) << damage.name << ": turn " << check.turn;
            EXPECT_NE(check.reported, -1) << damage.name;
        }
    }
}

TEST_F(DamagedReplayTest, TheSameSyncRecordedTwiceStillPlaysInStep)
{
    // Harmless: the second copy changes nothing when played.
    ReplayDamage replay(Recorded().replay);
    // The index found here also fits the file read below, since both come from the same bytes and
    // nothing has been changed yet.
    const std::size_t at = replay.NthSync(1, true);
    game::ReplayFile file;
    std::string error;
    ASSERT_TRUE(game::ReplayFile::Read(Recorded().replay, file, error)) << error;
    // Inserting an element of the same vector is allowed by the standard library, even if the
    // vector has to grow.
    file.Frames.insert(file.Frames.begin() + static_cast<std::ptrdiff_t>(at) + 1, file.Frames[at]);
    const BattleOutcome outcome = BattleSim::PlayReplay(game::ReplayFile::Write(file.Setup, file.Frames));
    EXPECT_TRUE(outcome.finished) << outcome.error;
    EXPECT_EQ(outcome.Lines(), Recorded().Lines());
}

TEST_F(DamagedReplayTest, ReplayCheckExitsNonZeroNamingTheDamage)
{
    testing_support::TempDir dir;
    ReplayDamage replay(Recorded().replay);
    // The cut comes before Bytes(), which writes the frames as they stand at that moment.
    const int cut = replay.CutBeforeFullSync(3);
    const auto file = dir.path() / "cut.rep";
    {
        // The block closes the stream, so the whole file is written out before replay-check opens
        // it.
        const auto bytes = replay.Bytes();
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto errors = dir.path() / "errors.txt";
    const std::string command = std::string(TACTICS_BIN_DIR) + "/replay-check " + file.string() + " >/dev/null 2>" +
                                errors.string();
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program puts its own name before the same message that the playback gives in the test
    // above.
    EXPECT_NE(text.find("replay-check: damaged replay file: it ends before the battle does (turn " +
                        std::to_string(cut) + ")"),
              std::string::npos)
        << text;
}

} // namespace
