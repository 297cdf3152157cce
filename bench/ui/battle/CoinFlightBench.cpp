/*
 * Times CoinFlight::Step on one reused buffer of 300 particles, moving the tween value on by a
 * fortieth of the flight time per iteration and starting over when the flight has ended.
 */
#include "ui/battle/hud/CoinFlight.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// One tween step of a flight of 300 coins through the burst's particle
// buffer. Goal: under 0.2 ms a step.
void BM_CoinFlightStep300(benchmark::State& state)
{
    constexpr int Coins = 300;
    const auto timing = game::CoinFlight::TimingOf(2.0f, 3.0f, Coins);
    game::CoinFlight flight(*timing, {0.0f, 400.0f, 0.0f});
    std::vector<engine::Particle> particles(Coins);
    for (int i = 0; i < Coins; ++i) {
        // Spreads the coins on a circle of radius 60 by angle in radians; coin 0 starts at (60,
        // 0).
        const float angle = static_cast<float>(i) * 0.37f;
        particles[static_cast<std::size_t>(i)].position = {std::cos(angle) * 60.0f, std::sin(angle) * 60.0f, 0.0f};
    }
    flight.Begin(particles);
    const float step = timing->flightTime / 40.0f;
    float v = 0.0f;
    for (auto _ : state) {
        const game::CoinFlight::Shown shown = flight.Step(v, particles, 100, 400);
        benchmark::DoNotOptimize(shown);
        v += step;
        if (v > timing->flightTime) {
            // The restart is kept out of the measured time and sets every coin's size back to 1.
            state.PauseTiming();
            v = 0.0f;
            for (engine::Particle& coin : particles)
                coin.startSize = 1.0f;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CoinFlightStep300);

} // namespace
