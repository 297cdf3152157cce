#include "engine/audio/AudioClip.h"

#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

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

// SDL's WAV reader allocates each chunk by the length its header claims before it
// reads it, so a damaged or hostile file claiming 4 GiB makes it allocate 4 GiB.
// A WAV is handed to SDL only when every chunk fits in the bytes we have and it
// carries the encodings our sounds use (PCM, float, A-law, mu-law).
enum class WavCheck { NotWav, Sound, Damaged };

WavCheck checkWav(const std::vector<std::uint8_t>& bytes, std::string& fault) {
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
               std::uint32_t(bytes[at + 3]) << 24;
    };
    auto tag = [&](std::size_t at, std::string_view name) {
        return std::equal(name.begin(), name.end(), bytes.begin() + std::ptrdiff_t(at));
    };
    if (bytes.size() < 12 || !tag(0, "RIFF")) return WavCheck::NotWav;
    if (!tag(8, "WAVE")) {
        fault = "is a RIFF file but not a WAV";
        return WavCheck::Damaged;
    }
    bool format = false, data = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t length = u32(at + 4);
        if (length > bytes.size() - at - 8) {
            fault = "has a chunk longer than the file";
            return WavCheck::Damaged;
        }
        if (tag(at, "fmt ")) {
            if (length < 16) {
                fault = "has a cut-short format chunk";
                return WavCheck::Damaged;
            }
            const unsigned encoding = unsigned(bytes[at + 8]) | unsigned(bytes[at + 9]) << 8;
            if (encoding != 1 && encoding != 3 && encoding != 6 && encoding != 7 && encoding != 0xFFFE) {
                fault = "has an encoding that is not read (" + std::to_string(encoding) + ")";
                return WavCheck::Damaged;
            }
            format = true;
        } else if (tag(at, "data")) {
            data = true;
        }
        at += 8 + std::size_t(length) + (length & 1);
    }
    if (!format || !data) {
        fault = "lacks its format or data chunk";
        return WavCheck::Damaged;
    }
    return WavCheck::Sound;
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
    std::string fault;
    const WavCheck wav = checkWav(bytes, fault);
    if (wav == WavCheck::Damaged) {
        Log::Error("sound " + name + " " + fault);
        return nullptr;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (wav == WavCheck::Sound && SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &wavFormat, &buffer, &length)) {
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

bool AudioClip::SaveWav(const std::filesystem::path& path, int samples) const {
    std::vector<std::int16_t> pcm;
    {
        std::lock_guard lock(lock_);
        const std::size_t frames = samples < 0 ? std::size_t(Samples()) : std::min(std::size_t(samples), std::size_t(Samples()));
        pcm.resize(frames * std::size_t(channels_));
        for (std::size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = std::int16_t(std::clamp(double(data_[i]) * 32767.0, -32768.0, 32767.0));
    }
    auto put = [](std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
    };
    const auto dataBytes = std::uint32_t(pcm.size() * 2);
    std::vector<std::uint8_t> file;
    file.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) file.push_back(std::uint8_t(c));
    put(file, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) file.push_back(std::uint8_t(c));
    put(file, 16, 4);
    put(file, 1, 2);  // PCM
    put(file, std::uint32_t(channels_), 2);
    put(file, std::uint32_t(frequency_), 4);
    put(file, std::uint32_t(frequency_ * channels_ * 2), 4);
    put(file, std::uint32_t(channels_ * 2), 2);
    put(file, 16, 2);
    for (char c : std::string_view("data")) file.push_back(std::uint8_t(c));
    put(file, dataBytes, 4);
    for (std::int16_t sample : pcm) put(file, std::uint16_t(sample), 2);

    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        if (!out) {
            Log::Error("sound " + name_ + " cannot be written to " + path.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("sound " + name_ + " cannot be written to " + path.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    std::lock_guard lock(lock_);
    if (data_.empty() || offsetSamples < 0) return false;
    std::size_t at = (std::size_t(offsetSamples) * std::size_t(channels_)) % data_.size();
    for (float& sample : out) {
        sample = data_[at];
        at = (at + 1) % data_.size();
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    std::lock_guard lock(lock_);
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
