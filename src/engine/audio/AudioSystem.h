#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// Music, effect channels and one-shots through SDL_mixer, with master, music
// and effects volumes (0..1). Without an audio device (headless runs, CI, a
// machine without sound) the system runs on a null device: every call is
// accepted and tracked the same way (what plays, for how long, at which
// volume and fade), only nothing is heard. Playback time advances in Update,
// which the main loop calls with the unscaled frame time; tests step it.
class AudioSystem {
public:
    struct Options {
        bool headless = false;
        int frequency = 44100;
        int effectChannels = 15;
    };

    // Opens the device; falls back to the null device (with a log line) when
    // there is none or `headless` is set.
    static std::unique_ptr<AudioSystem> Open(const Options& options);
    // The process-wide system: the one installed by the main loop, else a null device made on first use.
    static AudioSystem& Get();
    static void Install(std::unique_ptr<AudioSystem> system);

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool HasDevice() const { return device_; }

    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MasterVolume() const { return master_; }
    float MusicVolume() const { return music_; }
    float EffectsVolume() const { return effects_; }

    // One music track at a time; a new one replaces the old at once.
    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fadeInSeconds = 0.0f);
    // Fades out over the given seconds (0: stops now).
    void StopMusic(float fadeOutSeconds = 0.0f);
    bool IsMusicPlaying() const { return musicTrack_.clip != nullptr; }
    const AudioClip* CurrentMusic() const { return musicTrack_.clip.get(); }
    // Seconds into the track (wrapping when it loops), and its fade factor 0..1.
    float MusicTime() const { return musicTrack_.time; }
    float MusicFade() const { return musicTrack_.fade; }

    // An effect on a free channel; returns the channel, or -1 when all are busy
    // or the clip is empty. A looping effect plays until stopped. A streaming
    // effect mixes the clip's samples as they are at the moment they sound
    // (a channel effect reads the clip on the audio thread), so writes into
    // the clip while it plays are heard; any other effect plays the samples
    // the clip held when it started.
    int PlayEffect(std::shared_ptr<AudioClip> clip, float volume = 1.0f, bool loop = false, bool streaming = false);
    bool IsEffectStreaming(int channel) const;

    // What a streaming channel mixes: `frames` interleaved 16-bit frames of
    // `deviceChannels` at `deviceFrequency`, read from the clip at `cursor`
    // (in clip frames, advanced and wrapped round the clip), linearly
    // interpolated, mono spread to every channel. `scratch` holds the clip
    // samples read (kept between calls so that mixing allocates nothing).
    static void MixStreaming(const AudioClip& clip, double& cursor, int deviceFrequency, int deviceChannels,
                             std::int16_t* out, int frames, std::vector<float>& scratch);
    // A fire-and-forget effect.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1.0f) { PlayEffect(std::move(clip), volume, false); }
    void StopEffect(int channel);
    // The own volume of a playing effect (0..1), under the effects and master volumes.
    void SetEffectVolume(int channel, float volume);
    // Seconds into the effect on a channel (0 when nothing plays there).
    float EffectTime(int channel) const;
    void StopAllEffects();
    bool IsEffectPlaying(int channel) const;
    // Tells one playing of a channel from the next: grows with every effect
    // started, so a holder can tell that the channel now plays someone else's sound.
    std::uint64_t EffectSerial(int channel) const;
    int PlayingEffectCount() const;

    void Update(float unscaledDeltaTime);
    // Updates in every frame of the engine (at its start, with the unscaled
    // frame time) until detached or destroyed.
    void Attach(class Engine& engine);
    void Detach();

private:
    AudioSystem() = default;
    struct Track {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        float volume = 1.0f;
        float time = 0.0f;
        float fade = 1.0f;
        float fadeSpeed = 0.0f;  // per second; negative fades out and stops at 0
        std::uint64_t serial = 0;
        bool streaming = false;
    };
    struct Stream;
    struct Chunk;
    Chunk* chunkFor(const std::shared_ptr<AudioClip>& clip);
    void applyVolume(int channel, const Track& track, float categoryVolume);
    void start(int channel, Track& track, float categoryVolume);
    void halt(int channel);

    bool device_ = false;
    int deviceFrequency_ = 44100;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 2;
    float master_ = 1.0f;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    Track musicTrack_;
    std::uint64_t nextSerial_ = 0;
    std::vector<Track> effectTracks_;
    std::map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
    // Per effect channel while it streams: what its channel effect reads.
    std::map<int, std::unique_ptr<Stream>> streams_;
    class Engine* engine_ = nullptr;
    std::uint64_t frameListener_ = 0;
};

} // namespace engine
