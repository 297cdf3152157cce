#include "battle/AudioManagerBattleSounds.h"

#include "scenes/AudioManager.h"

namespace game {

// Registers the object as the board's sound service and forwards each sound to the audio manager.
AudioManagerBattleSounds::AudioManagerBattleSounds() { SetInstance(this); }

AudioManagerBattleSounds::~AudioManagerBattleSounds()
{
    // A newer object may have registered itself meanwhile; its registration must survive this
    // one's end.
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

void AudioManagerBattleSounds::PlaySfx(const std::string& path, float volume)
{
    AudioManager::Instance()->PlaySfx(path, volume);
}

void AudioManagerBattleSounds::PlaySfx(const std::string& path, int channel, float volume)
{
    AudioManager::Instance()->PlaySfx(path, channel, volume);
}

} // namespace game
