#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/QuietAudioStart.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Channel 0 carries the music; effects use the channels after it.
constexpr int kMusicChannel = 0;

std::unique_ptr<AudioSystem>& installed() {
    static std::unique_ptr<AudioSystem> system;
    return system;
}

float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

} // namespace

// A clip converted to the mixer's format, remade when the clip's samples change.
struct AudioSystem::Chunk {
    unsigned version = 0;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// A streaming channel: a silent chunk of the clip's length keeps the channel
// busy for the clip's duration, and the channel effect puts the clip's
// current samples in its place.
struct AudioSystem::Stream {
    std::shared_ptr<AudioClip> clip;
    int deviceFrequency = 44100;
    int deviceChannels = 2;
    double cursor = 0.0;
    std::vector<float> scratch;
    std::vector<Uint8> silence;
    Mix_Chunk* chunk = nullptr;
    ~Stream() {
        if (chunk) Mix_FreeChunk(chunk);
    }

    static void SDLCALL Mix(int, void* stream, int length, void* user) {
        auto* self = static_cast<Stream*>(user);
        const int frames = length / int(sizeof(std::int16_t)) / std::max(1, self->deviceChannels);
        MixStreaming(*self->clip, self->cursor, self->deviceFrequency, self->deviceChannels,
                     static_cast<std::int16_t*>(stream), frames, self->scratch);
    }
};

void AudioSystem::MixStreaming(const AudioClip& clip, double& cursor, int deviceFrequency, int deviceChannels,
                               std::int16_t* out, int frames, std::vector<float>& scratch) {
    const int clipFrames = clip.Samples();
    const int channels = std::max(1, deviceChannels);
    if (clipFrames <= 0 || deviceFrequency <= 0 || frames <= 0) {
        std::fill_n(out, std::size_t(std::max(0, frames)) * std::size_t(channels), std::int16_t(0));
        return;
    }
    const double step = double(clip.Frequency()) / double(deviceFrequency);
    const double start = std::floor(cursor);
    const std::size_t needed = std::size_t(std::ceil(double(frames) * step)) + 2;
    const std::size_t clipChannels = std::size_t(std::max(1, clip.Channels()));
    scratch.resize(needed * clipChannels);
    clip.GetData(scratch, int(start));
    for (int i = 0; i < frames; ++i) {
        const double position = cursor - start + double(i) * step;
        const std::size_t at = std::min(std::size_t(position), needed - 2);
        const double fraction = position - double(at);
        const double value = double(scratch[at * clipChannels]) * (1.0 - fraction) +
                             double(scratch[(at + 1) * clipChannels]) * fraction;
        const auto sample = std::int16_t(std::clamp(value * 32767.0, -32768.0, 32767.0));
        std::fill_n(out + std::size_t(i) * std::size_t(channels), std::size_t(channels), sample);
    }
    cursor = std::fmod(cursor + double(frames) * step, double(clipFrames));
}

std::unique_ptr<AudioSystem> AudioSystem::Open(const Options& options) {
    std::unique_ptr<AudioSystem> system(new AudioSystem());
    system->effectTracks_.resize(std::size_t(std::max(1, options.effectChannels)));
    if (options.headless) return system;
    QuietAudioStart();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio (") + SDL_GetError() + "); sounds are tracked but not heard");
        return system;
    }
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device (") + Mix_GetError() + "); sounds are tracked but not heard");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return system;
    }
    Mix_AllocateChannels(int(system->effectTracks_.size()) + 1);
    Mix_ReserveChannels(1);
    Mix_QuerySpec(&system->deviceFrequency_, &system->deviceFormat_, &system->deviceChannels_);
    system->device_ = true;
    return system;
}

AudioSystem& AudioSystem::Get() {
    auto& system = installed();
    if (!system) system = Open({.headless = true});
    return *system;
}

void AudioSystem::Install(std::unique_ptr<AudioSystem> system) { installed() = std::move(system); }

AudioSystem::~AudioSystem() {
    Detach();
    if (!device_) return;
    Mix_HaltChannel(-1);
    streams_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem::Chunk* AudioSystem::chunkFor(const std::shared_ptr<AudioClip>& clip) {
    auto& slot = chunks_[clip.get()];
    if (slot && slot->version == clip->Version() && slot->chunk) return slot.get();
    slot = std::make_unique<Chunk>();
    slot->version = clip->Version();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, Uint8(clip->Channels()), clip->Frequency(), deviceFormat_,
                          Uint8(deviceChannels_), deviceFrequency_) < 0) {
        Log::Error("sound " + clip->Name() + " cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    const auto& data = clip->Data();
    const std::size_t length = data.size() * sizeof(float);
    slot->bytes.resize(length * std::size_t(std::max(1, cvt.len_mult)));
    std::copy_n(reinterpret_cast<const Uint8*>(data.data()), length, slot->bytes.begin());
    cvt.buf = slot->bytes.data();
    cvt.len = int(length);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    slot->chunk = Mix_QuickLoad_RAW(slot->bytes.data(), Uint32(cvt.needed ? cvt.len_cvt : cvt.len));
    return slot->chunk ? slot.get() : nullptr;
}

void AudioSystem::applyVolume(int channel, const Track& track, float categoryVolume) {
    if (!device_) return;
    const float volume = master_ * categoryVolume * track.volume * track.fade;
    Mix_Volume(channel, int(std::lround(clamp01(volume) * MIX_MAX_VOLUME)));
}

void AudioSystem::start(int channel, Track& track, float categoryVolume) {
    if (!device_) return;
    if (track.streaming && deviceFormat_ == AUDIO_S16SYS) {
        auto stream = std::make_unique<Stream>();
        stream->clip = track.clip;
        stream->deviceFrequency = deviceFrequency_;
        stream->deviceChannels = deviceChannels_;
        const auto frames = std::size_t(std::ceil(double(track.clip->Length()) * deviceFrequency_));
        stream->silence.assign(std::max<std::size_t>(frames, 1) * std::size_t(deviceChannels_) * sizeof(std::int16_t), 0);
        stream->chunk = Mix_QuickLoad_RAW(stream->silence.data(), Uint32(stream->silence.size()));
        if (stream->chunk && Mix_RegisterEffect(channel, Stream::Mix, nullptr, stream.get()) != 0) {
            applyVolume(channel, track, categoryVolume);
            Mix_PlayChannel(channel, stream->chunk, track.loop ? -1 : 0);
            streams_[channel] = std::move(stream);
            return;
        }
        Log::Error("sound " + track.clip->Name() + " cannot stream: " + Mix_GetError());
    }
    Chunk* chunk = chunkFor(track.clip);
    if (!chunk) return;
    applyVolume(channel, track, categoryVolume);
    Mix_PlayChannel(channel, chunk->chunk, track.loop ? -1 : 0);
}

void AudioSystem::halt(int channel) {
    if (!device_) return;
    // Halting removes the channel's effects under the mixer's lock, so the
    // stream is no longer read once this returns.
    Mix_HaltChannel(channel);
    streams_.erase(channel);
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = clamp01(volume);
    applyVolume(kMusicChannel, musicTrack_, music_);
    for (std::size_t i = 0; i < effectTracks_.size(); ++i) applyVolume(int(i) + 1, effectTracks_[i], effects_);
}

void AudioSystem::SetMusicVolume(float volume) {
    music_ = clamp01(volume);
    applyVolume(kMusicChannel, musicTrack_, music_);
}

void AudioSystem::SetEffectsVolume(float volume) {
    effects_ = clamp01(volume);
    for (std::size_t i = 0; i < effectTracks_.size(); ++i) applyVolume(int(i) + 1, effectTracks_[i], effects_);
}

void AudioSystem::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fadeInSeconds) {
    halt(kMusicChannel);
    musicTrack_ = {};
    if (!clip || clip->Samples() == 0) return;
    musicTrack_.clip = std::move(clip);
    musicTrack_.loop = loop;
    if (fadeInSeconds > 0.0f) {
        musicTrack_.fade = 0.0f;
        musicTrack_.fadeSpeed = 1.0f / fadeInSeconds;
    }
    start(kMusicChannel, musicTrack_, music_);
}

void AudioSystem::StopMusic(float fadeOutSeconds) {
    if (!musicTrack_.clip) return;
    if (fadeOutSeconds > 0.0f) {
        musicTrack_.fadeSpeed = -1.0f / fadeOutSeconds;
        return;
    }
    halt(kMusicChannel);
    musicTrack_ = {};
}

int AudioSystem::PlayEffect(std::shared_ptr<AudioClip> clip, float volume, bool loop, bool streaming) {
    if (!clip || clip->Samples() == 0) return -1;
    for (std::size_t i = 0; i < effectTracks_.size(); ++i) {
        if (effectTracks_[i].clip) continue;
        Track& track = effectTracks_[i];
        track = {};
        track.clip = std::move(clip);
        track.loop = loop;
        track.volume = clamp01(volume);
        track.serial = ++nextSerial_;
        track.streaming = streaming;
        start(int(i) + 1, track, effects_);
        return int(i) + 1;
    }
    return -1;
}

void AudioSystem::StopEffect(int channel) {
    if (channel < 1 || channel > int(effectTracks_.size())) return;
    halt(channel);
    effectTracks_[std::size_t(channel - 1)] = {};
}

void AudioSystem::SetEffectVolume(int channel, float volume) {
    if (!IsEffectPlaying(channel)) return;
    Track& track = effectTracks_[std::size_t(channel - 1)];
    track.volume = clamp01(volume);
    applyVolume(channel, track, effects_);
}

float AudioSystem::EffectTime(int channel) const {
    return IsEffectPlaying(channel) ? effectTracks_[std::size_t(channel - 1)].time : 0.0f;
}

void AudioSystem::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    frameListener_ = engine.FrameStart().Add([this] { Update(Time::UnscaledDeltaTime()); });
}

void AudioSystem::Detach() {
    if (engine_ && Engine::Exists() && &Engine::Current() == engine_) engine_->FrameStart().Remove(frameListener_);
    engine_ = nullptr;
    frameListener_ = 0;
}

void AudioSystem::StopAllEffects() {
    for (int channel = 1; channel <= int(effectTracks_.size()); ++channel) StopEffect(channel);
}

bool AudioSystem::IsEffectPlaying(int channel) const {
    return channel >= 1 && channel <= int(effectTracks_.size()) && effectTracks_[std::size_t(channel - 1)].clip;
}

bool AudioSystem::IsEffectStreaming(int channel) const {
    return IsEffectPlaying(channel) && effectTracks_[std::size_t(channel - 1)].streaming;
}

std::uint64_t AudioSystem::EffectSerial(int channel) const {
    return IsEffectPlaying(channel) ? effectTracks_[std::size_t(channel - 1)].serial : 0;
}

int AudioSystem::PlayingEffectCount() const {
    return int(std::count_if(effectTracks_.begin(), effectTracks_.end(), [](const Track& t) { return t.clip != nullptr; }));
}

void AudioSystem::Update(float dt) {
    if (!(dt > 0.0f)) return;
    // Advances one track; false when it has played to its end.
    auto advance = [dt](Track& track) {
        const float length = track.clip->Length();
        track.time += dt;
        if (track.time >= length) {
            if (!track.loop) return false;
            track.time = length > 0.0f ? std::fmod(track.time, length) : 0.0f;
        }
        return true;
    };
    if (musicTrack_.clip) {
        bool keep = advance(musicTrack_);
        if (musicTrack_.fadeSpeed != 0.0f) {
            musicTrack_.fade = clamp01(musicTrack_.fade + musicTrack_.fadeSpeed * dt);
            if (musicTrack_.fadeSpeed < 0.0f && musicTrack_.fade <= 0.0f) keep = false;
            if (musicTrack_.fadeSpeed > 0.0f && musicTrack_.fade >= 1.0f) musicTrack_.fadeSpeed = 0.0f;
        }
        if (keep) {
            applyVolume(kMusicChannel, musicTrack_, music_);
        } else {
            halt(kMusicChannel);
            musicTrack_ = {};
        }
    }
    for (std::size_t i = 0; i < effectTracks_.size(); ++i) {
        if (effectTracks_[i].clip && !advance(effectTracks_[i])) StopEffect(int(i) + 1);
    }
}

} // namespace engine
