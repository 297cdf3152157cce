/*
 * Turns a JSON manifest into WAV files in two stages. Run first parses the manifest and, clip by
 * clip, has synthesise check the settings and compute float samples, which EncodeWav packs into
 * bytes held in memory. Only when the whole manifest has passed does a second loop touch the disk.
 * Helpers report bad input by throwing, and Run turns those exceptions into error_ and a false
 * result.
 */
#include "artgen/SoundGenerator.h"

#include "engine/core/ResourceStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

using json = nlohmann::json;

// Carries a complete, readable message from the checking helpers up to Run, which stores it
// unchanged. JSON library errors are caught apart from it and get a prefix.
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Noise };

// A missing "wave" means sine. A value that is not a string makes the JSON library throw its own
// exception, which Run reports as a damaged manifest.
Wave waveOf(const json& clip, const std::string& path) {
    const std::string name = clip.value("wave", std::string("sine"));
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    throw ManifestError(path + ": unknown wave \"" + name + "\" (sine, square, triangle, noise)");
}

// Returns the fallback unchecked when the key is absent, so callers must pass one inside the
// range. Both bounds are allowed.
double numberOf(const json& node, const char* key, double fallback, double low, double high, const std::string& path) {
    if (!node.contains(key)) return fallback;
    if (!node[key].is_number()) throw ManifestError(path + ": \"" + key + "\" must be a number");
    const double value = node[key].get<double>();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
    // too.
    if (!(value >= low && value <= high))
        throw ManifestError(path + ": \"" + key + "\" lies between " + std::to_string(low) + " and " + std::to_string(high));
    return value;
}

// Appends the lowest byte first, whatever the host's byte order: 22050 (0x5622) in 4 bytes becomes
// 22 56 00 00. At most 4 bytes, since shifting a 32-bit value by 32 or more is undefined.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// The samples of one clip: its notes one after another.
std::vector<float> synthesise(const json& clip, const std::string& path) {
    const Wave wave = waveOf(clip, path);
    const double volume = numberOf(clip, "volume", 0.5, 0.0, 1.0, path);
    const bool decay = clip.contains("decay") && clip["decay"].is_boolean() && clip["decay"].get<bool>();
    if (clip.contains("decay") && !clip["decay"].is_boolean()) throw ManifestError(path + ": \"decay\" must be true or false");
    if (!clip.contains("notes") || !clip["notes"].is_array() || clip["notes"].empty())
        throw ManifestError(path + ": a clip needs \"notes\": [[frequency, seconds], ...]");
    // Checks every note before any sample is made, so the synthesis loop below can read the
    // numbers without testing them again.
    double total = 0.0;
    for (const auto& note : clip["notes"]) {
        if (!note.is_array() || note.size() != 2 || !note[0].is_number() || !note[1].is_number())
            throw ManifestError(path + ": each note is [frequency in Hz (0 for a rest), seconds]");
        const double frequency = note[0].get<double>(), seconds = note[1].get<double>();
        // Half the sample rate is the highest pitch the samples can represent. It also keeps the
        // phase step at 0.5 or less.
        if (!(frequency >= 0.0 && frequency <= SoundGenerator::SampleRate / 2.0))
            throw ManifestError(path + ": note frequencies lie between 0 and " + std::to_string(SoundGenerator::SampleRate / 2) + " Hz");
        if (!(seconds > 0.0)) throw ManifestError(path + ": notes last longer than 0 seconds");
        total += seconds;
    }
    // Also bounds the casts below: 120 s at 22050 Hz is 2,646,000 samples, well within an int.
    if (total > SoundGenerator::MaxSeconds) throw ManifestError(path + ": a clip lasts at most 120 seconds");

    std::vector<float> samples;
    samples.reserve(std::size_t(total * SoundGenerator::SampleRate) + 16);
    // Fresh for each clip, so a clip's noise does not depend on which clips come before it. Within
    // the clip the state runs on from note to note.
    std::uint32_t noise = 0x2545F491u;
    float held = 0.0f;
    const double rate = SoundGenerator::SampleRate;
    const int edge = int(rate * 0.004);  // fade in and out, against clicks
    for (const auto& note : clip["notes"]) {
        const double frequency = note[0].get<double>();
        // Rounding could give 0 for a tiny duration; at least one sample keeps the divisions by
        // count valid.
        const int count = std::max(1, int(std::lround(note[1].get<double>() * rate)));
        // Phase is the position within one period, from 0 up to 1, and restarts with each note;
        // the fades hide the jump.
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            double value = 0.0;
            if (frequency > 0.0) {
                switch (wave) {
                case Wave::Sine: value = std::sin(phase * 6.283185307179586); break;
                case Wave::Square: value = phase < 0.5 ? 0.6 : -0.6; break;
                // Rises from -1 at phase 0 to 1 at 0.5, then falls back: phase 0.25 and 0.75 both
                // give 0.
                case Wave::Triangle: value = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; break;
                case Wave::Noise: value = held; break;
                }
                phase += frequency / rate;
                if (phase >= 1.0) {
                    phase -= std::floor(phase);
                    // Noise keeps a random level for one period: the frequency colours it.
                    noise = noise * 1664525u + 1013904223u;
                    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under
                    // 2, so the level lies in -1 up to just under 1.
                    held = float(noise >> 8) / float(1u << 23) - 1.0f;
                }
            }
            // The smallest of the two ramps and 1. With edge 88, sample 44 stands at half volume,
            // and the first and last samples are 0. A note shorter than two edges never reaches
            // full volume.
            double envelope = std::min({1.0, double(i) / edge, double(count - 1 - i) / edge});
            // Falls to about 0.14 halfway and 0.02 at the end, whatever the note's length.
            if (decay) envelope *= std::exp(-4.0 * double(i) / count);
            samples.push_back(float(value * envelope * volume));
        }
    }
    return samples;
}

} // namespace

std::vector<std::uint8_t> SoundGenerator::EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* text) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(text[i]));
    };
    tag("RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    putLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, std::uint32_t(sampleRate), 4);
    // Bytes per second, 44100 at 22050 Hz; the next two fields are bytes per sample frame and bits
    // per sample.
    putLittleEndian(out, std::uint32_t(sampleRate) * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    tag("data");
    putLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes first, because a value beyond the 16-bit range would wrap into a loud
        // click. The result spans -32767 to 32767.
        const auto level = std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        putLittleEndian(out, std::uint16_t(level), 2);
    }
    return out;
}

bool SoundGenerator::Run(const std::string& manifestText, const std::filesystem::path& outputRoot) {
    error_.clear();
    written_.clear();
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> outputs;
    try {
        const json manifest = json::parse(manifestText);
        if (!manifest.is_object()) throw ManifestError("the manifest is an object with \"clips\"");
        // A manifest without "clips" counts as an empty list: Run succeeds and writes nothing.
        for (const auto& clip : manifest.value("clips", json::array())) {
            if (!clip.is_object() || !clip.contains("path") || !clip["path"].is_string())
                throw ManifestError("every clip needs a \"path\"");
            const std::string path = clip["path"].get<std::string>() + ".wav";
            // Checked with the extension already added, and before the path is joined to
            // outputRoot.
            const auto problem = engine::ResourceStore::CheckPath(path);
            if (!problem.empty()) throw ManifestError("path \"" + path + "\": " + problem);
            outputs.emplace_back(path, EncodeWav(synthesise(clip, path), SampleRate));
        }
    } catch (const json::exception& error) {
        error_ = std::string("the manifest is damaged: ") + error.what();
        return false;
    } catch (const ManifestError& error) {
        error_ = error.what();
        return false;
    }

    for (const auto& [path, bytes] : outputs) {
        const auto file = outputRoot / path;
        // The temporary file sits beside its target, so the rename stays within one folder.
        const auto temporary = file.string() + ".part";
        std::error_code fault;
        std::filesystem::create_directories(file.parent_path(), fault);
        {
            // The inner block closes the stream before the file is renamed.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!out) {
                error_ = "cannot write " + file.string();
                return false;
            }
        }
        std::filesystem::rename(temporary, file, fault);
        if (fault) {
            error_ = "cannot write " + file.string() + ": " + fault.message();
            return false;
        }
        // Recorded only after the rename, so when a later file fails, Written() still names those
        // already in place.
        written_.push_back(path);
    }
    return true;
}

} // namespace artgen
