#pragma once

#include "core/AsyncOpBase.h"
#include "core/SingletonBase.h"
#include "core/Task.h"
#include "player/platform/WyGameClientAgent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The wait for the hall's answer to a connect: 0 connected, 1 failed (with
// the library's error code), 2 connection destroyed.
class WyGameConnectRequest final : public AsyncOpBase {
public:
    using AsyncOpBase::AsyncOpBase;
    using AsyncOpBase::Done;
    void Done(std::int32_t ack, std::int32_t error);

    std::int32_t nAck = 0;
    std::int32_t ErrorCode = -1;
};

// The wait for the first message the hall sends after one of ours.
class WyGameSendMsgRequest final : public AsyncOpBase {
public:
    using AsyncOpBase::AsyncOpBase;
    using AsyncOpBase::Done;
    void Done(std::int32_t commandID, std::vector<std::uint8_t> data);

    std::int32_t nCommandID = 0;
    std::vector<std::uint8_t> abData;
};

// The desktop game hall's connector. The hall starts the game with the
// player's identity and the name of a message connection on the command line
// ("ID=...,Key=...,PROCPARA=..."); the connector connects by that name and
// trades message blocks with the hall, each as a task that waits at most
// 120 s for the hall's callback. When the application quits it tells the
// hall that the game exits. No flow of the game starts it by itself.
class QXWyGame final : public SingletonBase<QXWyGame> {
public:
    using cbConnectEvent = std::function<void(int ack, int errorCode)>;
    using cbSendMsgEvent = std::function<void(int nCommandID, const std::vector<std::uint8_t>& abData)>;

    static constexpr float TIMEOUT = 120.0f;

    // Every argument split at ',' into items, every item with exactly one '='
    // into a key and its value. A key given twice throws std::invalid_argument.
    static std::map<std::string, std::string> LoadSysCommandArgs(const std::vector<std::string>& arguments);
    // The process's own command line.
    static std::vector<std::string> ProcessArguments();

    // Reads "ID", "Key" and "PROCPARA" from the process's command line (or
    // the given arguments); a line that cannot be read leaves them empty.
    void Init();
    void Init(const std::vector<std::string>& arguments);
    bool isReady() const { return !openID.empty() && !openKey.empty() && !procpara.empty(); }
    void Clear();

    // Makes the agent (over the installed hall libraries) and registers its
    // callbacks; the agent's initialise result.
    bool Initialize();
    void Release();
    bool IsConnect();
    bool Connect(const std::string& name);
    bool SendMessage(std::uint32_t nCommandID, const std::vector<std::uint8_t>& abyData = {});

    Task coConnectWyGame(cbConnectEvent cbEvent);
    Task coSendMessage(std::uint32_t commandID, std::vector<std::uint8_t> abData, cbSendMsgEvent cbEvent);

    // Where the agent's libraries come from; the installed native ones by default.
    using LibraryFactory = std::function<std::shared_ptr<WyGameHallLibrary>()>;
    static void SetLibraryFactory(LibraryFactory factory);

    WyGameClientAgent* Agent() const { return agent.get(); }
    bool IsConnectPending() const { return _connectReq != nullptr; }
    bool IsSendPending() const { return _sendMsgReq != nullptr; }

    std::string openID;
    std::string openKey;
    std::string procpara;
    bool isInitialized = false;

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    void Agent_onConnectSucc();
    void Agent_onConnectFailed(std::uint32_t errorCode);
    void Agent_onConnectionDestroyed();
    void Agent_onReceveMsg(std::int32_t nCommandID, std::int32_t len, const std::vector<std::uint8_t>& pData);
    void PollAgent();

    std::unique_ptr<WyGameClientAgent> agent;
    std::shared_ptr<WyGameConnectRequest> _connectReq;
    std::shared_ptr<WyGameSendMsgRequest> _sendMsgReq;
};

} // namespace game
