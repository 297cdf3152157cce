#pragma once

namespace game {

// The answer of a message box.
enum class MsgboxAck {
    Yes = 0,
    No = 1,
    Close = 2,
    MoneyBuy = 3,
    GoldBuy = 4,
};

} // namespace game
