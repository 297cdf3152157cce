#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class SyncRequest;

// What the synchronised values need from the layers above the core.
struct SyncValueServices {
    // Sends request 91 with this body (what follows the 4-byte request header:
    // command 91 with bit 15 set, and the request id).
    std::function<std::shared_ptr<SyncRequest>(std::vector<std::uint8_t> body)> send;
    // The server's current UTC time, in 100 ns ticks since 1970.
    std::function<std::int64_t()> serverUtcTicks;
    // Marks the player's synchronised-data module as received.
    std::function<void()> markReceived;
    // Lets the hero manager equip every hero (it waits for its own data).
    std::function<void()> autoEquipHeroes;
};

} // namespace game
