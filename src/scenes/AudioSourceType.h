#pragma once

namespace game {

// The sound sources of the audio manager; the values are what the settings
// facade passes when it applies the saved volumes.
enum class AudioSourceType {
    Bgm = 0,
    Sfx = 1,
    Voice = 2,
};

} // namespace game
