/*
 * Turns a preset into a rate, packet size and codec, and serves the settings through one static
 * pointer. The first component to wake takes the pointer and gives it up when destroyed; while it
 * is empty, readers get the default values.
 */
#include "voice/VoiceChatSettings.h"

namespace game {

VoiceChatSettings* VoiceChatSettings::instance_ = nullptr;

void VoiceChatSettingsValues::SetPreset(VoiceChatPreset preset)
{
    struct Row {
        int frequency;
        int sampleSize;
        VoiceChatCompression compression;
    };
    // Indexed by the preset's numeric value, so the row order must follow the enum. Row 2, for
    // example, makes packets of 128 / 4096 = 0.03125 s.
    static constexpr Row rows[] = {
        {8000, 320, VoiceChatCompression::Speex},      {16000, 640, VoiceChatCompression::Speex},
        {4096, 128, VoiceChatCompression::Alaw},       {8192, 256, VoiceChatCompression::Alaw},
        {16384, 512, VoiceChatCompression::Alaw},      {4096, 128, VoiceChatCompression::AlawZlib},
        {8192, 256, VoiceChatCompression::AlawZlib},   {16384, 512, VoiceChatCompression::AlawZlib},
        {16000, 640, VoiceChatCompression::Opus},
    };
    preset_ = preset;
    const auto index = static_cast<std::int32_t>(preset);
    if (index < 0 || index >= std::int32_t(std::size(rows)))
        return;
    frequency_ = rows[index].frequency;
    sampleSize_ = rows[index].sampleSize;
    compression_ = rows[index].compression;
}

const VoiceChatSettingsValues& VoiceChatSettings::Current()
{
    static const VoiceChatSettingsValues defaults;
    return instance_ ? static_cast<const VoiceChatSettingsValues&>(*instance_) : defaults;
}

void VoiceChatSettings::Awake()
{
    if (!instance_)
        instance_ = this;
}

void VoiceChatSettings::OnDestroy()
{
    if (instance_ == this)
        instance_ = nullptr;
}

} // namespace game
