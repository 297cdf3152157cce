#pragma once

#include <cstdint>
#include <memory>

namespace game {

// The one-way requests the player data managers send on their own (the
// bind-token ask, finished tutorials). By default they go through the
// connection's shared sender; tests install a recorder.
class PlayerSender {
public:
    virtual ~PlayerSender() = default;

    // Request 327: a sub-type and two parameters.
    virtual void SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2) = 0;

    static PlayerSender& Current();
    // Null restores the connection's sender.
    static void Install(std::shared_ptr<PlayerSender> sender);
};

} // namespace game
