#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Makes the placeholder sounds that the sample data names, from a manifest
// (content/sound/manifest.json, format in docs/art-manifest.md): each clip is
// a run of notes of one wave form (sine, square, triangle or noise) written as
// a 16-bit mono PCM WAV file. Every note fades in and out over a few
// milliseconds, so clips start and end on silence and music loops without a
// click. Output is deterministic (the noise comes from a fixed-seed
// generator), written to a temporary file and renamed; a bad manifest writes
// nothing at all.
class SoundGenerator {
public:
    static constexpr int SampleRate = 22050;
    // Longest clip, so a typing slip in a manifest cannot fill the disk.
    static constexpr double MaxSeconds = 120.0;

    // False, with the reason in Error(), when the manifest is damaged or an
    // output cannot be written.
    bool Run(const std::string& manifestText, const std::filesystem::path& outputRoot);
    const std::string& Error() const { return error_; }
    // Resource paths written by the last run (".wav" files).
    const std::vector<std::string>& Written() const { return written_; }

    // The bytes of a mono 16-bit PCM WAV file holding `samples` (-1..1, clipped).
    static std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

private:
    std::string error_;
    std::vector<std::string> written_;
};

} // namespace artgen
