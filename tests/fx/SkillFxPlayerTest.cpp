// The skill effect player: which plays are refused, what a playback shows,
// when, under which names, and how it stops.
#include "SkillFxFixture.h"

#include "rules/skills/SkillFx.h"
#include "core/Console.h"
#include "core/HighPerformanceCommand.h"
#include "engine/system/Log.h"
#include "support/LogCapture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using Location = SkillFxData::Location;
using IncrementDelayType = SkillFxData::IncrementDelayType;

// Plays skill effects and checks what shows, what sounds, at what time and under which names, and
// what is left after a stop. Some tests register JSON under an effect number and go through
// SkillFx::Play, which covers loading and refusal; others build the tracks in code and play them
// directly. Either way the test then steps the engine frame by frame and looks at the shown
// instances, the recorded sounds and the player's controlObjects. Playback ids come from a counter
// that outlives the player, so tests compare them with an earlier count or skip themselves when it
// has already moved.
constexpr const char* OneTrack = R"({"start": {"effects": [{"name": "fx", "prefab": "asset/fx/spark"}]}})";

// Adds a frame-by-frame stopwatch for appearances and a standard row of targets. Times are read
// from Now(), so a test has to call ResetClock just before it plays for them to count from the
// play.
class SkillFxPlayback : public SkillFxFixture {
protected:
    // Steps frame by frame until `seconds`, noting when each instance whose
    // name contains one of `names` first shows; -1 for one that never does.
    std::vector<double> Appearances(const std::vector<std::string>& names, double seconds)
    {
        std::vector<double> at(names.size(), -1.0);
        auto look = [&] {
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Only the first sighting is kept; a later look must not overwrite it. Names match
                // by containment, so the names asked for in one call must not contain one another.
                if (at[i] < 0.0 && !Shown(names[i]).empty()) at[i] = Now();
            }
        };
        // Looks once before any frame, so an instance that shows within the play call itself is
        // noted at that time and not a frame late.
        look();
        // Adding 0.5 rounds to the nearest frame count; a quotient of 69.99 would otherwise be cut
        // to 69 frames.
        const int frames = static_cast<int>(seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.Frame(Frame);
            look();
        }
        return at;
    }

    // Three targets 1, 2 and 3 units from the caster along +x.
    std::shared_ptr<SkillPrepareData> ThreeTargets()
    {
        auto data = Prepared();
        // The distances of 1, 2 and 3 are what the delays by distance are worked out from. The
        // null transform leaves each target a bare position with nothing to attach to.
        for (float x : {1.0f, 2.0f, 3.0f}) data->targets.push_back(HardPoints(glm::vec3(x, 0.0f, 0.0f), nullptr));
        return data;
    }
};

TEST_F(SkillFxPlayback, RefusedPlaysReturnMinusOneQuietlyAndHandOutNoId)
{
    Data(52, OneTrack);
    testing_support::LogCapture log;
    // The counter is shared by the whole process and may already have moved in earlier tests, so
    // only differences from this value mean anything.
    const int before = SkillFxPlayer::controlCount();

    ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_EQ(SkillFx::Play(52, SkillFx::Start, Prepared()), -1);
    // The mode has to be off again before the next checks, or they would be refused because of it
    // and prove nothing about their own arguments.
    ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_EQ(SkillFx::Play(52, SkillFx::Start, nullptr), -1);
    EXPECT_EQ(SkillFx::Play(0, SkillFx::Start, Prepared()), -1);
    EXPECT_EQ(SkillFx::Play(-5, SkillFx::Start, Prepared()), -1);
    EXPECT_EQ(SkillFx::Play(53, SkillFx::Start, Prepared()), -1);  // no data
    EXPECT_EQ(SkillFxPlayer::controlCount(), before);
    // A refused play may leave the player uncreated; if one exists already, it must hold no
    // playback.
    EXPECT_TRUE(!SkillFxPlayer::Exists() || SkillFxPlayer::instance()->controlObjects().empty());
    EXPECT_TRUE(log.Lines(engine::LogType::Warning).empty());
    EXPECT_TRUE(log.Lines(engine::LogType::Error).empty());

    const int id = SkillFx::Play(52, SkillFx::Start, Prepared());
    // The five refusals above used up no number, so the first accepted play gets the very next
    // one.
    EXPECT_EQ(id, before + 1);
    Run(Frame);
    EXPECT_EQ(Shown("fx(SkillFx)").size(), 1u);
}

TEST_F(SkillFxPlayback, TheConsolesHighPerformanceCommandTurnsEffectsOff)
{
    Data(52, OneTrack);
    Console console;
    HighPerformanceCommand::Register();
    Console::Eval("hpm on");
    // The number and the data are the same on both sides of the switch, so only the command can
    // explain the change from -1 to a real id.
    EXPECT_EQ(SkillFx::Play(52, SkillFx::Start, Prepared()), -1);
    Console::Eval("hpm off");
    EXPECT_GT(SkillFx::Play(52, SkillFx::Start, Prepared()), 0);
}

TEST_F(SkillFxPlayback, TheFirstPlayOfAProcessIsOneAndIdsGrowAcrossPlayers)
{
    // The ids 1, 2 and 3 below are absolute, which holds only if nothing was played before in this
    // process.
    if (SkillFxPlayer::controlCount() != 0) GTEST_SKIP() << "needs a process of its own (ctest runs it so)";
    Data(52, OneTrack);
    EXPECT_EQ(SkillFx::Play(52, SkillFx::Start, Prepared()), 1);
    // An unknown condition gets an id and an empty playback.
    EXPECT_EQ(SkillFx::Play(52, static_cast<SkillFx::Condition>(7), Prepared()), 2);
    Run(Frame);
    // The one instance belongs to playback 1. Playback 2 shows nothing, yet it is registered under
    // its id like any other.
    EXPECT_EQ(Shown().size(), 1u);
    ASSERT_EQ(SkillFxPlayer::instance()->controlObjects().count(2), 1u);

    // The player dies with its object (its scene); the next one goes on counting.
    engine::Object::Destroy(&SkillFxPlayer::instance()->GetGameObject());
    // The destroyed player is looked for only after a frame has passed.
    engine.Frame(Frame);
    EXPECT_FALSE(SkillFxPlayer::Exists());
    // No call is needed to bring the player back: the next play creates it, and the id goes on at
    // 3 because the counter did not die with the object.
    EXPECT_EQ(SkillFx::Play(52, SkillFx::Start, Prepared()), 3);
    EXPECT_TRUE(SkillFxPlayer::Exists());
}

TEST_F(SkillFxPlayback, EffectNumbersNameTheirAssetsInAtLeastFourDigits)
{
    // Four is a minimum width: 52 is padded to 0052, while 12345 keeps all five digits.
    EXPECT_EQ(SkillFxPlayer::AssetPath(52), "asset/skillfx/0052");
    EXPECT_EQ(SkillFxPlayer::AssetPath(12345), "asset/skillfx/12345");
    Data(12345, OneTrack);
    EXPECT_GT(SkillFx::Play(12345, SkillFx::Start, Prepared()), 0);
}

TEST_F(SkillFxPlayback, UnreadableDataAndTracksWithoutTemplatesAreNamedInOneWarning)
{
    // Location 9 is not a known value, and one such field refuses the whole document, even though
    // the track's template exists.
    Data(60, R"({"start": {"effects": [{"name": "fx", "prefab": "asset/fx/spark", "location": 9}]}})");
    Data(61, "not json");
    Data(62, R"({"start": {"effects": [{"name": "lost", "prefab": "asset/fx/missing"},
                                       {"name": "kept", "prefab": "asset/fx/spark"}]}})");
    {
        // Each case has a capture of its own, so a warning from one play cannot be counted for the
        // next.
        testing_support::LogCapture log;
        EXPECT_EQ(SkillFx::Play(60, SkillFx::Start, Prepared()), -1);
        const auto warnings = log.Lines(engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("asset/skillfx/0060"), std::string::npos) << warnings[0];
    }
    {
        testing_support::LogCapture log;
        EXPECT_EQ(SkillFx::Play(61, SkillFx::Start, Prepared()), -1);
        EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    }
    EXPECT_TRUE(Shown().empty());
    testing_support::LogCapture log;
    // A missing template costs only its own track: the play is accepted and the other track shows.
    EXPECT_GT(SkillFx::Play(62, SkillFx::Start, Prepared()), 0);
    Run(Frame);
    const auto warnings = log.Lines(engine::LogType::Warning);
    // The capture spans both the play and the frame after it, so this also rules out a second
    // warning when the tracks start.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("asset/skillfx/0062"), std::string::npos) << warnings[0];
    EXPECT_TRUE(Shown("lost").empty());
    EXPECT_EQ(Shown("kept").size(), 1u);
}

TEST_F(SkillFxPlayback, DisabledTracksNeverShowAndCasterOnlyOnesOnlyToTheOwnerOutsideReplays)
{
    SkillFxData::EffectTrack disabled = Track("off");
    disabled.enabled = false;
    SkillFxData::EffectTrack own = Track("own");
    own.displayScope = SkillFxData::DisplayScope::CasterOnly;
    SkillFxData::EffectTrack team = Track("team");
    team.displayScope = SkillFxData::DisplayScope::CasterTeam;
    auto data = StartOf({disabled, own, team});

    auto mine = Prepared();
    auto theirs = Prepared();
    // Another player on another team, so both the owner check and the team check fail for this
    // viewer.
    theirs->ownPlayerID = 202;
    theirs->ownTeamID = 2;
    Play(data, mine);
    Play(data, theirs);
    Run(Frame);
    EXPECT_TRUE(Shown("off").empty());
    // Both plays are still running, so the single instance is the one from the owner's play; the
    // other viewer's play added none.
    EXPECT_EQ(Shown("own").size(), 1u);
    EXPECT_EQ(Shown("team").size(), 1u);

    scene.replay = true;
    Play(data, theirs);
    Run(Frame);
    EXPECT_TRUE(Shown("off").empty());
    // The first instances have not ended, so the count goes from 1 to 2: in a replay the same
    // foreign viewer gets both restricted tracks.
    EXPECT_EQ(Shown("own").size(), 2u);
    EXPECT_EQ(Shown("team").size(), 2u);
}

TEST_F(SkillFxPlayback, NegativeDelaysTakeTheGlobalDelayAndAudioOnlyWaitsAFrame)
{
    SkillFxData::EffectTrack late = Track("late");
    late.delay = -1.0f;
    SkillFxData::AudioTrack sound;
    sound.audioId = "se_hit_magic";
    sound.delay = -1.0f;
    ResetClock();
    Play(StartOf({late}, {sound}), Prepared());
    // Even without a delay to wait for, the sound does not start inside the play call.
    EXPECT_TRUE(sounds.empty());
    const std::vector<double> at = Appearances({"late"}, 0.7);
    // The effect waits out the global delay, 0.5 s here. The sound has the same -1 and is heard
    // after a single frame, so the global delay does not apply to it.
    EXPECT_NEAR(at[0], 0.5, 0.011);
    ASSERT_EQ(soundTimes.size(), 1u);
    EXPECT_NEAR(soundTimes[0], Frame, 1e-6);
}

TEST_F(SkillFxPlayback, SeriesAreStaggeredByTheIncrementDelayOrByDistance)
{
    SkillFxData::EffectTrack stagger = Track("step");
    stagger.location = Location::Target;
    // Steps by index: target i waits i * 0.2 s, which gives 0, 0.2 and 0.4.
    stagger.incrementDelay = 0.2f;
    SkillFxData::EffectTrack far = Track("far");
    far.location = Location::Target;
    far.incrementDelay = 0.2f;
    // Steps by distance: targets at 1, 2 and 3 units wait 0.2, 0.4 and 0.6 s, so here even the
    // first one is late.
    far.incrementDelayType = IncrementDelayType::DistanceFromCaster;
    ResetClock();
    Play(StartOf({stagger, far}), ThreeTargets());
    // The track's own delay of 0 ends on the next frame.
    const std::vector<double> at =
        Appearances({"step0000", "step0001", "step0002", "far0000", "far0001", "far0002"}, 0.8);
    EXPECT_NEAR(at[0], 0.0 + Frame, 0.011);
    EXPECT_NEAR(at[1], 0.2 + Frame, 0.011);
    EXPECT_NEAR(at[2], 0.4 + Frame, 0.011);
    EXPECT_NEAR(at[3], 0.2 + Frame, 0.011);
    EXPECT_NEAR(at[4], 0.4 + Frame, 0.011);
    EXPECT_NEAR(at[5], 0.6 + Frame, 0.011);
}

TEST_F(SkillFxPlayback, AnAudioSeriesStoppedMidwayMakesNoFurtherCall)
{
    SkillFxData::AudioTrack sound;
    sound.audioId = "se_hit_arrow";
    sound.location = Location::Target;
    sound.incrementDelay = 0.2f;
    const int id = Play(StartOf({}, {sound}), ThreeTargets());
    Run(0.1);
    // At 0.1 s only the first target has sounded; the other two are due at about 0.2 and 0.4 s,
    // well inside the second after the stop.
    ASSERT_EQ(sounds.size(), 1u);
    SkillFx::Stop(id, true);
    Run(1.0);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(SkillFxPlayback, TheRowToTheGroundCentrePlacesOneInstancePerUnitOfDistance)
{
    SkillFxData::EffectTrack row = Track("row");
    row.location = Location::DistanceToGroundCenter;
    auto data = Prepared();
    data->caster.position = glm::vec3(0.0f, 0.0f, 1.0f);
    data->position = glm::vec3(2.3f, 0.0f, 1.0f);
    Play(StartOf({row}), data);
    Run(Frame);
    const std::vector<GameObject*> placed = Shown("row(SkillFx)");
    // The distance of 2.3 rounds up to 3 gaps, and 3 gaps need 4 instances: the first at the
    // caster, the last on the centre, each 2.3 / 3 = 0.767 apart. They all carry the same name,
    // without an index.
    ASSERT_EQ(placed.size(), 4u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i]->GetTransform().Position().x, 2.3f * static_cast<float>(i) / 3.0f, 1e-5f) << i;
    }

    SkillFxData::EffectTrack timed = Track("timed");
    timed.location = Location::DistanceToGroundCenter;
    timed.incrementDelay = 0.1f;
    // Each instance waits 0.1 s per unit from the caster: 0, 0.0767, 0.1533 and 0.23 s.
    timed.incrementDelayType = IncrementDelayType::DistanceFromCaster;
    ResetClock();
    Play(StartOf({timed}), data);
    double first = -1.0;
    std::vector<double> counts;
    for (int frame = 0; frame <= 30; ++frame) {
        // The four share a name, so Appearances could time only the first. The time is noted here
        // whenever the number shown grows, once for each new instance.
        const std::size_t shown = Shown("timed").size();
        while (counts.size() < shown) counts.push_back(Now());
        if (first < 0.0 && shown > 0) first = Now();
        engine.Frame(Frame);
    }
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_NEAR(counts[0], 0.0 + Frame, 0.011);
    EXPECT_NEAR(counts[1], 0.0767 + Frame, 0.011);
    EXPECT_NEAR(counts[2], 0.1533 + Frame, 0.011);
    EXPECT_NEAR(counts[3], 0.23 + Frame, 0.011);

    // Caster on the centre: one instance, at the caster.
    SkillFxData::EffectTrack one = Track("one");
    one.location = Location::DistanceToGroundCenter;
    auto same = Prepared();
    // A distance of 0 has no gaps, which leaves the single instance at the caster and nothing to
    // divide by.
    same.get()->caster.position = same->position = glm::vec3(1.0f, 0.0f, 1.0f);
    Play(StartOf({one}), same);
    Run(Frame);
    ASSERT_EQ(Shown("one").size(), 1u);
    EXPECT_EQ(Shown("one")[0]->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 1.0f));
}

TEST_F(SkillFxPlayback, GroundGridExceptCasterSkipsTheCastersCellButNotItsSound)
{
    SkillFxData::EffectTrack cells = Track("cell");
    cells.location = Location::GroundGridExceptCaster;
    SkillFxData::AudioTrack sound;
    sound.audioId = "se_buff";
    sound.location = Location::GroundGridExceptCaster;
    auto data = Prepared();
    data->caster.position = glm::vec3(1.0f, 1.0f, 1.0f);
    // The first cell is 0.05 off the caster on each axis and still counts as the caster's own, so
    // the match is by nearness and not by equality.
    data->positions = {glm::vec3(1.05f, 1.05f, 1.05f), glm::vec3(2.0f, 1.0f, 1.0f)};
    Play(StartOf({cells}, {sound}), data);
    Run(Frame);
    EXPECT_TRUE(Shown("cell0000").empty());
    // The skipped cell keeps its place in the numbering: the next one is 0001, not 0000.
    EXPECT_EQ(Shown("cell0001").size(), 1u);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(SkillFxPlayback, InstancesAreNamedAfterTheirTracksAndFoundByName)
{
    SkillFxData::EffectTrack target = Track("fx");
    target.location = Location::Target;
    SkillFxData::EffectTrack chain = Track("fx");
    chain.location = Location::Target;
    chain.motion = SkillFxData::Motion::Move;
    // A move chain over the three targets is one travelling instance with a name of its own, not a
    // numbered series.
    chain.moveChain = true;
    chain.duration = 1.0f;
    SkillFxData::EffectTrack forced = Track("fx");
    forced.forceDel = true;
    SkillFxData::EffectTrack line = Track("fxline");
    const int id = Play(StartOf({target, chain, forced, line}), ThreeTargets());
    Run(Frame);
    EXPECT_EQ(Shown("fx0000(SkillFx)").size(), 1u);
    EXPECT_EQ(Shown("fxMoveChain(SkillFx)").size(), 1u);
    EXPECT_EQ(Shown("fx(SkillFx)[FORCE_DEL]").size(), 1u);
    // The lookup takes the track's name, without the suffix the instance carries. An id of -1, as
    // a refused play returns, or a name that is not there gives null.
    engine::Transform* found = SkillFx::FindControlledTransform(id, "fxline");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetGameObject().Name(), "fxline(SkillFx)");
    EXPECT_EQ(SkillFx::FindControlledTransform(-1, "fxline"), nullptr);
    EXPECT_EQ(SkillFx::FindControlledTransform(id, "nothing"), nullptr);
}

TEST_F(SkillFxPlayback, StoppingKeepsOrEndsTheTimedInstances)
{
    SkillFxData::EffectTrack timed = Track("timed");
    timed.duration = 1.0f;
    SkillFxData::EffectTrack undead = Track("undead");
    // One track has a duration and the other has none, which is what a soft stop tells apart.
    auto data = StartOf({timed, undead});

    const int soft = Play(data, Prepared());
    Run(Frame);
    SkillFx::Stop(soft, false);
    Run(0.2);
    // A soft stop lets the timed instance run out its 1 s and ends only the one that would never
    // end by itself.
    EXPECT_EQ(Shown("timed").size(), 1u);
    EXPECT_TRUE(Shown("undead").empty());
    Run(1.0);
    EXPECT_TRUE(Shown("timed").empty());

    const int hard = Play(data, Prepared());
    Run(Frame);
    SkillFx::Stop(hard, true);
    Run(0.2);
    // A hard stop takes the timed instance too, long before its second is over, and the playback's
    // entry goes with it.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(SkillFxPlayer::instance()->controlObjects().count(hard), 0u);
}

TEST_F(SkillFxPlayback, StopOnConditionStopsInTheSameCallOrWithinAPollOfTheTestTurningTrue)
{
    auto data = StartOf({Track("held")});
    const int now = Play(data, Prepared());
    Run(Frame);
    SkillFx::StopOnCondition(now, [] { return true; });
    // No frame has run since the call, so a test that is already true stops the playback on the
    // spot instead of waiting for a poll.
    EXPECT_EQ(SkillFxPlayer::instance()->controlObjects().count(now), 0u);

    bool over = false;
    const int later = Play(data, Prepared());
    SkillFx::StopOnCondition(later, [&over] { return over; });
    Run(0.3);
    // As long as the test is false the playback is left alone, however often it is polled.
    EXPECT_EQ(SkillFxPlayer::instance()->controlObjects().count(later), 1u);
    over = true;
    ResetClock();
    while (SkillFxPlayer::instance()->controlObjects().count(later) && Now() < 1.0) engine.Frame(Frame);
    // The clock was reset when the flag turned, so this is the delay of the stop: at most 0.05 s,
    // with a little room for rounding. The loop's limit of 1 s keeps a failure from hanging.
    EXPECT_LE(Now(), 0.05 + 1e-6);
    // The id of a refused play can be passed on without a check, even with a test that is already
    // true.
    SkillFx::StopOnCondition(-1, [] { return true; });
}

} // namespace
} // namespace game::testing
