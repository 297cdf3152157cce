#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

class SingleHero;

// The byte record of a hero's loadout (docs/hero-loadout-format.md): summon
// skills, weapon pages, rune pages and what is in use.
class HeroLoadoutRecord {
public:
    // The synchronisation carries a record with a 16-bit length.
    static constexpr std::size_t MAX_BYTES = 65535;

    // The record of the hero as it stands; none (logged) when a count would
    // not fit its byte or the record its 65,535 bytes.
    static std::optional<std::vector<std::uint8_t>> Write(const SingleHero& hero);

    enum class ReadResult {
        Done,
        // More pages stored than the hero has now: the reading stopped there.
        StoppedAtPages,
        // Cut or malformed: what was read before stays applied.
        Malformed,
    };
    // Reads a record into the hero; every read stays within the bytes.
    static ReadResult Read(SingleHero& hero, std::span<const std::uint8_t> bytes);
};

} // namespace game
