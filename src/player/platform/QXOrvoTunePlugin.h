#pragma once

#include "core/SingletonBase.h"

#include <string>

namespace game {

// The attribution reports of the player data, through the platform's
// attribution service. The plug-in itself is a persistent component, there
// from the pre-login scene on (which touches it).
class QXOrvoTunePlugin final : public SingletonBase<QXOrvoTunePlugin> {
public:
    // "gacha_coin": the player's id and level, the gacha id, the price as
    // revenue and the price type as the currency.
    static void OnPlayerBuyGacha(int gashaID, int price, int price_reward_type);
    // "registration" of a platform sign-in with the player's game id as its
    // user; an empty id is reported with a warning.
    static void Registration(const std::string& gameId);

protected:
    void Awake() override;
};

} // namespace game
