#pragma once

#include "core/ServerBitArray.h"

#include <cstdint>
#include <span>

namespace game {

class ManagerPayStore;

// One record of the server's pay-store message, decoded: key 1 the
// balances, key 2 the pay items on sale, a key above 100 the status of pay
// item key - 100; a record with a non-zero flag carries nothing.
struct PayStoreRecord {
    std::int32_t key = 0;
    std::uint8_t flag = 0;
    std::int32_t storePoint = 0;
    std::int32_t freePoint = 0;
    bool firstPayState = false;
    ServerBitArray onSale;
    std::uint8_t status = 0;
};

// Writes the pay-store message into the manager, record by record. The
// balances are the outcome of every trade, so they also forget a trade kept
// since the store charged it. Afterwards the platform is asked to take the
// user information again. Dirty marks stay with the handler.
void ApplyPayStoreInfo(ManagerPayStore& store, std::span<const PayStoreRecord> records);

} // namespace game
