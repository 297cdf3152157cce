#pragma once

#include "core/QxCoroutineExecuter.h"
#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "voice/VoiceChatCircularBuffer.h"
#include "voice/VoiceChatPacket.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace game {

// Reads the microphone in slices of one packet's duration, resamples each
// slice to the settings' packet size, codes it and, while the player
// transmits, raises it as the next numbered packet (NewSample), which the
// network proxy sends. One recorder exists at a time.
//
// The microphone writes a looping one-second clip. The recorder keeps a
// running count of the samples written and of those read, and reads a slice
// once all of its samples are there, wrapping round the clip's end: every
// sample is read once, whatever the slice length.
class VoiceChatRecorder final : public engine::Component {
public:
    static constexpr int PreviousSampleCapacity = 5;
    static constexpr int DefaultRecordFrequency = 44100;

    VoiceChatRecorder();
    ~VoiceChatRecorder() override;

    static VoiceChatRecorder* Instance();

    // Asks for the permission and, with a microphone and the permission,
    // records from the last microphone.
    void CheckMicrophoneAvailable();
    bool StartRecording();
    // Stops the microphone and drops the clip.
    void StopRecording();
    void ToggleTransmit() { transmitToggled_ = !transmitToggled_; }
    void StartTransmit() { transmitToggled_ = true; }
    void StopTransmit() { transmitToggled_ = false; }
    // Flips listening and lets the proxy take or leave the received packets.
    void ToggleListener();

    bool IsTransmitting() const;
    bool IsRecording() const { return recording_; }
    bool IsListening() const { return listening_; }
    bool HasAuthorized() const { return authorization_; }
    bool HasRequested() const { return request_; }
    bool HasDefaultDevice() const { return !device_.has_value(); }
    bool HasSpecificDevice() const { return device_.has_value(); }
    static std::vector<std::string> AvailableDevices();
    const std::shared_ptr<engine::AudioClip>& audioClip() const { return clip_; }

    const std::optional<std::string>& Device() const { return device_; }
    // None or a present microphone; any other name is refused with an error
    // in the log. False when refused.
    bool SetDevice(std::optional<std::string> device);

    engine::KeyCode PushToTalkKey() const { return pushToTalkKey_; }
    void SetPushToTalkKey(engine::KeyCode key) { pushToTalkKey_ = key; }
    engine::KeyCode ToggleToTalkKey() const { return toggleToTalkKey_; }
    void SetToggleToTalkKey(engine::KeyCode key) { toggleToTalkKey_ = key; }
    std::uint32_t NetworkId() const { return networkId_; }
    void SetNetworkId(std::uint32_t id) { networkId_ = id; }
    std::uint64_t LastPacketId() const { return packetId_; }
    int RecordFrequency() const { return recordFrequency_; }
    int RecordSampleSize() const { return recordSampleSize_; }

    // The voice player object of StartVoiceChat (with the proxy), if any.
    engine::GameObject* ProxyObject() const { return proxyObject_.Get(); }
    void SetProxyObject(engine::GameObject* object) { proxyObject_ = object; }

    // The slices read while not transmitting, oldest first (at most 5).
    const VoiceChatCircularBuffer<std::vector<float>>& PreviousSamples() const { return previousSamples_; }

    engine::ListenerList<> StartedRecording;
    engine::ListenerList<const VoiceChatPacket&> NewSample;
    // Each slice as recorded, before resampling (level meters, tests).
    engine::ListenerList<std::span<const float>> SliceRead;

    // The recorder's update; the update task runs it every second frame.
    void UpdateRecorder();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ClaimInstance();
    void CheckDevices();
    void DropMicrophone();
    void ReadSlice(bool transmit);
    std::string DeviceName() const { return device_.value_or(std::string()); }
    static void RefreshScreens();

    static VoiceChatRecorder* instance_;

    engine::Ref<engine::GameObject> proxyObject_;
    engine::KeyCode toggleToTalkKey_ = engine::KeyCode::O;
    engine::KeyCode pushToTalkKey_ = engine::KeyCode::P;
    std::uint64_t packetId_ = 0;
    int previousPosition_ = 0;
    std::int64_t written_ = 0;  // samples the microphone has written since recording began
    std::int64_t read_ = 0;     // samples read since recording began
    std::optional<std::string> device_;
    std::shared_ptr<engine::AudioClip> clip_;
    std::string recordingDevice_;  // the device the microphone was started on
    bool transmitToggled_ = false;
    bool toggleReleased_ = false;  // the toggle key went up since the last update
    bool recording_ = false;
    bool listening_ = false;
    bool authorization_ = false;
    bool request_ = false;
    int deviceCount_ = -1;
    int recordFrequency_ = 0;
    int recordSampleSize_ = 0;
    int targetFrequency_ = 0;
    int targetSampleSize_ = 0;
    std::vector<float> sampleBuffer_;
    VoiceChatCircularBuffer<std::vector<float>> previousSamples_{PreviousSampleCapacity};
    QxCoroutineExecuter executor_;
    bool updateTaskAdded_ = false;
    bool destroyed_ = false;
    std::uint32_t networkId_ = 0;
};

} // namespace game
