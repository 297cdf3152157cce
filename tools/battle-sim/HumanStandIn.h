#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "battle-sim/LobbySide.h"
#include "core/Random.h"

namespace game {
class CharObject;
class SceneBattle;
} // namespace game

namespace game::sim {

// Plays the local player's heroes in place of the human: it equips them,
// then in each hero phase attacks, casts, walks towards the enemy, shops
// and ends the turn, every decision sent as the player's own pass. It draws
// from a generator of its own, never from the battle's: what it decides
// reaches the battle only through the passes, so a replay of them plays
// the same battle without it.
class HumanStandIn {
public:
    HumanStandIn(SceneBattle& scene, std::int32_t seed) : scene_(scene), random_(seed) {}
    // Sets its heroes up with the pages of the lobby's hero, as the
    // preparation screen would, rather than with their units' defaults.
    HumanStandIn(SceneBattle& scene, std::int32_t seed, const LobbySide::Hero* pages)
        : scene_(scene), random_(seed), pages_(pages ? std::optional<LobbySide::Hero>(*pages) : std::nullopt)
    {
    }

    // One look at the board per frame; at most one command is sent.
    void Step();

private:
    bool SetUpHeroes();
    bool Act(CharObject& hero);
    bool TryAttack(CharObject& hero);
    bool TrySkill(CharObject& hero);
    bool TryMove(CharObject& hero);
    bool TryShop(CharObject& hero);
    // Each kind of command is tried once per hero and hero phase, so a
    // refused one is not sent again and again.
    bool FirstTry(const CharObject& hero, int kind);

    SceneBattle& scene_;
    QxRandom::Random random_;
    bool heroesSent_ = false;
    int tryTurn_ = -1;
    std::set<std::pair<int, int>> tried_;
    std::optional<LobbySide::Hero> pages_;
};

} // namespace game::sim
