/*
 * Drives AudioManager frame by frame and checks which clips it asks for, when they sound and at
 * what volume. The fixture opens a headless audio system, attaches it to its own engine and gives
 * the manager a loader that answers from ControlledClips, so a test decides whether a clip is
 * ready, late or missing. Calls such as PlayBgm are followed by Run, which steps the engine and
 * notes in heard the first and last frame of each sound. The last tests remove that loader, and
 * clips then come through the shared asset manager.
 */
#include "design/AudioDataPacket.h"
#include "design/DesignTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "assets/QxAssetManager.h"
#include "scenes/AudioManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::QxAssetRequest;
using game::QxAssetRequestPtr;

// Makes a request that is done before anyone sees it. A null clip still counts as an answer, which
// is how a missing clip differs from one that is still on its way.
QxAssetRequestPtr Answered(const std::string& path, std::shared_ptr<engine::AudioClip> clip) {
    auto request = std::make_shared<QxAssetRequest>();
    request->SetResponse(game::QxAssetObject::Typed(path, std::move(clip)));
    return request;
}
using game::AudioManager;
using game::AudioSourceType;

// The clips the manager asks for, handed out the way the test says: at once,
// held back until the test lets them arrive, or missing (done without a clip).
class ControlledClips {
public:
    void Add(const std::string& path, float seconds) { ready_[path] = MakeClip(path, seconds); }
    void Hold(const std::string& path, float seconds) {
        held_[path] = MakeClip(path, seconds);
        pending_[path] = std::make_shared<QxAssetRequest>();
    }
    // Answers the very request that Load gave out, so whoever waits on it sees the clip, then
    // makes the path ready for later asks. The path must be on hold: at() throws for others.
    void Arrive(const std::string& path) {
        pending_.at(path)->SetResponse(game::QxAssetObject::Typed(path, held_.at(path)));
        ready_[path] = held_.at(path);
        pending_.erase(path);
    }

    // Counts every ask, found or not, so tests can prove that a clip was or was not requested. A
    // held path wins over a ready one, and an unknown path gets a finished request without a clip.
    QxAssetRequestPtr Load(const std::string& path) {
        ++asks[path];
        if (auto found = pending_.find(path); found != pending_.end()) return found->second;
        auto found = ready_.find(path);
        return Answered(path, found != ready_.end() ? found->second : nullptr);
    }

    std::map<std::string, int> asks;

private:
    static std::shared_ptr<engine::AudioClip> MakeClip(const std::string& path, float seconds) {
        // At 1000 samples a second, 0.5 s gives 500 samples; lround keeps a product just under a
        // whole number from losing a sample.
        constexpr int frequency = 1000;
        return engine::AudioClip::Create(path, int(std::lround(seconds * frequency)), 1, frequency);
    }

    std::map<std::string, std::shared_ptr<engine::AudioClip>> ready_;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> held_;
    std::map<std::string, QxAssetRequestPtr> pending_;
};

// One sound the audio system played: the frames in which it was heard.
struct Heard {
    int first = 0;
    int last = 0;
};

// The manager on an engine with its own null audio device, stepped in frames
// of 1/8 s (exact in binary, so a second is exactly eight frames).
class AudioManagerTest : public ::testing::Test {
protected:
    static constexpr double Frame = 0.125;

    // The audio system must be installed before Get() can attach it to the engine. The loader
    // captures this, so it may be used only while the fixture lives.
    AudioManagerTest() {
        engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
        engine::AudioSystem::Get().Attach(engine);
        manager = AudioManager::Instance();
        manager->SetClipLoader([this](const std::string& path) { return clips.Load(path); });
    }
    // This body runs before the members are destroyed, so the game and the audio system are
    // uninstalled while engine and clips still exist.
    ~AudioManagerTest() override {
        game::SceneServices::InstallGame(nullptr);
        engine::AudioSystem::Install(nullptr);
    }

    // Steps frames, noting every effect the audio system plays in each.
    void Run(int frames, double seconds = Frame) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(seconds);
            ++frame;
            const engine::AudioSystem& audio = engine::AudioSystem::Get();
            // Music shows up here as well as effects, which is why the music tests can count its
            // starts in heard.
            for (int channel = 1; channel <= 16; ++channel) {
                if (!audio.IsEffectPlaying(channel)) continue;
                // try_emplace leaves a known serial's entry alone, so first stays at the frame of
                // the start while last moves on. A clip played again gets a new serial and thus a
                // new entry.
                auto [entry, made] = heard.try_emplace(audio.EffectSerial(channel), Heard{frame, frame});
                entry->second.last = frame;
            }
        }
    }

    engine::AudioSource& Music() { return *manager->BgmSource(); }
    std::string MusicName() { return Music().clip ? Music().clip->Name() : std::string(); }

    engine::Engine engine;
    ControlledClips clips;
    AudioManager* manager = nullptr;
    int frame = 0;
    // By the audio system's serial, so in the order the sounds started.
    std::map<std::uint64_t, Heard> heard;
};

TEST_F(AudioManagerTest, TheManagerHasItsThreeSourcesWithTheMusicAndEffectsOnItsChildSource) {
    ASSERT_NE(manager->BgmSource(), nullptr);
    ASSERT_NE(manager->SfxSource(), nullptr);
    ASSERT_NE(manager->VoiceSource(), nullptr);
    EXPECT_EQ(manager->BgmSource()->GetGameObject().Name(), "Source");
    EXPECT_EQ(&manager->SfxSource()->GetGameObject(), &manager->BgmSource()->GetGameObject());
    EXPECT_EQ(&manager->VoiceSource()->GetGameObject(), &manager->GetGameObject());
    EXPECT_EQ(manager->GetVolume(AudioSourceType::Bgm), 1.0f);
}

TEST_F(AudioManagerTest, TheMusicThatPlaysGoesOnWhenAskedForAgainAndRestartsEachTimeItEnds) {
    clips.Add("bgm/theme", 1.0f);
    manager->PlayBgm("bgm/theme");
    Run(3);
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(MusicName(), "bgm/theme");
    EXPECT_FALSE(Music().loop) << "the manager replays it itself";
    const float into = Music().Time();
    EXPECT_GT(into, 0.0f);

    // Asking for the name already playing changes nothing: the time moves on by one frame's 0.125
    // s and the count of asks stays at 1.
    manager->PlayBgm("bgm/theme");
    Run(1);
    EXPECT_FLOAT_EQ(Music().Time(), into + float(Frame)) << "not restarted";
    EXPECT_EQ(clips.asks["bgm/theme"], 1);

    // A one-second clip that started in frame 1 ends in frame 9 and is played again there.
    Run(4);
    // Frame 8 is the clip's last: 3 + 1 + 4 frames have run, and 8 x 0.125 s is its one second.
    ASSERT_EQ(heard.size(), 1u);
    Run(1);
    EXPECT_TRUE(Music().IsPlaying());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.begin()->second.first, 1);
    EXPECT_EQ(std::next(heard.begin())->second.first, 9);
    EXPECT_EQ(clips.asks["bgm/theme"], 2);
}

TEST_F(AudioManagerTest, StoppingFadesTheMusicFromItsVolumeToAHundredthInOneSecondAndRestoresTheVolume) {
    clips.Add("bgm/theme", 10.0f);
    manager->SetVolume(AudioSourceType::Bgm, 0.8f);
    manager->PlayBgm("bgm/theme");
    Run(2);
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f);

    manager->StopBgm();
    std::vector<float> volumes;
    for (int step = 1; step <= 7; ++step) {
        Run(1);
        ASSERT_TRUE(Music().IsPlaying()) << "step " << step;
        volumes.push_back(Music().Volume());
        // A straight line from 0.8 to 0.01 over eight frames: step 4 gives 0.8 - 0.79 x 0.5 =
        // 0.405 and step 7 gives 0.8 - 0.79 x 0.875 = 0.10875.
        EXPECT_NEAR(Music().Volume(), 0.8f + (0.01f - 0.8f) * float(step * Frame), 1e-5f) << "step " << step;
    }
    EXPECT_NEAR(volumes.back(), 0.8f - 0.79f * 0.875f, 1e-5f);
    Run(1);
    EXPECT_FALSE(Music().IsPlaying()) << "stopped when the second is over";
    // The fade lowers the source's own volume, so it has to be put back, or the next music would
    // start at a hundredth.
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f);
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Bgm), 0.8f);
    Run(20);
    EXPECT_FALSE(Music().IsPlaying()) << "nothing starts it again";
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AudioManagerTest, TheSameMusicAskedForAfterItWasStoppedStartsAgainEvenWhileItFadesOut) {
    struct Case {
        int framesAfterStop;
        int framesUntilItPlays;
    };
    // Once stopped it starts in the next frame. Asked for during the fade, it
    // must not be taken for the music already playing, which would be left to
    // fade to silence: the fade runs its second from where it is, then it starts.
    for (const Case c : {Case{8, 1}, Case{2, 8}}) {
        SCOPED_TRACE(c.framesAfterStop);
        heard.clear();
        clips.Add("bgm/theme", 10.0f);
        manager->PlayBgm("bgm/theme");
        Run(2);
        manager->StopBgm();
        Run(c.framesAfterStop);
        // The name is gone from the stop on, not from the end of the fade: after 2 frames it is
        // empty though the music still sounds. That tells a fading clip from a playing one.
        EXPECT_TRUE(manager->BgmName().empty());
        EXPECT_EQ(Music().IsPlaying(), c.framesAfterStop < 8);

        manager->PlayBgm("bgm/theme");
        // In the second case 2 frames of fade have passed, yet the start takes 8 more and not the
        // 6 left, because the new request gives the fade a full second. In the first case this
        // steps no frame.
        Run(c.framesUntilItPlays - 1);
        EXPECT_EQ(heard.size(), 1u);
        Run(1);
        ASSERT_TRUE(Music().IsPlaying());
        EXPECT_EQ(heard.size(), 2u);
        EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
        manager->StopBgm();
        Run(8);
    }
}

TEST_F(AudioManagerTest, OtherMusicFadesThePlayingMusicOutBeforeItStarts) {
    clips.Add("bgm/lobby", 10.0f);
    clips.Add("bgm/battle", 10.0f);
    manager->PlayBgm("bgm/lobby");
    Run(2);
    manager->PlayBgm("bgm/battle");
    Run(4);
    EXPECT_EQ(MusicName(), "bgm/lobby");
    // Half of the fade is done: 1 - 0.99 x 0.5 = 0.505.
    EXPECT_LT(Music().Volume(), 0.6f);
    EXPECT_EQ(clips.asks["bgm/battle"], 0) << "asked for only once the old music has gone";
    Run(4);
    EXPECT_EQ(MusicName(), "bgm/battle");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_EQ(manager->BgmName(), "bgm/battle");
}

TEST_F(AudioManagerTest, MusicWhoseOnlyClipIsMissingIsAskedForAgainEveryFrameAndNothingPlays) {
    manager->PlayBgm("bgm/missing");
    Run(12);
    // A finished request without a clip leaves the music wanted, so each frame asks anew. A held
    // clip differs: its one request is awaited.
    EXPECT_EQ(clips.asks["bgm/missing"], 12);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioManagerTest, AnEmptyMusicPathChangesNothing) {
    clips.Add("bgm/theme", 10.0f);
    manager->PlayBgm("bgm/theme");
    Run(2);
    // The ten frames that follow are longer than a fade's eight, so a fade started by the empty
    // path would have ended the music by then.
    manager->PlayBgm("");
    Run(10);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(manager->BgmName(), "bgm/theme");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AudioManagerTest, VolumesAreClampedToZeroToOneAndUnknownSourcesHaveNone) {
    struct Case {
        AudioSourceType type;
        float volume;
        float stored;
    };
    // Each source ends on a value of its own, which the checks after the loop read from the source
    // itself. NaN needs its own row because it compares false with both limits, and it must come
    // out as 0 instead of passing through.
    const Case cases[] = {
        {AudioSourceType::Bgm, 1.5f, 1.0f},
        {AudioSourceType::Bgm, 0.4f, 0.4f},
        {AudioSourceType::Sfx, -1.0f, 0.0f},
        {AudioSourceType::Sfx, 0.7f, 0.7f},
        {AudioSourceType::Voice, 2.0f, 1.0f},
        {AudioSourceType::Voice, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        manager->SetVolume(c.type, c.volume);
        EXPECT_EQ(manager->GetVolume(c.type), c.stored) << int(c.type) << " set to " << c.volume;
    }
    EXPECT_EQ(manager->BgmSource()->Volume(), 0.4f);
    EXPECT_EQ(manager->SfxSource()->Volume(), 0.7f);
    EXPECT_EQ(manager->VoiceSource()->Volume(), 0.0f);

    // A value that names no source: setting it is ignored, reading it gives 0, and the volumes of
    // the others must stay as they are.
    const auto unknown = static_cast<AudioSourceType>(3);
    manager->SetVolume(unknown, 0.5f);
    EXPECT_EQ(manager->GetVolume(unknown), 0.0f);
    EXPECT_EQ(manager->GetVolume(AudioSourceType::Bgm), 0.4f);
    EXPECT_EQ(manager->GetVolume(AudioSourceType::Sfx), 0.7f);
}

TEST_F(AudioManagerTest, MutedEffectsAreSkippedWithoutTheirClipsBeingAskedFor) {
    clips.Add("se/hit", 0.5f);
    // Clamped to 0, which counts as muted for all three calls below: without a channel, on channel
    // 0 and on channel 3.
    manager->SetVolume(AudioSourceType::Sfx, -1.0f);
    manager->PlaySfx("se/hit", 1.0f);
    manager->PlaySfx("se/hit", 0, 1.0f);
    manager->PlaySfx("se/hit", 3, 1.0f);
    Run(10);
    EXPECT_EQ(clips.asks["se/hit"], 0);
    EXPECT_TRUE(heard.empty());

    manager->SetVolume(AudioSourceType::Sfx, 0.009f);
    manager->PlaySfx("se/hit", 1.0f);
    Run(1);
    EXPECT_TRUE(heard.empty()) << "below a hundredth counts as muted";
}

TEST_F(AudioManagerTest, ALoadedEffectPlaysAtOnceAndSeveralSoundTogether) {
    clips.Add("se/hit", 0.5f);
    clips.Add("se/coin", 0.5f);
    manager->PlaySfx("se/hit", 1.0f);
    manager->PlaySfx("se/coin", 0.5f);
    // The empty path plays nothing, so three calls leave two one-shots.
    manager->PlaySfx("", 1.0f);
    EXPECT_EQ(manager->SfxSource()->PlayingOneShots(), 2) << "in the call itself";
    Run(1);
    EXPECT_EQ(heard.size(), 2u);

    manager->StopSfx();
    EXPECT_EQ(manager->SfxSource()->PlayingOneShots(), 0);
    EXPECT_EQ(engine::AudioSystem::Get().PlayingEffectCount(), 0);
}

TEST_F(AudioManagerTest, EffectsOfOneChannelPlayOneAfterAnotherWhileChannelsOverlap) {
    clips.Add("se/long", 0.5f);
    clips.Add("se/short", 0.25f);
    manager->PlaySfx("se/long", 0, 1.0f);
    manager->PlaySfx("se/short", 0, 1.0f);
    // 0.5 s is four frames and 0.25 s two, so on one channel they fill frames 1 to 4 and 5 to 6,
    // and the rest is silence.
    Run(10);
    ASSERT_EQ(heard.size(), 2u);
    const Heard first = heard.begin()->second;
    const Heard second = std::next(heard.begin())->second;
    EXPECT_EQ(first.first, 1);
    EXPECT_EQ(first.last, 4) << "half a second: frames 1 to 4";
    EXPECT_EQ(second.first, 5) << "the second starts once the first clip's length has passed";
    EXPECT_EQ(second.last, 6);

    heard.clear();
    manager->PlaySfx("se/long", 0, 1.0f);
    manager->PlaySfx("se/long", 1, 1.0f);
    Run(1);
    EXPECT_EQ(heard.size(), 2u) << "two channels sound at once";
    EXPECT_EQ(engine::AudioSystem::Get().PlayingEffectCount(), 2);
}

TEST_F(AudioManagerTest, AnEffectWhoseClipCannotBeLoadedLetsItsChannelGoOnAtOnce) {
    clips.Add("se/coin", 0.5f);
    // Load answers this at once without a clip. The channel spends no time on it, so the next
    // effect sounds in the same first frame instead of waiting out the 750 ms.
    manager->PlaySfx("se/missing", 2, 1.0f);
    manager->PlaySfx("se/coin", 2, 1.0f);
    Run(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.begin()->second.first, 1);
}

// An effect asked for while its clip is still on its way: heard when the clip
// arrives within 750 ms, never when it arrives later. Without a channel the
// time counts from the call; on a channel from the frame the effect's turn
// comes (here the first frame), so its arrivals are one frame later.
struct Arrival {
    int afterFrames;  // of 100 ms
    bool heard;
    bool onChannel;
};

class LateEffectTest : public AudioManagerTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(LateEffectTest, AnEffectIsHeardOnlyWhenItsClipArrivesWithin750Milliseconds) {
    const Arrival arrival = GetParam();
    clips.Hold("se/far", 0.3f);
    clips.Add("se/next", 0.3f);
    if (arrival.onChannel) {
        manager->PlaySfx("se/far", 0, 1.0f);
        manager->PlaySfx("se/next", 0, 1.0f);
    } else {
        manager->PlaySfx("se/far", 1.0f);
    }
    // Steps of 0.1 s instead of 0.125: without a channel, 5 frames make 500 ms and 8 make 800, on
    // either side of the limit.
    Run(arrival.afterFrames, 0.1);
    const bool droppedOnChannel = arrival.onChannel && !arrival.heard;
    EXPECT_EQ(heard.size(), droppedOnChannel ? 1u : 0u) << "nothing but the channel's next effect yet";
    clips.Arrive("se/far");
    Run(20, 0.1);

    const std::size_t effects = (arrival.heard ? 1u : 0u) + (arrival.onChannel ? 1u : 0u);
    ASSERT_EQ(heard.size(), effects);
    if (arrival.heard) {
        EXPECT_EQ(heard.begin()->second.first, arrival.afterFrames + 1);
    }
    // The wait starts in frame 1, so frame 8 is at 700 ms and frame 9 at 800: the drop and the
    // start of se/next both fall in frame 9.
    if (droppedOnChannel) {
        EXPECT_EQ(heard.begin()->second.first, arrival.afterFrames)
            << "the channel goes on in the frame the late effect is dropped";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrivals, LateEffectTest,
                         ::testing::Values(Arrival{5, true, false}, Arrival{8, false, false},
                                           Arrival{6, true, true}, Arrival{9, false, true}),
                         [](const ::testing::TestParamInfo<Arrival>& info) {
                             return std::string(info.param.onChannel ? "OnAChannel" : "WithoutAChannel") + "After" +
                                    std::to_string(info.param.afterFrames * 100) + "ms";
                         });

TEST_F(AudioManagerTest, AMusicClipStillOnItsWayIsAwaitedAndPlaysWhenItArrives) {
    clips.Hold("bgm/far", 10.0f);
    manager->PlayBgm("bgm/far");
    // 30 frames are 3.75 s, five times the 750 ms that an effect may wait: music is not dropped
    // for being late by then.
    Run(30);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(clips.asks["bgm/far"], 1) << "one request, awaited";
    clips.Arrive("bgm/far");
    Run(1);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, SceneMusicPlaysTheClipOfItsAudioRowAndAnUnknownIdNothing) {
    game::AudioGameData row;
    row.id = 7;
    row.sename = "bgm/lobby";
    auto table = design_test::LoadRows<game::AudioDataPacket>({row});
    ASSERT_TRUE(table);
    clips.Add("bgm/lobby", 10.0f);

    // SceneBase::PlayBgm takes a row id and plays the clip named by its sename, so 7 leads to
    // bgm/lobby; 99 has no row and must start nothing.
    game::SceneBase::PlayBgm(99);
    Run(2);
    EXPECT_FALSE(Music().IsPlaying());
    game::SceneBase::PlayBgm(7);
    Run(1);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(MusicName(), "bgm/lobby");
    game::AudioDataPacket::ClearInstance();
}

TEST_F(AudioManagerTest, ClipsComeThroughTheAssetManagerFromTheResourcesByPathWithoutExtension) {
    manager->SetClipLoader(nullptr);
    game::QxAssetManager& assets = *game::QxAssetManager::Instance();

    manager->PlayBgm("asset/music/bgm_lobby");
    Run(1);
    // The same path asked for again gives a finished request holding the very clip that the music
    // source plays.
    const QxAssetRequestPtr lobby = assets.LoadObjectAsync<engine::AudioClip>("asset/music/bgm_lobby");
    ASSERT_TRUE(lobby && lobby->isDone());
    const auto clip = lobby->GetAsset<engine::AudioClip>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "asset/music/bgm_lobby");
    EXPECT_GT(clip->Length(), 1.0f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().clip, clip);
    EXPECT_EQ(assets.FindEntry("asset/music/bgm_lobby")->state, game::eAssetState::Resource);
    game::QxAssetManager::Untouch();
}

TEST_F(AudioManagerTest, AClipThatIsMissingOrLeavesTheResourcesIsRefusedAndLoggedOnce) {
    manager->SetClipLoader(nullptr);
    testing_support::LogCapture log;
    for (const std::string path : {"asset/music/none", "../asset/music/bgm_lobby", "/etc/passwd"}) {
        // Three asks through the manager and one directly make four requests for a path, yet only
        // one warning: 3 paths, 3 lines.
        for (int ask = 0; ask < 3; ++ask) {
            manager->PlaySfx(path, 1.0f);
            Run(1);
        }
        const QxAssetRequestPtr request = game::QxAssetManager::Instance()->LoadObjectAsync<engine::AudioClip>(path);
        ASSERT_TRUE(request && request->isDone()) << path;
        EXPECT_EQ(request->GetAsset<engine::AudioClip>(), nullptr) << path;
    }
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 3u);
    EXPECT_TRUE(heard.empty());
    game::QxAssetManager::Untouch();
}

} // namespace
