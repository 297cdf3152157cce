#pragma once

#include "devserver/DevWallet.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// How the development server sells shop items and gacha packs for the
// player's money or gold (DevWallet).
//
// Request 299 (u16 item id, u16 amount, u8 price type) buys an open offer of
// the sample's "shop" list at the price it was announced with (message 132)
// and answers one pack holding the offer's product:
//   u8 0, u8 1 pack, u8 1 item, u8 product type, u16 product id,
//   u16 product count, u8 0, u16 0 (nothing given back).
// Refusals answer the code alone: Malformed for a body shorter than its
// five bytes, NotOnSale for an item not on offer (unknown or not open) or not
// sold in that currency, NotEnoughMoney or NotEnoughGold for a price the
// purse cannot pay. After a sale the server sends the balance it took from
// (366 key 1 for money, 111 key 1 for gold), then what changed hands: a
// hero's record (118, bought), the skins (118 key 10000) or the summon skill
// owned (507).
//
// Request 306 (u16 gacha id, u16 count, u8 price type) is answered with its
// packs by DevPlayerRequests; ChargeGacha prices it from the sample's gacha
// offers (message 407) the same way before the answer goes out.
class DevShop {
public:
    static constexpr std::uint16_t BuyRequest = 299;
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t NotOnSale = 1;
    static constexpr std::size_t BuyBody = 5;
    static constexpr std::size_t GachaBody = 5;

    struct Sale {
        // The answer's fields after the request id, code first.
        std::vector<std::uint8_t> fields;
        // The messages that follow the answer, in order.
        std::vector<std::vector<std::uint8_t>> pushes;
    };

    static Sale Buy(const nlohmann::json& sample, DevWallet::Purse& purse, std::span<const std::uint8_t> body,
                    std::string& note);
    // `answer` is DevPlayerRequests' answer to request 306; a sold pack
    // (code 0) is charged, or its answer becomes the refusal's code.
    static Sale ChargeGacha(const nlohmann::json& sample, DevWallet::Purse& purse, std::span<const std::uint8_t> body,
                            std::vector<std::uint8_t> answer, std::string& note);
};

} // namespace devserver
