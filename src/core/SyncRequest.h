#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Routine.h"

namespace game {

// An exchange with the game server as the synchronised values see it: a routine
// that ends when the request has completed, then holding the reply's body (what
// follows the reply id), or none when it completed without a reply (lost
// connection, cancelled). The network layer supplies it.
class SyncRequest : public Routine {
public:
    virtual const std::optional<std::vector<std::uint8_t>>& Reply() const = 0;
};

} // namespace game
