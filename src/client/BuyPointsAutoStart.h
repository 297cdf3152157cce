#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "client/DevTaskAutoStart.h"

#include <functional>

namespace game {

// For unattended runs of a development build (--buy-points ID): once the
// player is in (`ready`), it asks the store for the prices of the pay items
// on sale and buys pay item ID the way the cash shop does, every box of the
// purchase shown on the global panels. Step it once per frame; it acts once.
class BuyPointsAutoStart : public DevTaskAutoStart {
public:
    BuyPointsAutoStart(int payItemId, std::function<bool()> ready);
};

// For unattended runs of a development build (--buy-gacha ID): once the
// player is in (`ready`), it buys gacha ID with the currency of its first
// priced slot, without a result screen, so that the purchase's box shows.
class BuyGachaAutoStart : public DevTaskAutoStart {
public:
    BuyGachaAutoStart(int gachaId, std::function<bool()> ready);
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
