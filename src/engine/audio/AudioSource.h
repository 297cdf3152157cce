#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// A sound source on a scene object: its clip with a volume and loop switch,
// played on a channel of the audio system, and one-shot sounds on top of it
// (several may sound at once). Stopping the source stops its clip and its
// one-shots; a source that is disabled or destroyed falls silent.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Mixes the clip's samples as they are when they sound, so that what is
    // written into the playing clip is heard (a voice stream); otherwise the
    // clip plays as it was when Play began.
    bool streaming = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void Stop();
    // The clip is playing (one-shots do not count).
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1.0f);
    int PlayingOneShots() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Playing {
        int channel = -1;
        std::uint64_t serial = 0;
        float scale = 1.0f;
        bool Mine() const;
    };
    void forgetEnded();
    float volume_ = 1.0f;
    Playing clip_;
    std::vector<Playing> oneShots_;
};

} // namespace engine
