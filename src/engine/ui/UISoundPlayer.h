#pragma once

#include <memory>

namespace engine {

class AudioClip;

// Short UI sounds (clicks, page turns) through the engine's audio on the
// effect channels, with a volume for all UI sounds, a per-sound volume and
// pitch, and stopping.
class UISoundPlayer {
public:
    // All UI sounds, 0..1.
    static float Volume();
    static void SetVolume(float volume);
    // The channel playing the sound, or -1 when nothing plays (no clip,
    // silent volume, no free channel). A pitch other than 1 plays the clip
    // faster and higher (or slower and lower).
    static int Play(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f, float pitch = 1.0f);
    static void Stop(int channel);
    static void StopAll();
    // The clip as it sounds at `pitch` (resampled; cached per clip and pitch).
    static std::shared_ptr<AudioClip> Pitched(const std::shared_ptr<AudioClip>& clip, float pitch);
};

} // namespace engine
