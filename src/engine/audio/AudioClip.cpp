#include "engine/audio/AudioClip.h"

#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = std::clamp(channels, 1, 8);
    clip->frequency_ = std::max(1, frequency);
    clip->data_.assign(std::size_t(std::max(0, lengthSamples)) * std::size_t(clip->channels_), 0.0f);
    return clip;
}

namespace {

// Converts raw samples of any SDL format into interleaved floats; false when SDL cannot convert them.
bool toFloat(SDL_AudioFormat format, int channels, int frequency, const Uint8* bytes, Uint32 length,
             std::vector<float>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), frequency, AUDIO_F32SYS, Uint8(channels), frequency) < 0)
        return false;
    std::vector<Uint8> work(std::size_t(length) * std::size_t(std::max(1, cvt.len_mult)));
    std::copy(bytes, bytes + length, work.begin());
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    const auto* samples = reinterpret_cast<const float*>(work.data());
    out.assign(samples, samples + (cvt.needed ? cvt.len_cvt : cvt.len) / int(sizeof(float)));
    return true;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("sound " + path.string() + " cannot be opened");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = Decode(bytes, path.string());
    if (clip) clip->name_ = path.stem().string();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) {
        Log::Error("sound " + name + " is empty or too large");
        return nullptr;
    }
    // WAV through SDL itself (no mixer needed, so headless tools can read
    // sounds); anything else through SDL_mixer's decoders, in the mixer's format.
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &wavFormat, &buffer, &length)) {
        auto clip = Create(name, 0, wavFormat.channels, wavFormat.freq);
        const bool converted = toFloat(wavFormat.format, wavFormat.channels, wavFormat.freq, buffer, length, clip->data_);
        SDL_FreeWAV(buffer);
        if (converted) return clip;
        Log::Error("sound " + name + " has a sample format that cannot be converted");
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_Chunk* chunk = Mix_QuerySpec(&frequency, &format, &channels)
                           ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)
                           : nullptr;
    if (!chunk) {
        Log::Error("sound " + name + " cannot be decoded (only WAV is read without an audio device)");
        return nullptr;
    }
    auto clip = Create(name, 0, channels, frequency);
    const bool converted = toFloat(format, channels, frequency, chunk->abuf, chunk->alen, clip->data_);
    Mix_FreeChunk(chunk);
    if (converted) return clip;
    Log::Error("sound " + name + " cannot be converted");
    return nullptr;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (data_.empty() || offsetSamples < 0) return false;
    std::size_t at = (std::size_t(offsetSamples) * std::size_t(channels_)) % data_.size();
    for (float& sample : out) {
        sample = data_[at];
        at = (at + 1) % data_.size();
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    if (data_.empty() || offsetSamples < 0) return false;
    std::size_t at = (std::size_t(offsetSamples) * std::size_t(channels_)) % data_.size();
    for (float sample : in) {
        data_[at] = sample;
        at = (at + 1) % data_.size();
    }
    ++version_;
    return true;
}

} // namespace engine
