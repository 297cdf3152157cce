// The whole voice road over a real connection: the development server with
// --echo-voice and the client with --voice-echo, both started here.
#include "engine/audio/AudioClip.h"
#include "support/TestSupport.h"
#include "voice/VoiceTone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <numbers>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

#ifdef TACTICS_DEVELOPMENT

// The server's log and the client's recording are judged only after the client has exited, so the
// checks read finished output.
TEST(VoiceEchoTest, TheToneComesBackThroughTheServer)
{
    testing_support::TempDir dir;
    const auto tonePath = dir.path() / "tone.wav";
    const auto outPath = dir.path() / "out.wav";
    constexpr int Frequency = 44100;
    constexpr double Seconds = 1.0;
    {
        // One mono second at 44100 Hz, so 44100 samples of a 440 Hz sine with peak 0.8.
        auto tone = engine::AudioClip::Create("tone", int(Frequency * Seconds), 1, Frequency);
        std::vector<float> samples(std::size_t(Frequency * Seconds));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(0.8 * std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / Frequency));
        tone->SetData(samples, 0);
        ASSERT_TRUE(tone->SaveWav(tonePath));
    }

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const std::string bin = TACTICS_BIN_DIR;
    const pid_t server =
        testing_support::spawnProcess({bin + "/devserver", "--port", "0", "--echo-voice", "--verbose"}, pipeFds[1]);
    // The parent must drop its own copy of the write end: while it stays open, the read loop below
    // never meets end of file, even with the server gone.
    close(pipeFds[1]);
    ASSERT_GT(server, 0);
    FILE* serverOutput = fdopen(pipeFds[0], "r");
    char line[512] = {};
    // This blocks until the server prints its first line, which carries the port the system picked
    // for port 0. The client therefore starts with a known port.
    ASSERT_NE(std::fgets(line, sizeof line, serverOutput), nullptr);
    std::smatch match;
    const std::string first = line;
    ASSERT_TRUE(std::regex_match(first, match, std::regex(R"(listening on 127\.0\.0\.1:(\d+)\n)"))) << first;

    const pid_t client = testing_support::spawnProcess(
        {bin + "/client", "--headless", "--server", "127.0.0.1:" + match[1].str(), "--voice-echo", tonePath.string(),
         outPath.string(), "--frames", "300", "--screenshot", (dir.path() / "shot.png").string()},
        -1);
    ASSERT_GT(client, 0);
    int status = 0;
    waitpid(client, &status, 0);
    // Ending the server closes the last write end of the pipe, which lets the loop below finish.
    kill(server, SIGTERM);
    int requests66 = 0;
    while (std::fgets(line, sizeof line, serverOutput)) {
        // The spaces keep numbers such as 166 or 660 from counting.
        if (std::string(line).find(" request 66 ") != std::string::npos)
            ++requests66;
    }
    // Closes pipeFds[0] as well, since fdopen took it over.
    std::fclose(serverOutput);
    int serverStatus = 0;
    waitpid(server, &serverStatus, 0);
    // The exit code means something only if the client was not ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // One request per 40 ms of sound: 25 for the second.
    EXPECT_NEAR(requests66, 25, 1);
    const auto out = engine::AudioClip::Load(outPath);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Frequency(), 16000);
    const std::vector<float>& heard = out->Data();
    // At least 14400 samples, which also keeps the subtraction of 2400 below from wrapping around.
    ASSERT_GE(heard.size(), std::size_t(16000 * 0.9));
    EXPECT_NEAR(game::voice_testing::PitchOf(heard, 16000), 440.0, 4.4);
    // The RMS of a sine is its peak over the root of two, here about 0.566.
    const double sent = 0.8 / std::sqrt(2.0);
    // Leaves out the first 0.1 s and the last 0.05 s: of 16000 samples, 1600 up to 15200 are
    // measured.
    const std::span<const float> settled = std::span(heard).subspan(1600, heard.size() - 2400);
    EXPECT_NEAR(game::voice_testing::Rms(settled), sent, sent * 0.05);
}

#else

TEST(VoiceEchoTest, TheToneComesBackThroughTheServer)
{
    GTEST_SKIP() << "--voice-echo exists in development builds only";
}

#endif

} // namespace
