/*
 * Hands out the sender for one-way requests: an installed replacement if there is one, otherwise a
 * stateless object that forwards to the connection's shared sender.
 */
#include "player/PlayerSender.h"

#include "net/NetSenderGlobal.h"

namespace game {

namespace {

class ConnectionSender final : public PlayerSender {
public:
    void SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2) override
    {
        NetSenderGlobal::Instance().SendSimpleCommand2(type, param1, param2);
    }
};

std::shared_ptr<PlayerSender>& Installed()
{
    static std::shared_ptr<PlayerSender> sender;
    return sender;
}

} // namespace

// The reference must not be kept across Install, which drops the ownership of the previous sender.
PlayerSender& PlayerSender::Current()
{
    static ConnectionSender connection;
    if (const std::shared_ptr<PlayerSender>& installed = Installed())
        return *installed;
    return connection;
}

void PlayerSender::Install(std::shared_ptr<PlayerSender> sender) { Installed() = std::move(sender); }

} // namespace game
