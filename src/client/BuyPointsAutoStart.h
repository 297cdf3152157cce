#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"

#include <functional>

namespace game {

// For unattended runs of a development build (--buy-points ID): once the
// player is in (`ready`), it asks the store for the prices of the pay items
// on sale and buys pay item ID the way the cash shop does, every box of the
// purchase shown on the global panels. Step it once per frame; it acts once.
class BuyPointsAutoStart {
public:
    BuyPointsAutoStart(int payItemId, std::function<bool()> ready);

    void Step();
    bool Started() const { return started_; }
    bool Finished() const { return started_ && node_.isDone(); }

private:
    int payItemId_ = 0;
    std::function<bool()> ready_;
    bool started_ = false;
    QxCoroutineExecuter executor_;
    QxCoroutine node_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
