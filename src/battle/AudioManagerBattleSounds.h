#pragma once

#include "rules/board/BattleSoundServices.h"

namespace game {

// The board's sounds through the client's audio manager, which applies the
// player's effect volume. Registered while it lives.
class AudioManagerBattleSounds final : public BattleSoundServices {
public:
    AudioManagerBattleSounds();
    ~AudioManagerBattleSounds() override;
    AudioManagerBattleSounds(const AudioManagerBattleSounds&) = delete;
    AudioManagerBattleSounds& operator=(const AudioManagerBattleSounds&) = delete;

    void PlaySfx(const std::string& path, float volume) override;
    void PlaySfx(const std::string& path, int channel, float volume) override;
};

} // namespace game
