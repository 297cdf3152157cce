#pragma once

#include <string>

namespace game {

// What the board's units need of the client's audio: sound effects by clip
// path. The client installs its audio manager while a battle scene lives;
// headless battles (the battle tools, the servers' checks, most tests) run
// with none installed and play nothing. Sounds are presentation only:
// nothing here may change the battle.
class BattleSoundServices {
public:
    virtual ~BattleSoundServices() = default;

    static BattleSoundServices* Instance();
    static void SetInstance(BattleSoundServices* sounds);

    // Plays the clip at once at the volume (0..1).
    virtual void PlaySfx(const std::string& path, float volume) = 0;
    // Queues the clip on a numbered channel: it starts once the channel's
    // earlier clips have played.
    virtual void PlaySfx(const std::string& path, int channel, float volume) = 0;

private:
    static BattleSoundServices* instance_;
};

} // namespace game
