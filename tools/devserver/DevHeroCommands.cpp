/*
 * Applies hero purchases to per-player state held in memory and reports each success as the hero's
 * whole record. PlayerOf seeds a player from the sample on the first call, and Apply then works on
 * that kept copy. The parameter names the count or limit the client believes is current, so it is
 * checked against the kept state before anything changes. Refusals return straight from the
 * switch, and a purchase that passes breaks out of it to the single message at the end.
 */
#include "devserver/DevHeroCommands.h"

#include "devserver/DevRecords.h"

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

constexpr int GoldOffset = 256, MoneyOffset = 512;

// A key that is absent or holds something other than an integer, such as a string or a fraction,
// yields the fallback.
template <class T>
T NumberOr(const nlohmann::json& node, const char* key, T fallback) {
    const auto found = node.find(key);
    return found != node.end() && found->is_number_integer() ? found->get<T>() : fallback;
}

// The number of weapon pages goes out ahead of the per-page slot limits, which follow as one byte
// for each page. The rune slot mask is the player's, so it is passed in beside the hero.
std::vector<std::uint8_t> HeroMessage(std::int32_t id, const DevHeroCommands::Hero& hero, std::int32_t mask) {
    Records heroes(118);
    heroes.Record(id)
        .Put(hero.bought)
        .Put(hero.freeUse)
        .Put(static_cast<std::uint8_t>(hero.weaponSlots.size()))
        .Put(hero.runePages);
    for (const std::uint8_t slots : hero.weaponSlots) heroes.Put(slots);
    heroes.Put(mask).Put(hero.wins).Put(std::int32_t{0}).Put(std::int32_t{0});
    return heroes.Bytes();
}

} // namespace

const DevHeroCommands::Player& DevHeroCommands::PlayerOf(std::uint32_t player, const nlohmann::json& sample) {
    // An entry that exists is returned untouched, so purchases survive later calls with the same
    // sample. A sample without usable heroes still leaves an entry, and that player is not seeded
    // again.
    auto [at, added] = players_.try_emplace(player);
    if (!added) return at->second;
    Player& kept = at->second;
    const auto heroes = sample.find("heroes");
    if (heroes == sample.end() || !heroes->is_object()) return kept;
    kept.runeSlotMask = NumberOr<std::int32_t>(*heroes, "runeSlotMask", 0);
    const auto owned = heroes->find("owned");
    if (owned == heroes->end() || !owned->is_array()) return kept;
    for (const auto& item : *owned) {
        if (!item.is_object()) continue;
        Hero hero;
        hero.bought = item.value("bought", true) ? 1 : 0;
        hero.freeUse = NumberOr<std::uint8_t>(item, "freeUse", 0);
        hero.wins = NumberOr<std::int32_t>(item, "wins", 0);
        // With weaponPages 3 this gives the limits 12, 12, 12, so sub-commands 5 and 6 find
        // nothing left to buy on seeded pages.
        hero.weaponSlots.assign(NumberOr<std::uint8_t>(item, "weaponPages", 0), static_cast<std::uint8_t>(MostSlots));
        hero.runePages = NumberOr<std::uint8_t>(item, "runePages", 0);
        kept.heroes[NumberOr<std::int32_t>(item, "id", 0)] = hero;
    }
    return kept;
}

std::uint8_t DevHeroCommands::Apply(std::uint32_t player, const nlohmann::json& sample, std::int32_t subCommand,
                                    std::int32_t heroID, std::int32_t value,
                                    std::vector<std::vector<std::uint8_t>>& messages, std::string& note) {
    // Called for its seeding; the reference it returns is const, so the entry is looked up again
    // to be changed.
    PlayerOf(player, sample);
    Player& kept = players_[player];
    const auto found = kept.heroes.find(heroID);
    if (found == kept.heroes.end()) {
        note = "hero command " + std::to_string(subCommand) + ": hero " + std::to_string(heroID) + " is not the player's";
        return Unknown;
    }
    Hero& hero = found->second;
    // The larger offset is tested first: 514 gives 2 pages paid in money, and 258 gives 2 pages
    // paid in gold.
    const auto paid = [](std::int32_t v) { return v >= MoneyOffset ? v - MoneyOffset : v - GoldOffset; };
    const std::string who = "hero " + std::to_string(heroID);
    switch (subCommand) {
    case 3:
        // A hero with 2 pages accepts 258 or 514 only. Sending the same value again is stale,
        // because the count is 3 by then.
        if (value < GoldOffset || paid(value) != static_cast<std::int32_t>(hero.weaponSlots.size())) {
            note = who + ": weapon page " + std::to_string(value) + " is not the next";
            return Stale;
        }
        hero.weaponSlots.push_back(static_cast<std::uint8_t>(BoughtPageSlots));
        note = who + " bought weapon page " + std::to_string(hero.weaponSlots.size());
        break;
    case 4:
        if (value < GoldOffset || paid(value) != hero.runePages) {
            note = who + ": rune page " + std::to_string(value) + " is not the next";
            return Stale;
        }
        ++hero.runePages;
        note = who + " bought rune page " + std::to_string(hero.runePages);
        break;
    case 5:
    case 6: {
        // The value 2049 is 8 x 256 + 1: page 1, whose limit must still be 8 and becomes 9. The
        // sign and the page are tested before the limit is looked up, which keeps the index within
        // the vector.
        const std::int32_t page = value % 256, limit = value / 256;
        if (value < 0 || page >= static_cast<std::int32_t>(hero.weaponSlots.size()) ||
            hero.weaponSlots[static_cast<std::size_t>(page)] != limit || limit >= MostSlots) {
            note = who + ": weapon slot " + std::to_string(value) + " is not the next";
            return Stale;
        }
        ++hero.weaponSlots[static_cast<std::size_t>(page)];
        note = who + " bought slot " + std::to_string(limit + 1) + " of weapon page " + std::to_string(page);
        break;
    }
    case 8:
        if (value < 0 || value > 12) {
            note = who + ": rune slot " + std::to_string(value) + " does not exist";
            return Stale;
        }
        // Slot 3 sets bit 3, adding 8 to the mask. Opening a slot that is already open changes
        // nothing and still answers 0.
        kept.runeSlotMask |= 1 << value;
        note = "rune slot " + std::to_string(value) + " opened";
        break;
    default:
        note = "hero command " + std::to_string(subCommand) + " has no answer here";
        return Unknown;
    }
    messages.push_back(HeroMessage(heroID, hero, kept.runeSlotMask));
    return 0;
}

} // namespace devserver
