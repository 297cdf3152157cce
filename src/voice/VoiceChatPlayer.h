#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "voice/VoiceChatPacket.h"
#include "voice/VoiceChatUtils.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

class VoiceChatRecorder;

// Plays the partner's packets: a jitter buffer ordered by packet id, decoded
// into a sample ring behind a looping ten-second clip ("VoiceChat") that the
// audio source on the same object streams, starting half a packet's time
// after the first decode and stopping once everything received has played.
//
// A talk spurt starts once 10 packets are buffered; after that each packet
// releases the lowest id. When no packet has come for 10 packets' time
// (0.4 s with the defaults), the rest of the buffer is played in id order,
// so the end of a spurt does not wait for the next one.
class VoiceChatPlayer final : public engine::Component {
public:
    static constexpr std::size_t StartPackets = 10;
    static constexpr double GapPackets = 10.0;
    static constexpr int ClipSeconds = 10;

    VoiceChatPlayer();
    ~VoiceChatPlayer() override;

    void OnPlayerNewSample(const VoiceChatPacket& packet);
    float LastRecvTime() const { return lastRecvTime_; }
    engine::ListenerList<> PlayerStarted;
    // Each decoded slice as it goes into the clip (recorders of the output).
    engine::ListenerList<std::span<const float>> SliceWritten;

    const std::shared_ptr<engine::AudioClip>& Clip() const { return clip_; }
    engine::AudioSource* Output() const { return source_; }
    std::size_t BufferedCount() const { return packetsToPlay_.size(); }
    std::uint64_t DecodedCount() const { return decoded_; }
    std::uint64_t LastDecodedId() const { return lastDecodedId_; }
    double Received() const { return received_; }
    double Played() const { return played_; }
    // Samples written into the clip since the player started (not wrapped).
    std::uint64_t SamplesWritten() const { return samplesWritten_; }
    void Stop();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DecodeLowest();
    void Write(std::span<const float> samples);

    float lastTime_ = 0.0f;
    double played_ = 0.0;
    double received_ = 0.0;
    int index_ = 0;
    std::vector<float> data_;
    float playDelay_ = 0.0f;
    bool shouldPlay_ = false;
    float lastRecvTime_ = 0.0f;
    std::unique_ptr<VoiceChatSpeexDecoder> speexDecoder_;
    float playbackDelay_ = 0.5f;
    std::map<std::uint64_t, VoiceChatPacket> packetsToPlay_;
    // Nodes of the buffer kept for the next packets: once warm, taking a
    // packet allocates nothing.
    std::vector<std::map<std::uint64_t, VoiceChatPacket>::node_type> spareNodes_;

    std::shared_ptr<engine::AudioClip> clip_;
    engine::AudioSource* source_ = nullptr;
    engine::Ref<VoiceChatRecorder> localDebugRecorder_;
    std::uint64_t localDebugId_ = 0;
    std::uint64_t decoded_ = 0;
    std::uint64_t lastDecodedId_ = 0;
    std::uint64_t samplesWritten_ = 0;
};

} // namespace game
