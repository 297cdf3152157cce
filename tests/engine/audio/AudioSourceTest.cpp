/*
 * Plays clips and one-shots through an AudioSource on a headless AudioSystem and checks what the
 * source reports. SetUp installs a new system and attaches it to the engine, so stepping engine
 * frames moves the sound forward. The installed system is shared static state, which is why
 * TearDown takes it out again.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Install(AudioSystem::Open({.headless = true, .frequency = 44100, .effectChannels = 4}));
        AudioSystem::Get().Attach(engine);
        source = engine::GameObject::Create("sound")->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioSystem::Install(nullptr); }
    // At 100 samples a second the clips stay tiny: 5 s is 500 samples.
    static std::shared_ptr<AudioClip> seconds(float length) { return AudioClip::Create("s", int(length * 100), 1, 100); }

    engine::Engine engine;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, TheClipPlaysOnceOrLoopsAndTheEngineFramesAdvanceIt) {
    source->clip = seconds(1.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    engine.StepFrames(5, 0.1);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    // Eleven steps make 1.1 s, clearly past the 1 s clip. Stopping at ten would leave the result
    // to the rounding of 0.1.
    engine.StepFrames(6, 0.1);
    EXPECT_FALSE(source->IsPlaying());
    source->loop = true;
    source->Play();
    // 1.5 s is beyond the clip's length, so still playing means it looped.
    engine.StepFrames(15, 0.1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundTogetherAndStopWithTheSource) {
    source->PlayOneShot(seconds(1.0f), 0.5f);
    source->PlayOneShot(seconds(1.0f));
    EXPECT_EQ(source->PlayingOneShots(), 2);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the source's clip";
    source->Stop();
    EXPECT_EQ(source->PlayingOneShots(), 0);
    EXPECT_EQ(AudioSystem::Get().PlayingEffectCount(), 0);
}

TEST_F(AudioSourceTest, AChannelTakenOverByAnotherSourceIsNotStoppedByTheFirst) {
    source->PlayOneShot(seconds(0.2f));
    engine.StepFrames(3, 0.1);  // ended; its channel is free again
    auto* other = engine::GameObject::Create("other")->AddComponent<AudioSource>();
    other->clip = seconds(5.0f);
    other->Play();
    // The second source may now hold the channel the ended one-shot used, so Stop must not act on
    // a channel number the first source has given up.
    source->Stop();
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_EQ(source->PlayingOneShots(), 0);
}

TEST_F(AudioSourceTest, ADisabledSourceFallsSilentAndVolumesAreClamped) {
    source->clip = seconds(5.0f);
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
