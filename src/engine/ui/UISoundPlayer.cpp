/*
 * Plays UI sounds on the audio system's effect channels, scaled by one shared volume. Play
 * resamples the clip through Pitched when needed and records the channel it got, which lets
 * StopAll reach the sounds started here. The volume, channel list and cache of pitched clips are
 * shared by all callers.
 */
#include "engine/ui/UISoundPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace engine {
namespace {
float volume = 1.0f;
std::vector<int>& Channels() {
    static std::vector<int> channels;
    return channels;
}
struct PitchKey {
    const AudioClip* clip;
    unsigned version;
    int pitch;  // thousandths
    bool operator<(const PitchKey& o) const {
        return std::tie(clip, version, pitch) < std::tie(o.clip, o.version, o.pitch);
    }
};
// Weak pointers keep the cache from holding resampled clips alive. The version in the key makes
// changed clip data miss the old entry.
std::map<PitchKey, std::weak_ptr<AudioClip>>& PitchCache() {
    static std::map<PitchKey, std::weak_ptr<AudioClip>> cache;
    return cache;
}
} // namespace

float UISoundPlayer::Volume() {
    return volume;
}

void UISoundPlayer::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
}

std::shared_ptr<AudioClip> UISoundPlayer::Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) {
    if (!clip) return nullptr;
    pitch = std::clamp(pitch, 0.25f, 4.0f);
    // Rounding gives nearly equal pitches one cache entry; 1.0004 becomes 1000 and returns the
    // original clip.
    const int thousandths = int(std::lround(pitch * 1000.0f));
    if (thousandths == 1000) return clip;
    const PitchKey key{clip.get(), clip->Version(), thousandths};
    if (auto cached = PitchCache()[key].lock()) return cached;
    const int channels = std::max(1, clip->Channels());
    const int source = clip->Samples();
    // At pitch 2, 1000 samples become 500. The frequency stays the same, so the sound lasts half
    // as long and is an octave higher.
    const int length = std::max(1, int(float(source) / pitch));
    std::vector<float> out(std::size_t(length) * std::size_t(channels));
    const std::vector<float>& in = clip->Data();
    for (int i = 0; i < length; ++i) {
        const float at = float(i) * pitch;
        // At pitch 1.5, output 3 reads position 4.5, halfway between samples 4 and 5. The limit
        // makes the last sample blend with itself instead of reading past the end.
        const int i0 = std::min(int(at), source - 1), i1 = std::min(i0 + 1, source - 1);
        const float t = at - float(i0);
        for (int c = 0; c < channels; ++c) {
            const float a = in[std::size_t(i0) * std::size_t(channels) + std::size_t(c)];
            const float b = in[std::size_t(i1) * std::size_t(channels) + std::size_t(c)];
            out[std::size_t(i) * std::size_t(channels) + std::size_t(c)] = a + (b - a) * t;
        }
    }
    auto pitched = AudioClip::Create(clip->Name(), length, channels, clip->Frequency());
    pitched->SetData(out, 0);
    PitchCache()[key] = pitched;
    return pitched;
}

int UISoundPlayer::Play(const std::shared_ptr<AudioClip>& clip, float clipVolume, float pitch) {
    // The volume is applied at the start only, so a later SetVolume does not change sounds already
    // playing.
    const float loudness = std::clamp(clipVolume, 0.0f, 1.0f) * volume;
    if (!clip || clip->Samples() == 0 || loudness <= 0.01f) return -1;
    const int channel = AudioSystem::Get().PlayEffect(Pitched(clip, pitch), loudness, false);
    if (channel >= 0) Channels().push_back(channel);
    return channel;
}

void UISoundPlayer::Stop(int channel) {
    if (channel < 0) return;
    AudioSystem::Get().StopEffect(channel);
    std::erase(Channels(), channel);
}

void UISoundPlayer::StopAll() {
    for (int channel : Channels()) AudioSystem::Get().StopEffect(channel);
    Channels().clear();
}

} // namespace engine
