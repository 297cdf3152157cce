/*
 * Drives AudioSystem by hand through Update, without an engine, and checks music fades, effect
 * channels, volume limits and what opening a device prints. The headless system makes time exact:
 * a sound moves on by just the seconds passed to Update. The later tests cover AudioClip, its
 * wrap-round sample access and the decoding of WAV bytes, both whole and damaged.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSystem;

// A small channel count lets a test fill every channel with a few effects.
std::unique_ptr<AudioSystem> nullDevice(int channels = 3) {
    return AudioSystem::Open({.headless = true, .frequency = 44100, .effectChannels = channels});
}

// At 1000 Hz the sample count equals the milliseconds, so 0.5 s gives 500 samples.
std::shared_ptr<AudioClip> secondsOfSilence(float seconds) {
    return AudioClip::Create("tone", int(seconds * 1000), 1, 1000);
}

// What a call writes to the process's standard error.
std::string standardErrorOf(const std::function<void()>& call) {
    testing_support::TempDir folder;
    const auto file = folder.path() / "stderr.txt";
    // Text still buffered from before the call goes to the real stream, not into the capture.
    std::fflush(stderr);
    // Descriptor 2 itself is swapped, not a C++ stream, so output that a C library writes directly
    // is caught as well. The duplicate keeps the real target open until it is put back.
    const int saved = ::dup(2);
    const int capture = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, 2);
    ::close(capture);
    call();
    // Flushed before descriptor 2 is restored; otherwise buffered text of the call would come out
    // on the real stream and be missing from the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Without a sound device the system's sound library printed eight lines of
// its own at every start; now the start says so once, or nothing with a device.
TEST(AudioSystemTest, OpeningTheDeviceWritesAtMostOneLineAndNoneOfTheSoundLibrarysOwn) {
    std::unique_ptr<AudioSystem> audio;
    const std::string written = standardErrorOf([&audio] { audio = AudioSystem::Open({.headless = false}); });
    ASSERT_TRUE(audio);
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    const auto lines = std::count(written.begin(), written.end(), '\n');
    // Whether the machine has a sound device is not known beforehand, so the expected line count
    // follows from what was opened.
    if (audio->HasDevice()) {
        EXPECT_EQ(lines, 0) << written;
    } else {
        EXPECT_EQ(lines, 1) << written;
        EXPECT_NE(written.find("sounds are tracked but not heard"), std::string::npos) << written;
    }
}

TEST(AudioSystemTest, TheNullDeviceTracksMusicWithFadesLikeARealOne) {
    auto audio = nullDevice();
    EXPECT_FALSE(audio->HasDevice());
    audio->PlayMusic(secondsOfSilence(2.0f), true, 1.0f);
    ASSERT_TRUE(audio->IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio->MusicFade(), 0.0f);
    // Five steps of 0.1 s are half of the 1 s fade in.
    for (int frame = 0; frame < 5; ++frame) audio->Update(0.1f);
    EXPECT_NEAR(audio->MusicFade(), 0.5f, 1e-5f);
    // 2.5 s have now passed: the fade has stopped at 1, and the track's time is 2.5 - 2 = 0.5.
    for (int frame = 0; frame < 20; ++frame) audio->Update(0.1f);
    EXPECT_FLOAT_EQ(audio->MusicFade(), 1.0f);
    EXPECT_NEAR(audio->MusicTime(), 0.5f, 1e-4f) << "a looping track wraps round its 2 s";
    audio->StopMusic(0.5f);
    // Half of the 0.5 s fade out is done and the music still counts as playing. The next step
    // brings the total to 0.55 s, past the end of the fade.
    audio->Update(0.25f);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->Update(0.3f);
    EXPECT_FALSE(audio->IsMusicPlaying()) << "the fade out ends the music";
}

TEST(AudioSystemTest, MusicThatDoesNotLoopEndsWithItsClip) {
    auto audio = nullDevice();
    audio->PlayMusic(secondsOfSilence(1.0f), false);
    // The steps stop at 0.9 s and 1.1 s, on either side of the 1 s end, so rounding cannot decide
    // the result.
    audio->Update(0.9f);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->Update(0.2f);
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST(AudioSystemTest, EffectsTakeFreeChannelsAndGiveThemBackWhenTheyEnd) {
    auto audio = nullDevice(2);
    const int first = audio->PlayEffect(secondsOfSilence(0.5f));
    const int looping = audio->PlayEffect(secondsOfSilence(0.5f), 1.0f, true);
    EXPECT_NE(first, -1);
    EXPECT_NE(looping, -1);
    EXPECT_EQ(audio->PlayEffect(secondsOfSilence(0.5f)), -1) << "both channels are busy";
    // 0.6 s outlasts the 0.5 s clip: the first effect gives its channel back, while the looping
    // one keeps its own.
    audio->Update(0.6f);
    EXPECT_FALSE(audio->IsEffectPlaying(first));
    EXPECT_TRUE(audio->IsEffectPlaying(looping));
    // This one takes the channel just freed, which brings the count back to two.
    audio->PlayOneShot(secondsOfSilence(0.5f));
    EXPECT_EQ(audio->PlayingEffectCount(), 2);
    audio->StopAllEffects();
    EXPECT_EQ(audio->PlayingEffectCount(), 0);
    // Both channels are free at this point, so -1 comes from the clip itself: null first, then one
    // with no samples.
    EXPECT_EQ(audio->PlayEffect(nullptr), -1);
    EXPECT_EQ(audio->PlayEffect(AudioClip::Create("empty", 0, 1, 1000)), -1);
}

TEST(AudioSystemTest, VolumesStayBetweenZeroAndOne) {
    auto audio = nullDevice();
    audio->SetMasterVolume(2.0f);
    audio->SetMusicVolume(-1.0f);
    // NaN compares false with every number and can slip through a clamp built from plain
    // comparisons. Here it has to end up as 0.
    audio->SetEffectsVolume(std::nanf(""));
    EXPECT_EQ(audio->MasterVolume(), 1.0f);
    EXPECT_EQ(audio->MusicVolume(), 0.0f);
    EXPECT_EQ(audio->EffectsVolume(), 0.0f);
}

TEST(AudioClipTest, SamplesAreReadAndWrittenRoundTheEndOfTheClip) {
    auto clip = AudioClip::Create("ring", 4, 1, 4);
    const float written[3] = {0.1f, 0.2f, 0.3f};
    // Writing three samples from offset 3 of a four-sample clip puts 0.1 at index 3, then 0.2 and
    // 0.3 at 0 and 1. Index 2 is not written.
    ASSERT_TRUE(clip->SetData(written, 3));
    float read[4] = {};
    ASSERT_TRUE(clip->GetData(read, 0));
    EXPECT_FLOAT_EQ(read[0], 0.2f);
    EXPECT_FLOAT_EQ(read[1], 0.3f);
    EXPECT_FLOAT_EQ(read[3], 0.1f);
    // Offsets wrap past the end, but one before the start is refused.
    EXPECT_FALSE(clip->GetData(read, -1));
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
}

// Puts the lowest byte first whatever the machine's own byte order: 0x8000 in two bytes becomes
// 0x00, 0x80.
void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

TEST(AudioClipTest, LoadsSixteenBitWavFilesAsFloats) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "beep.wav";
    {
        // 2 samples, mono, 8000 Hz, 16-bit PCM: 16384 (0.5) and -32768 (-1).
        std::ofstream out(path, std::ios::binary);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own eight leading bytes: a 44-byte header plus 4 bytes of
        // samples is 48, less 8 is 40.
        writeLittleEndian(out, 36 + 4, 4);
        out.write("WAVEfmt ", 8);
        writeLittleEndian(out, 16, 4);
        // Encoding tag 1 is plain PCM; the next field is the channel count.
        writeLittleEndian(out, 1, 2);
        writeLittleEndian(out, 1, 2);
        writeLittleEndian(out, 8000, 4);
        // Bytes per second: 8000 frames of one 2-byte sample. The 2 after it is the size of one
        // frame in bytes.
        writeLittleEndian(out, 16000, 4);
        writeLittleEndian(out, 2, 2);
        writeLittleEndian(out, 16, 2);
        out.write("data", 4);
        writeLittleEndian(out, 4, 4);
        writeLittleEndian(out, 16384, 2);
        writeLittleEndian(out, 0x8000, 2);
    }
    // The output stream ended with its block, so the bytes are written out before Load opens the
    // file.
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frequency(), 8000);
    ASSERT_EQ(clip->Samples(), 2);
    EXPECT_NEAR(clip->Data()[0], 0.5f, 1e-4f);
    EXPECT_NEAR(clip->Data()[1], -1.0f, 1e-4f);
    EXPECT_FALSE(AudioClip::Load(dir.path() / "missing.wav"));

    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = AudioClip::Decode(bytes, "asset/soundfx/beep");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Samples(), 2);
    // 20 bytes end right after the format chunk's size field, so the chunk is announced but its
    // contents are gone.
    std::vector<std::uint8_t> damaged(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(AudioClip::Decode(damaged, "damaged")) << "a cut-off file is refused, not read past its end";
    EXPECT_FALSE(AudioClip::Decode({}, "empty"));

    // A data chunk claiming 4 GiB in a 48-byte file: refused before the WAV reader
    // allocates what the header claims.
    std::vector<std::uint8_t> claimsTooMuch = bytes;
    // Bytes 40 to 43 hold the data chunk's size, after 12 bytes of RIFF header, 24 of format chunk
    // and the 4-letter "data".
    for (int i = 0; i < 4; ++i) claimsTooMuch[40 + std::size_t(i)] = 0xFF;
    EXPECT_FALSE(AudioClip::Decode(claimsTooMuch, "claims too much"));
    // A new copy of the good file, so the encoding tag is the one thing wrong with it.
    std::vector<std::uint8_t> compressed = bytes;
    compressed[20] = 2; // an ADPCM encoding tag in the format chunk
    EXPECT_FALSE(AudioClip::Decode(compressed, "compressed"));
}

} // namespace
