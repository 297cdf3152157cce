#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// The development server's PvP reward chests: each player's four chest
// places, its unlock queue (the chests unlock one after another, the whole
// queue by one end time) and its number of unlock slots, first from the
// sample player's "chests" section ("slots", "queue", "queueSeconds",
// "queueSize"). Request 68 (u8 sub-command first) changes them by the
// client's rules and is answered with one code byte:
//   1 place: u8 chest place. 0, 3 the queue has no free slot, 1 no chest there;
//   2 open: u8 queue position. 0 for a ready chest, else 1;
//   3 open at once: u8 price (its low 8 bits), u8 position. 0, 1 no chest or a
//     price byte that is not the chest's own price, 35 gold short;
//   4 one more slot: 0, 35 gold short of use-number 48.
// Each change is followed by message 35 (keyed records: 1 u64 seconds until
// the queue is unlocked and u8 slots, 2 the four places, 3 u8 count and the
// queue). Unlock times come from chest.csv, prices from usenum.csv (45
// minutes per block, 46 gold per block, 48 the slot price).
class DevChests {
public:
    static constexpr std::uint16_t ChestRequest = 68;
    static constexpr std::uint16_t ChestMessage = 35;
    static constexpr std::size_t Places = 4;
    static constexpr std::uint8_t Taken = 0;
    static constexpr std::uint8_t Refused = 1;
    static constexpr std::uint8_t QueueFull = 3;
    static constexpr std::uint8_t NotEnoughGold = 35;

    struct State {
        std::array<std::uint8_t, Places> places{};
        std::vector<std::uint8_t> queue;
        // Server-clock second at which the whole queue is unlocked.
        std::int64_t queueEnd = 0;
        std::uint8_t slots = 0;
    };
    // What a request changed: the code, the gold it costs (0 none).
    struct Outcome {
        std::uint8_t code = Refused;
        std::int32_t gold = 0;
        std::string note;
    };

    // The unlock times (chest.csv: id, Time) and the prices (usenum.csv row 0).
    bool Load(const std::string& chestCsv, const std::string& useNumCsv, std::string& error);
    // The player's chests; the first time, from the sample's section.
    State& Of(std::uint32_t player, const nlohmann::json& sample, std::int64_t now);

    // The seconds left of the queued chest at `position` (the queue's time
    // spread from its last chest backwards), as the client computes them.
    std::int32_t TimeOf(const State& state, std::size_t position, std::int64_t now) const;
    std::int32_t PriceOf(const State& state, std::size_t position, std::int64_t now) const;
    // Checks the request against the rules; `pay` is asked whether the
    // player has that much gold and takes it.
    Outcome Handle(State& state, std::span<const std::uint8_t> body, std::int64_t now,
                   const std::function<bool(std::int32_t)>& pay) const;
    std::vector<std::uint8_t> Message(const State& state, std::int64_t now) const;

private:
    std::int32_t UnlockTime(std::uint8_t type) const;

    std::map<std::uint8_t, std::int32_t> unlockTimes_;
    std::int32_t blockMinutes_ = 0, blockGold_ = 0, slotPrice_ = 0;
    std::map<std::uint32_t, State> states_;
};

} // namespace devserver
