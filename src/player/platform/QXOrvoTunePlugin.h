#pragma once

namespace game {

// The attribution reports of the player data, through the platform's
// attribution service.
class QXOrvoTunePlugin {
public:
    // "gacha_coin": the player's id and level, the gacha id, the price as
    // revenue and the price type as the currency.
    static void OnPlayerBuyGacha(int gashaID, int price, int price_reward_type);
};

} // namespace game
