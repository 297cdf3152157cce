#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AudioSource::Playing::Mine() const {
    return channel > 0 && serial != 0 && AudioSystem::Get().EffectSerial(channel) == serial;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    auto& audio = AudioSystem::Get();
    if (clip_.Mine()) audio.SetEffectVolume(clip_.channel, volume_);
    forgetEnded();
    for (const auto& shot : oneShots_) audio.SetEffectVolume(shot.channel, volume_ * shot.scale);
}

void AudioSource::Play() {
    auto& audio = AudioSystem::Get();
    if (clip_.Mine()) audio.StopEffect(clip_.channel);
    clip_ = {};
    if (!clip) return;
    clip_.channel = audio.PlayEffect(clip, volume_, loop, streaming);
    clip_.serial = audio.EffectSerial(clip_.channel);
}

void AudioSource::Stop() {
    auto& audio = AudioSystem::Get();
    if (clip_.Mine()) audio.StopEffect(clip_.channel);
    clip_ = {};
    forgetEnded();
    for (const auto& shot : oneShots_) audio.StopEffect(shot.channel);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return clip_.Mine(); }

float AudioSource::Time() const { return clip_.Mine() ? AudioSystem::Get().EffectTime(clip_.channel) : 0.0f; }

void AudioSource::forgetEnded() {
    // A channel whose sound ended may since carry another source's sound.
    std::erase_if(oneShots_, [](const Playing& shot) { return !shot.Mine(); });
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (!sound) return;
    forgetEnded();
    auto& audio = AudioSystem::Get();
    Playing shot;
    shot.scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 0.0f;
    shot.channel = audio.PlayEffect(std::move(sound), volume_ * shot.scale, false);
    shot.serial = audio.EffectSerial(shot.channel);
    if (shot.channel > 0) oneShots_.push_back(shot);
}

int AudioSource::PlayingOneShots() const {
    return int(std::count_if(oneShots_.begin(), oneShots_.end(), [](const Playing& shot) { return shot.Mine(); }));
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

} // namespace engine
