#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// The login-bonus card pick (request 348) and the energy lottery (349) as
// the development server plays them, on the boards of the sample player
// ("loginBonus", "lottery"). Each player starts from the sample; prices come
// from the sample too ("retryPrices" of the login bonus; "energyPrice",
// "diamondPrice" and "resetPrice" of the lottery), paid from the profile's
// energy and the pay store's points.
//
// Login bonus: a pick (u8 1, u8 slot) wins the next offered card not yet won
// and puts it on the slot; the answer carries the pick and the new board
// follows as message 89. A retry (u8 3, u8 slot) for the price of its pick
// count opens the cards not won again; past the points it is refused with
// 35, after six picks with 1.
// Lottery: a draw (u8 1, u8 kind: 1 energy, free while the free flag is up;
// 8 points) wins a random slot's card and adds a fifth of the gauge, which a
// draw on a full gauge empties; a reset (u8 2, u8 0) shuffles the board,
// sent again as message 90. No energy: 42; no points: 35.
class DevCardGames {
public:
    static constexpr std::uint16_t LoginBonusRequest = 348;
    static constexpr std::uint16_t LotteryRequest = 349;
    static constexpr std::uint16_t LoginBonusMessage = 89;
    static constexpr std::uint16_t LotteryMessage = 90;
    static constexpr std::uint8_t Refused = 1;
    static constexpr std::uint8_t Malformed = 2;
    static constexpr std::uint8_t NoGold = 35;
    static constexpr std::uint8_t NoEnergy = 42;
    static constexpr int ChargeStep = 20;
    static constexpr int FullCharge = 100;
    static constexpr int MaxPicks = 6;

    struct Card {
        std::uint32_t type = 0;
        std::int32_t id = 0, count = 0, state = -1, crafting = 0;
    };

    // The boards, prices and purse of the sample; a sample without them
    // leaves every request refused.
    void SetSample(const nlohmann::json& sample);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    // The player's two boards (89, 90), sent after the login burst.
    std::vector<std::vector<std::uint8_t>> LoginMessages(std::uint32_t player);
    // The answer's fields (code first) and the messages to send before it.
    std::vector<std::uint8_t> LoginBonus(std::uint32_t player, std::span<const std::uint8_t> body,
                                         std::vector<std::vector<std::uint8_t>>& messages, std::string& note);
    std::vector<std::uint8_t> Lottery(std::uint32_t player, std::span<const std::uint8_t> body,
                                      std::vector<std::vector<std::uint8_t>>& messages, std::string& note);

private:
    struct Player {
        std::array<Card, 6> bonus{};
        int picks = 0, resets = 0, bonusState = 1;
        std::array<Card, 12> lottery{};
        int charge = 0, lotteryPicks = 0, free = 0;
        int energy = 0, points = 0;
    };
    Player& Own(std::uint32_t player);
    std::vector<std::uint8_t> LoginBonusBoard(const Player& own) const;
    std::vector<std::uint8_t> LotteryBoard(const Player& own) const;

    bool loaded_ = false;
    Player sample_;
    std::uint32_t bonusResetSeconds_ = 0;
    std::vector<int> retryPrices_;
    int energyPrice_ = 0, diamondPrice_ = 0, resetPrice_ = 0;
    std::map<std::uint32_t, Player> players_;
    std::mt19937 random_{7};
};

} // namespace devserver
