/*
 * Moves the particles of a coin burst to a target point and works out the money amount to show on
 * the way. TimingOf turns the burst into times, the constructor sizes the buffers from them, Begin
 * records starts and order, and Step then moves the coins for each tween value. Begin must come
 * before Step, which reads starts_ and order_ by the particle's place in the span, so the
 * particles have to keep their places between calls.
 */
#include "ui/battle/hud/CoinFlight.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

// The negated comparison also turns away a NaN duration. A burst of 2 s at distance 1 with 5 coins
// gives lifetime 1.5, flight time 0.999, delay step 0.0999 and start delay 0.4995.
std::optional<CoinFlight::Timing> CoinFlight::TimingOf(float burstDuration, float distance, int coinCount)
{
    // Without coins or time the shares below would divide by nothing.
    if (coinCount < 1 || !(burstDuration > 0.0f))
        return std::nullopt;
    Timing timing;
    const float half = burstDuration / 2.0f;
    // Runs from half the duration at distance 0 to the full duration at distance 2 and beyond.
    timing.lifetime = half + (burstDuration - half) * std::clamp(distance / 2.0f, 0.0f, 1.0f);
    timing.flightTime = timing.lifetime * 0.666f;
    timing.count = coinCount;
    timing.delayFactor = timing.lifetime * 0.333f / static_cast<float>(coinCount);
    timing.startDelay = timing.lifetime * 0.333f;
    return timing;
}

// A negative count gives empty buffers; cast to size_t unclamped, it would ask for a huge size.
CoinFlight::CoinFlight(const Timing& timing, glm::vec3 target)
    : timing_(timing), target_(target), starts_(static_cast<std::size_t>(std::max(timing.count, 0))),
      order_(static_cast<std::size_t>(std::max(timing.count, 0)), 0)
{
}

void CoinFlight::Begin(std::span<const engine::Particle> alive)
{
    const std::size_t count = order_.size();
    // The span may hold more or fewer particles than the burst's count; the smaller number keeps
    // both the span and the buffers in range.
    const std::size_t live = std::min(alive.size(), count);
    std::vector<std::pair<float, int>> keyed(count, {0.0f, 0});
    for (std::size_t i = 0; i < live; ++i) {
        starts_[i] = alive[i].position;
        const glm::vec3 offset = alive[i].position - target_;
        // Depth is left out: distance is measured in the x-y plane.
        keyed[i] = {std::sqrt(offset.x * offset.x + offset.y * offset.y), static_cast<int>(i)};
    }
    // Stable, so coins at equal distance keep their order in the particle buffer.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < count; ++k)
        order_[k] = keyed[k].second;
}

CoinFlight::Shown CoinFlight::Step(float v, std::span<engine::Particle> alive, int moneyBefore, int moneyAfter)
{
    Shown shown;
    const std::size_t live = std::min(alive.size(), order_.size());
    const float f = timing_.delayFactor;
    // The time left for one coin's trip once the waits are taken off: with the 5 coins above all
    // alive, 0.999 - 0.4995 = 0.4995.
    const float travel = timing_.flightTime - static_cast<float>(live) * f;
    const int last = timing_.count - 1;
    bool anyStarted = false;
    std::size_t arrivedTotal = 0;
    for (std::size_t k = 0; k < live; ++k) {
        engine::Particle& coin = alive[k];
        float c = v - static_cast<float>(order_[k]) * f;
        if (c < 0.0f) {
            // A waiting coin may still be moving with the burst, so its start is renewed until its
            // turn comes.
            starts_[k] = coin.position;
            c = 0.0f;
        } else {
            anyStarted = true;
            // From here c is the share of the trip done, not a time. Without travel time the coin
            // arrives as soon as its wait is over.
            c = travel > 0.0f ? c / travel : 1.0f;
        }
        if (c >= 1.0f) {
            // Size 0 marks a coin that arrived in an earlier step: it counts towards the total but
            // is not reported again.
            if (coin.startSize <= 0.0f) {
                ++arrivedTotal;
                continue;
            }
            // Hides the coin and marks it as arrived. For money going from 100 to 200 with 5
            // coins, the coin with order 2 shows 100 + ceil(100 * 2 / 4) = 150.
            coin.startSize = 0.0f;
            ++shown.arrived;
            ++arrivedTotal;
            // A single coin brings all of it.
            shown.money = last < 1 ? moneyAfter
                                   : moneyBefore + static_cast<int>(std::ceil(static_cast<double>(moneyAfter - moneyBefore) *
                                                                              order_[k] / last));
        }
        const float along = std::clamp(c, 0.0f, 1.0f);
        const glm::vec3& start = starts_[k];
        const glm::vec3 way{start.x + (target_.x - start.x) * along, start.y + (target_.y - start.y) * along, target_.z};
        // Blends from the coin's present position to its path: at c = 0.25 it closes half the gap,
        // and from 0.5 on it sits on the path. A waiting coin has c = 0 and is not moved.
        coin.position += (way - coin.position) * std::clamp(2.0f * c, 0.0f, 1.0f);
    }
    // Before the first coin sets off, or with no live particles, the old amount stays. Once all
    // live coins have arrived the full amount replaces the share, even if fewer coins are alive
    // than the burst's count.
    if (!anyStarted)
        shown.money = moneyBefore;
    else if (live > 0 && arrivedTotal == live)
        shown.money = moneyAfter;
    return shown;
}

} // namespace game
