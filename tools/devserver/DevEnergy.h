#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// The energy refill that the frame's energy label sells (the simple command
// 329 of sub-type 11, its parameter the client's maximum energy): the
// player's energy becomes its maximum for the gold of use-number 2 at the
// player's count of refills bought (usenum.csv of the design folder; free
// without one). Answered 0, after message 111 (gold, when any was taken)
// and message 366 with keys 2 (energy, maximum, seconds per point, seconds
// until full 0) and 8 (the new count); 35 when the gold falls short, and
// 34 when the energy is already full or the client's maximum is not the
// server's (nothing taken then).
class DevEnergy {
public:
    static constexpr std::uint32_t RefillSubType = 11;
    static constexpr std::uint8_t Refilled = 0;
    static constexpr std::uint8_t NotNeeded = 34;
    // The use counts the use-number table has rows for (0 to 50).
    static constexpr int MostUses = 50;

    struct Held {
        std::int32_t energy = 0, maxEnergy = 0, buyCount = 0;
        std::int64_t secondsPerPoint = 0;
    };

    // Reads the refill prices (column v2 by "num") of a usenum.csv text.
    bool LoadPrices(const std::string& useNum, std::string& error);
    std::int32_t PriceOf(std::int32_t buyCount) const;

    // The player's energy as the server holds it; the first time, `sample`'s.
    Held& Of(std::uint32_t player, const Held& sample);

    // Message 366 with keys 2 and 8 of `held`.
    static std::vector<std::uint8_t> EnergyMessage(const Held& held);

private:
    std::vector<std::int32_t> prices_;
    std::map<std::uint32_t, Held> held_;
};

} // namespace devserver
