#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <vector>

namespace devserver {

// What each player holds of the two currencies: money (price type 7) and
// gold (price types 8 and 9: store points bought with real money plus free
// points). A player's purse opens with the sample's amounts ("profile"
// "money", "payStore" "storePoints" and "freePoints") the first time the
// server needs it and lives as long as the server; purchases check and take
// from it, so the client's own checks are only a comfort.
class DevWallet {
public:
    static constexpr std::uint8_t MoneyPrice = 7;
    static constexpr std::uint8_t GoldPrice = 8;
    // The client's answer codes of a purchase the player cannot pay.
    static constexpr std::uint8_t NotEnoughMoney = 3;
    static constexpr std::uint8_t NotEnoughGold = 35;

    struct Purse {
        std::int32_t money = 0, storePoints = 0, freePoints = 0;
        bool firstPay = false;
        // Skins bought here, on top of the sample's.
        std::vector<std::int32_t> skins;
    };

    // The player's purse; the first time, filled from `sample`.
    Purse& Of(std::uint32_t player, const nlohmann::json& sample);

    // Takes `price` in the price type (7 money, 8 gold, free points first):
    // 0, or the code of the currency that falls short, and then nothing is
    // taken.
    static std::uint8_t Spend(Purse& purse, std::uint8_t priceType, std::int32_t price);
    // Gold credited: bought (store points, which end the first-payment
    // state) or free; clamped at the largest balance the wire carries.
    static void AddGold(Purse& purse, std::int32_t amount, bool bought);

    // Message 366 with key 1: the money.
    static std::vector<std::uint8_t> MoneyMessage(const Purse& purse);
    // Message 111 with key 1: store points, free points, first-payment state.
    static std::vector<std::uint8_t> GoldMessage(const Purse& purse);

private:
    std::map<std::uint32_t, Purse> purses_;
};

} // namespace devserver
