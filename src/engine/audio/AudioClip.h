#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Sound in memory as float samples (-1..1), channels interleaved. Clips load
// from WAV or OGG files, are made empty for recording or streaming, and give
// read and write access to their samples; whoever plays a clip hears the
// samples it holds at that moment. Reads and writes through GetData and
// SetData may come from the audio thread too (a streaming source reads the
// clip as it mixes): they take the clip's lock.
class AudioClip {
public:
    // A silent clip of `lengthSamples` samples per channel.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // None, with a log line, for a missing or unreadable file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
    // From the bytes of a WAV or OGG file (a resource or a bundle entry); none
    // with a log line naming `name` when they cannot be decoded.
    static std::shared_ptr<AudioClip> Decode(const std::vector<std::uint8_t>& bytes, const std::string& name);

    // Writes the first `samples` samples per channel (all when negative) as a
    // 16-bit PCM WAV file, through a temporary file so that a failed write
    // leaves nothing half-written. False, with a log line, on failure.
    bool SaveWav(const std::filesystem::path& path, int samples = -1) const;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Samples per channel.
    int Samples() const { return channels_ ? int(data_.size()) / channels_ : 0; }
    float Length() const { return frequency_ ? float(Samples()) / float(frequency_) : 0.0f; }

    // Copies samples starting at `offsetSamples` (per channel) into `out`,
    // wrapping round the end of the clip as a looping clip does. False when the
    // clip is empty or the offset is negative.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Writes `in` from `offsetSamples` on, wrapping round the end.
    bool SetData(std::span<const float> in, int offsetSamples);

    // Bumped by every write, so players know to refresh what they mix.
    unsigned Version() const { return version_; }
    // Main thread only, and not while a streaming source plays the clip.
    const std::vector<float>& Data() const { return data_; }

private:
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
    unsigned version_ = 0;
    mutable std::mutex lock_;
};

} // namespace engine
