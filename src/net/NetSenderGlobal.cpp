/*
 * Turns calls from game code into numbered request objects and passes them to a network manager.
 * The command methods create a request, write its fields in wire order and end in Send; the Make
 * methods stop earlier and return the request so that the caller can append more. Character
 * creation goes by SendLogin instead. The manager is looked up anew per send, so the shared sender
 * holds no state between calls.
 */
#include "net/NetSenderGlobal.h"

#include "core/Log.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashRequestWithStr.h"
#include "net/NetManager.h"

namespace game {

NetSenderGlobal& NetSenderGlobal::Instance()
{
    // Built on the first call by the private default constructor, which leaves manager_ null and
    // so makes Manager() choose the manager.
    static NetSenderGlobal sender;
    return sender;
}

NetManager& NetSenderGlobal::Manager() const
{
    return manager_ ? *manager_ : NetManager::Instance();
}

void NetSenderGlobal::SendStrCommand(std::string_view content)
{
    auto request = std::make_shared<FlashRequestWithStr>(CMD_STR_COMMAND);
    request->writeStringSerial(content);
    Send(request);
}

void NetSenderGlobal::SendSimpleCommand1(std::uint32_t type, std::int32_t param)
{
    auto request = std::make_shared<FlashRequestWithStr>(CMD_SIMP_CMD1);
    request->writeDword(type);
    request->writeInt(param);
    Send(request);
}

void NetSenderGlobal::SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2)
{
    auto request = std::make_shared<FlashRequestWithStr>(CMD_SIMP_CMD2);
    request->writeDword(type);
    request->writeInt(param1);
    request->writeInt(param2);
    Send(request);
}

void NetSenderGlobal::SendSimpleCommand3(std::uint32_t type, std::int32_t param1, std::int32_t param2,
                                         std::int32_t param3)
{
    auto request = std::make_shared<FlashRequestWithStr>(CMD_SIMP_CMD3);
    request->writeDword(type);
    request->writeInt(param1);
    request->writeInt(param2);
    request->writeInt(param3);
    Send(request);
}

void NetSenderGlobal::SendSimpleStrCommand(std::uint32_t type, std::int32_t param1, std::string_view paramStr)
{
    auto request = std::make_shared<FlashRequestWithStr>(CMD_SIMP_STR_CMD);
    request->writeDword(type);
    request->writeInt(param1);
    request->writeStringSerial(paramStr);
    Send(request);
}

std::shared_ptr<FlashBaseRequest> NetSenderGlobal::MakeMapPass(int type)
{
    auto request = std::make_shared<FlashBaseRequest>(CMD_MAP_PASS);
    request->WriteUInt16(type);
    return request;
}

std::shared_ptr<FlashBaseRequest> NetSenderGlobal::MakeCrossPass(int type, std::uint32_t playerID)
{
    // The span points at this call's own parameter, which is enough because the list overload has
    // written the id out before it returns.
    return MakeCrossPass(type, std::span<const std::uint32_t>(&playerID, 1));
}

std::shared_ptr<FlashBaseRequest> NetSenderGlobal::MakeCrossPass(int type, std::span<const std::uint32_t> playerList)
{
    if (playerList.size() > MaxCrossPassPlayers) {
        Log::Error("a cross pass reaches at most {0} players; {1} were given, the rest are left out",
                   MaxCrossPassPlayers, playerList.size());
        // Cut before the count is written, so the count byte and the ids that follow agree: of 300
        // ids, the first 255 go out and the count says 255.
        playerList = playerList.first(MaxCrossPassPlayers);
    }
    auto request = std::make_shared<FlashBaseRequest>(CMD_CROSS_PASS);
    request->WriteUInt8(static_cast<int>(playerList.size()));
    for (std::uint32_t player : playerList)
        request->WriteUInt32(player);
    request->WriteUInt16(type);
    return request;
}

std::shared_ptr<FlashRequestWithStr> NetSenderGlobal::MakeChatCrossPass(int C2Ccmd, std::uint32_t PlayerID)
{
    auto request = std::make_shared<FlashRequestWithStr>(CMD_CHAT_CROSS_PASS);
    request->writeShort(C2Ccmd);
    request->writeDword(PlayerID);
    return request;
}

void NetSenderGlobal::Send(const std::shared_ptr<FlashRequestWithStr>& request)
{
    if (!request)
        return;
    // Has to come before queuing. A request held through a FlashBaseRequest pointer takes the
    // other overload, which leaves this step out.
    request->getPacketData();
    Manager().Send(request);
}

void NetSenderGlobal::Send(const std::shared_ptr<FlashBaseRequest>& request)
{
    if (request)
        Manager().Send(request);
}

void NetSenderGlobal::SendCreateChar(std::string_view name)
{
    auto request = std::make_shared<FlashBaseRequest>(CMD_CREATE_CHAR);
    request->WriteString(name);
    Manager().SendLogin(request);
}

} // namespace game
