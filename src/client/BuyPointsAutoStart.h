#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "client/DevAutoStart.h"

#include <functional>

namespace game {

// For unattended runs of a development build (--buy-points ID): once the
// player is in (`ready`), it asks the store for the prices of the pay items
// on sale and buys pay item ID the way the cash shop does, every box of the
// purchase shown on the global panels. Step it once per frame; it acts once.
class BuyPointsAutoStart {
public:
    BuyPointsAutoStart(int payItemId, std::function<bool()> ready);

    void Step() { run_.Step(); }
    bool Started() const { return run_.Started(); }
    bool Finished() const { return run_.Finished(); }

private:
    DevAutoStart run_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
