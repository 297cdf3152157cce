#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Development builds: `client --server HOST:PORT --voice-echo IN.wav OUT.wav`
// talks to a development server started with --echo-voice. It stands in for
// the preparation screen of a team match: makes the recorder and the voice
// player for the echo partner, switches listening on (request 67) and
// transmits, feeding IN.wav to a virtual microphone in real time; at the end
// it saves what the player wrote into its "VoiceChat" clip, in the order it
// was written, as OUT.wav (the clip itself is a ring that a pause in the
// sound rewinds).
//
// There is no sign-in yet: the connection goes straight to its receiving
// state once the key has come, and message 513 goes straight to the voice
// proxy until the server-message table exists.
class VoiceEchoRun final : public NetConnectionEvents {
public:
    static constexpr const char* MicrophoneName = "voice-echo";
    // The development server's echo partner (DevServerLogic::EchoVoicePartnerId).
    static constexpr std::uint32_t EchoPartnerId = 9;

    VoiceEchoRun(std::string server, std::filesystem::path input, std::filesystem::path output);
    ~VoiceEchoRun() override;

    // False, with the reason on stderr, when the input cannot be read or the
    // server address is not HOST:PORT.
    bool Start();
    // Once a frame.
    void Step();
    // Saves OUT.wav; false when it cannot be written or nothing was heard.
    bool Finish();

    void OnNetConneted() override;
    void OnNetDisconnected(int reason) override;
    void OnNetMessage(FlashResponseBase& message) override;

private:
    Task coStartVoiceChat();

    std::string server_;
    std::filesystem::path input_;
    std::filesystem::path output_;
    NetManager net_;
    QxCoroutineExecuter executor_;
    std::vector<float> samples_;
    std::vector<float> heard_;
    int heardFrequency_ = 0;
    int frequency_ = 0;
    std::size_t fed_ = 0;
    double feedDebt_ = 0.0;
    bool feeding_ = false;
    int tailFrames_ = -1;  // frames left to transmit what the recorder has not read yet
    bool started_ = false;
};

} // namespace game

#endif
