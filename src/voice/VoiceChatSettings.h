#pragma once

#include "engine/core/Component.h"
#include "voice/VoiceChatCompression.h"

#include <cstdint>

namespace game {

// The rate, the packet size and the codec of voice chat. Only the preset
// changes the first three; any preset value outside the table is stored and
// changes nothing else.
class VoiceChatSettingsValues {
public:
    int Frequency() const { return frequency_; }
    int SampleSize() const { return sampleSize_; }
    VoiceChatCompression Compression() const { return compression_; }
    VoiceChatPreset Preset() const { return preset_; }
    void SetPreset(VoiceChatPreset preset);
    bool LocalDebug() const { return localDebug_; }
    void SetLocalDebug(bool value) { localDebug_ = value; }
    // Seconds of sound in one packet (0.04 with the defaults).
    double SampleTime() const { return frequency_ > 0 ? double(sampleSize_) / double(frequency_) : 0.0; }

private:
    int frequency_ = 16000;
    int sampleSize_ = 640;
    VoiceChatCompression compression_ = VoiceChatCompression::Speex;
    VoiceChatPreset preset_ = VoiceChatPreset::Speex_16K;
    bool localDebug_ = false;
};

// The settings component of the recording template. Code reads the settings
// through Current(): the live component's, or the defaults while none exists.
class VoiceChatSettings final : public engine::Component, public VoiceChatSettingsValues {
public:
    static const VoiceChatSettingsValues& Current();
    static VoiceChatSettings* Instance() { return instance_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static VoiceChatSettings* instance_;
};

} // namespace game
