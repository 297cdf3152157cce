#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace game {

class FlashBaseRequest;
class FlashRequestWithStr;
class NetManager;

// Builds the one-way requests that many screens share and hands them to the
// network manager, which sends them in order once the client is logged in.
class NetSenderGlobal {
public:
    static constexpr int CMD_STR_COMMAND = 2;
    static constexpr int CMD_CROSS_PASS = 12;
    static constexpr int CMD_MAP_PASS = 14;
    static constexpr int CMD_SIMP_CMD1 = 326;
    static constexpr int CMD_SIMP_CMD2 = 327;
    static constexpr int CMD_SIMP_CMD3 = 328;
    static constexpr int CMD_SIMP_STR_CMD = 335;
    static constexpr int CMD_CREATE_CHAR = 342;
    static constexpr int CMD_CHAT_CROSS_PASS = 357;
    // Simple-command types (the first parameter of SendSimpleCommand1..3)
    // that screens of more than one folder send.
    static constexpr std::uint32_t CSIMP_CMD_REQUEST_MASTER_FIGHT = 56;
    // The receiver count of a cross pass is one byte wide.
    static constexpr std::size_t MaxCrossPassPlayers = 255;

    // The sender of the process: it sends through NetManager::Instance() as
    // it is at each send, never a manager that has since gone.
    static NetSenderGlobal& Instance();
    explicit NetSenderGlobal(NetManager& manager) : manager_(&manager) {}

    // A game-master command line, inline. The server's game-master command
    // list (374) registers commands that send it in release builds too: the
    // server authorises every command.
    void SendStrCommand(std::string_view content);
    void SendSimpleCommand1(std::uint32_t type, std::int32_t param);
    void SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2);
    void SendSimpleCommand3(std::uint32_t type, std::int32_t param1, std::int32_t param2, std::int32_t param3);
    void SendSimpleStrCommand(std::uint32_t type, std::int32_t param1, std::string_view paramStr);

    // Started requests; the caller appends the payload and sends them.
    std::shared_ptr<FlashBaseRequest> MakeMapPass(int type);
    std::shared_ptr<FlashBaseRequest> MakeCrossPass(int type, std::uint32_t playerID);
    // At most 255 receivers: a longer list is cut, with an error in the log,
    // since the count byte could not say how many ids follow.
    std::shared_ptr<FlashBaseRequest> MakeCrossPass(int type, std::span<const std::uint32_t> playerList);
    std::shared_ptr<FlashRequestWithStr> MakeChatCrossPass(int C2Ccmd, std::uint32_t PlayerID);

    // Appends the string table and queues the request; null is ignored.
    void Send(const std::shared_ptr<FlashRequestWithStr>& request);
    void Send(const std::shared_ptr<FlashBaseRequest>& request);
    // Request 342, at once; only while the connection is in its login state.
    void SendCreateChar(std::string_view name);

private:
    NetSenderGlobal() = default;
    NetManager& Manager() const;

    // Null for the process's sender: the current manager.
    NetManager* manager_ = nullptr;
};

} // namespace game
