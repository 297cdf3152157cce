#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "rules/board/BattleSoundServices.h"

namespace game::testing {

// The board's sound player for the test's lifetime: notes every effect the
// units ask for instead of playing it.
class RecordingSounds : public BattleSoundServices {
public:
    // An effect asked for; channel -1 for one played at once.
    struct Played {
        std::string path;
        int channel = -1;
        float volume = 0.0f;
        bool operator==(const Played&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Played& played)
        {
            return out << "{" << played.path << ", channel " << played.channel << ", volume " << played.volume << "}";
        }
    };

    RecordingSounds() { SetInstance(this); }
    ~RecordingSounds() override { SetInstance(nullptr); }
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;

    void PlaySfx(const std::string& path, float volume) override { played.push_back({path, -1, volume}); }
    void PlaySfx(const std::string& path, int channel, float volume) override
    {
        played.push_back({path, channel, volume});
    }

    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const Played& sound : played) {
            paths.push_back(sound.path);
        }
        return paths;
    }

    std::vector<Played> played;
};

} // namespace game::testing
