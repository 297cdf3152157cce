#pragma once

#include "assets/QxAssetRequest.h"
#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "core/SingletonBase.h"
#include "core/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "scenes/AudioSourceType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace game {

// The background music and the sound effects of the whole client, by clip
// path. Three sources: music and effects on the child object "Source", voice
// on the manager's own object. The music is the single chain of the
// executor's ordered queue (a new PlayBgm or StopBgm replaces it); each
// numbered effect channel is a parallel node whose effects play one after
// another; effects without a channel each run as their own parallel task.
// Everything runs on the main loop: the executor steps once per frame in
// Update. Clips are assets of the asset manager (QxAssetManager), which
// keeps them until they have been idle for their time to live.
//
// Effects are skipped while the effect volume is below 0.01, without their
// clips being asked for. An effect whose clip takes more than 750 ms to
// arrive is dropped: heard late it would no longer match what it belongs to.
class AudioManager final : public SingletonBase<AudioManager> {
public:
    // Asks for a clip by path: a request done at once or later, or none (the
    // clip then counts as one that cannot be loaded).
    using ClipLoader = std::function<QxAssetRequestPtr(const std::string& path)>;

    static constexpr float MutedVolume = 0.01f;
    static constexpr float FadeOutSeconds = 1.0f;
    static constexpr std::uint32_t LateEffectMilliseconds = 750;

    AudioManager();
    ~AudioManager() override;

    // Clamped to 0..1 (not a number counts as 0); Bgm also becomes the volume
    // a fade-out restores. Other types do nothing.
    void SetVolume(AudioSourceType type, float volume);
    // Bgm: the volume as set; Sfx, Voice: their source's; otherwise 0.
    float GetVolume(AudioSourceType type) const;

    // The music goes on untouched when this path already plays; otherwise the
    // playing music fades out and the clip plays, again each time it ends.
    void PlayBgm(const std::string& path);
    // Drops every queued or running music step and fades the music out.
    void StopBgm();
    // Queues the effect on a numbered channel: it starts once the channel's
    // previous effect has played its whole length.
    void PlaySfx(const std::string& path, int channel, float volume);
    // Plays the effect at once when its clip is loaded, else when it arrives in time.
    void PlaySfx(const std::string& path, float volume);
    // Stops what the effect source is playing now.
    void StopSfx();

    // Where clips come from; null restores the asset manager.
    void SetClipLoader(ClipLoader loader);

    engine::AudioSource* BgmSource() const { return bgmSource_.Get(); }
    engine::AudioSource* SfxSource() const { return sfxSource_.Get(); }
    engine::AudioSource* VoiceSource() const { return voiceSource_.Get(); }
    // The path of the music last asked for; empty once it was stopped.
    const std::string& BgmName() const { return bgmName_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task coPlayLoop(std::vector<std::string> paths);
    Task coPlayFadeOut();
    Task coPlaySfx(std::string path, float volume);
    // Ends with the clip it played, or with none.
    Task coPlayOneShot(engine::Ref<engine::AudioSource> source, std::uint32_t startTick, std::string path,
                       float volume);

    bool EffectsMuted() const;
    QxAssetRequestPtr LoadObjectAsync(const std::string& path);
    // True with the clip (which may be none) when the loader answers at once.
    bool TryLoadObject(const std::string& path, std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<engine::AudioSource> bgmSource_;
    engine::Ref<engine::AudioSource> sfxSource_;
    engine::Ref<engine::AudioSource> voiceSource_;
    float bgmVolume_ = 1.0f;
    std::string bgmName_;
    QxCoroutineExecuter coroutineWorker_;
    std::map<int, QxCoroutine> audioChannel_;
    ClipLoader loader_;
};

} // namespace game
