#pragma once

#include "core/ServerBitArray.h"

#include <cstdint>

// What the pay-store message (111) writes into the pay store, one function
// per key; a record with a non-zero flag carries nothing and calls nothing.
// It stamps no module.
namespace game::PlayerApply {

// Key 1: the balances. They are every trade's outcome, so they also forget a
// trade kept since the store charged it.
void PayStoreBalances(std::int32_t storePoint, std::int32_t freePoint, bool firstPayState);
// Key 2: which pay items are on sale.
void PayStoreOnSale(ServerBitArray bits);
// Keys above 100: the status of pay item key - 100.
void PayStoreItemStatus(std::int32_t key, std::uint8_t status);
// After the records: the platform takes the user information again.
void PayStoreEnd();

} // namespace game::PlayerApply
