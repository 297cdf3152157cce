#pragma once

#include "engine/particles/Particle.h"

#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <vector>

namespace game {

// The coins of one kill as they fly from the dead unit's cell to the HUD's
// money label: the particles of one burst, moved through the effect's
// particle buffer. Coin k sets off after its turn in the order list and
// travels the same time as every other; as each arrives the label counts a
// share of the money up. It reads and writes only the particles it is given
// and the amounts the HUD shows, never the battle.
class CoinFlight {
public:
    struct Timing {
        float lifetime = 0.0f;    // L: the particles' lifetime
        float flightTime = 0.0f;  // F: the length of the flight's tween
        float delayFactor = 0.0f; // f: one step of a coin's wait
        float startDelay = 0.0f;  // the tween's delay after the burst
        int count = 0;            // N: the coins of the burst
    };
    // The timing of a burst of `coinCount` coins whose effect lasts
    // `burstDuration` seconds, `distance` away from the label. None when
    // nothing can fly: no coin or a burst without duration.
    static std::optional<Timing> TimingOf(float burstDuration, float distance, int coinCount);

    CoinFlight(const Timing& timing, glm::vec3 target);

    // What a step asks the HUD to show.
    struct Shown {
        std::optional<int> money; // the label's amount; none leaves it
        int arrived = 0;          // coins that reached the label now
    };
    // The tween starts: the live particles keep their positions as their
    // start and are ordered, nearest the label first.
    void Begin(std::span<const engine::Particle> alive);
    // The tween's value v (0 to F): each coin moves towards the label along
    // its own time; an arriving coin is hidden (start size 0).
    Shown Step(float v, std::span<engine::Particle> alive, int moneyBefore, int moneyAfter);

    const Timing& timing() const { return timing_; }
    const std::vector<int>& order() const { return order_; }

private:
    Timing timing_;
    glm::vec3 target_;
    std::vector<glm::vec3> starts_;
    std::vector<int> order_;
};

} // namespace game
