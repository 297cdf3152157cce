/*
 * Runs the sound generator on inline manifests and checks the WAV files it writes. The first test
 * decodes them with the engine's audio clips and measures length and loudness, the second compares
 * raw bytes of two runs, and the third expects refusal with an empty folder.
 */
#include "artgen/SoundGenerator.h"
#include "engine/audio/AudioClip.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The largest absolute sample in [from, to), or 0 for an empty range. Nothing is clamped, so `to`
// must not exceed the clip's sample count.
float peak(const engine::AudioClip& clip, int from, int to) {
    float level = 0.0f;
    for (int i = from; i < to; ++i) level = std::max(level, std::abs(clip.Data()[std::size_t(i)]));
    return level;
}

TEST(SoundGeneratorTest, WritesClipsThatTheAudioClipsDecodeAtTheirLength) {
    testing_support::TempDir out;
    artgen::SoundGenerator generator;
    ASSERT_TRUE(generator.Run(R"({ "clips": [
        { "path": "asset/soundfx/se_coin", "wave": "square", "volume": 0.5, "decay": true,
          "notes": [[987.77, 0.06], [1318.51, 0.16]] },
        { "path": "asset/music/bgm_lobby", "wave": "triangle", "notes": [[261.63, 0.5], [0, 0.25], [392, 0.25]] },
        { "path": "asset/soundfx/se_hit", "wave": "noise", "notes": [[6000, 0.1]] } ] })",
                              out.path()))
        << generator.Error();
    // One file for each clip.
    EXPECT_EQ(generator.Written().size(), 3u);

    const auto coin = engine::AudioClip::Decode(readFile(out.path() / "asset/soundfx/se_coin.wav"), "se_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Channels(), 1);
    EXPECT_EQ(coin->Frequency(), artgen::SoundGenerator::SampleRate);
    // A note is a frequency and its seconds, played one after another: 0.06 + 0.16 = 0.22.
    EXPECT_NEAR(coin->Length(), 0.22f, 0.001f);
    EXPECT_GT(peak(*coin, 200, 1000), 0.1f) << "the clip is heard";

    const auto music = engine::AudioClip::Decode(readFile(out.path() / "asset/music/bgm_lobby.wav"), "bgm_lobby");
    ASSERT_NE(music, nullptr);
    // The rest takes its time like a note: 0.5 + 0.25 + 0.25 = 1.
    EXPECT_NEAR(music->Length(), 1.0f, 0.001f);
    // A loop starts and ends on silence, and a rest is silent.
    EXPECT_LT(std::abs(music->Data().front()), 0.01f);
    EXPECT_LT(std::abs(music->Data().back()), 0.01f);
    const int rate = artgen::SoundGenerator::SampleRate;
    // The note of frequency 0 lasts from 0.5 to 0.75 s. The window of 0.55 to 0.7 s stays inside
    // it, clear of the notes on both sides.
    EXPECT_LT(peak(*music, int(rate * 0.55), int(rate * 0.7)), 0.001f);
    // The same measure inside the first note, so a clip that is silent throughout cannot pass.
    EXPECT_GT(peak(*music, int(rate * 0.1), int(rate * 0.4)), 0.3f);

    const auto hit = engine::AudioClip::Decode(readFile(out.path() / "asset/soundfx/se_hit.wav"), "se_hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_GT(peak(*hit, 100, 1000), 0.1f);
}

// Noise is the wave where random values could differ. One generator makes both runs, so state
// carried over from the first would show as well.
TEST(SoundGeneratorTest, TheSameManifestMakesTheSameBytes) {
    const char* manifest = R"({ "clips": [ { "path": "a/noise", "wave": "noise", "notes": [[3000, 0.05]] } ] })";
    testing_support::TempDir first, second;
    artgen::SoundGenerator generator;
    ASSERT_TRUE(generator.Run(manifest, first.path()));
    ASSERT_TRUE(generator.Run(manifest, second.path()));
    EXPECT_EQ(readFile(first.path() / "a/noise.wav"), readFile(second.path() / "a/noise.wav"));
}

TEST(SoundGeneratorTest, ABadManifestWritesNothing) {
    // The first two entries put a valid clip before a bad one: a generator that wrote clips as it
    // read them would leave the first behind. The others include a note without seconds, a length
    // of 0 or 500 s, a frequency of 20000, a volume of 2 and JSON cut short.
    const char* bad[] = {
        R"({ "clips": [ { "path": "ok", "notes": [[440, 0.1]] }, { "path": "../escape", "notes": [[440, 0.1]] } ] })",
        R"({ "clips": [ { "path": "ok", "notes": [[440, 0.1]] }, { "path": "a", "wave": "saw", "notes": [[440, 0.1]] } ] })",
        R"({ "clips": [ { "path": "a", "notes": [] } ] })",
        R"({ "clips": [ { "path": "a", "notes": [[440]] } ] })",
        R"({ "clips": [ { "path": "a", "notes": [[440, 0]] } ] })",
        R"({ "clips": [ { "path": "a", "notes": [[20000, 0.1]] } ] })",
        R"({ "clips": [ { "path": "a", "notes": [[440, 500]] } ] })",
        R"({ "clips": [ { "path": "a", "volume": 2, "notes": [[440, 0.1]] } ] })",
        R"({ "clips": [ { "path": "a", "decay": 1, "notes": [[440, 0.1]] } ] })",
        R"({ "clips": [ { "notes": [[440, 0.1]] } ] })",
        R"({ "clips": [ )",
    };
    for (const char* manifest : bad) {
        // Fresh for each manifest, so the emptiness check speaks for this run alone.
        testing_support::TempDir out;
        artgen::SoundGenerator generator;
        EXPECT_FALSE(generator.Run(manifest, out.path())) << manifest;
        EXPECT_FALSE(generator.Error().empty()) << manifest;
        EXPECT_TRUE(std::filesystem::is_empty(out.path())) << manifest;
    }
}

} // namespace
