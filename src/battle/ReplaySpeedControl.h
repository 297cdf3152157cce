#pragma once

namespace game {

// The three paces of replay playback that the replay speed control cycles
// through: the pause after each replayed pass and the time scale of the
// battle clock.
enum class ReplaySpeed { Normal, Double, Slow };

struct ReplayPace {
    float actionSpace;
    float timeScale;
};

class ReplaySpeedControl {
public:
    static ReplayPace PaceOf(ReplaySpeed speed);
    // Normal -> Double -> Slow -> Normal.
    static ReplaySpeed Next(ReplaySpeed speed);
    // Sets the pause of the battle queue and the engine's time scale.
    static void Apply(ReplaySpeed speed);
};

} // namespace game
