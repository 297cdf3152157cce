#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "player/platform/WyGameDefine.h"

namespace engine {
class NativeLibrary;
}

namespace game {

// The desktop hall's two native libraries, as the agent calls them. The
// native form binds each entry on its first use; tests give their own.
class WyGameHallLibrary {
public:
    virtual ~WyGameHallLibrary() = default;

    // "WyGameProcMsgHelper"
    virtual void* CreateClientProcMsgObject() = 0;
    virtual void ReleaseClientProcMsgObject(void* handle) = 0;
    // "WyGameClientProxy"
    virtual bool ClientInitialize(void* handle) = 0;
    virtual bool ClientConnect(void* handle, const char* connectionName) = 0;
    virtual void ClientDisconnect(void* handle) = 0;
    virtual bool ClientIsConnected(void* handle) = 0;
    virtual std::uint32_t ClientSendMessage(void* handle, std::int32_t length, void* block) = 0;
    virtual void ClientAddEventHandler(void* handle, void* eventHandler) = 0;
    virtual void ClientRemoveEventHandler(void* handle, void* eventHandler) = 0;

    // The installed hall libraries' native form; throws engine::NativeLibraryError
    // naming the message-object library when it cannot be opened.
    static std::shared_ptr<WyGameHallLibrary> OpenNative();
};

// An event the agent raises on the main thread.
template <class... Args>
class WyGameEvent {
public:
    void Subscribe(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void Raise(Args... args) const {
        for (const auto& handler : handlers_) handler(args...);
    }
    std::size_t SubscriberCount() const { return handlers_.size(); }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

// A thin owner of the hall's native message object: it registers the block of
// four callbacks with the proxy and frames outgoing messages. The proxy may
// call back on any thread; those calls only queue, and Poll (main thread)
// raises the events.
class WyGameClientAgent {
public:
    // Creates the native message object (null when the library made none).
    explicit WyGameClientAgent(std::shared_ptr<WyGameHallLibrary> library);
    ~WyGameClientAgent();
    WyGameClientAgent(const WyGameClientAgent&) = delete;
    WyGameClientAgent& operator=(const WyGameClientAgent&) = delete;

    bool Initialize();
    bool Connect(const char* lpszConnectionName);
    bool Disconnect();
    bool IsConnected();
    // Frames the data as a block of data length + 8 bytes; true when the proxy
    // took it (returned 0).
    bool SendMessage(std::uint32_t nCommandID, const std::vector<std::uint8_t>& abyData = {});
    // False when a block is registered already (the first stays).
    bool AddEventHandler();
    bool RemoveEventHandler();
    // Unregisters a registered block, then frees it and the message object.
    void Dispose();

    // Raises the queued callbacks' events, in the order they came.
    void Poll();

    bool HasMessageObject() const { return m_pProcMsgObj != nullptr; }
    bool HasEventHandler() const { return m_pEventObj != nullptr; }

    WyGameEvent<> onConnectSucc;
    WyGameEvent<std::uint32_t> onConnectFailed;
    WyGameEvent<> onConnectionDestroyed;
    // (command id, data length field, data)
    WyGameEvent<std::int32_t, std::int32_t, const std::vector<std::uint8_t>&> onReceiveMsg;

    // The callbacks' queue, shared with the registry the native entry points read.
    struct Inbox;

private:
    std::shared_ptr<WyGameHallLibrary> library_;
    void* m_pProcMsgObj = nullptr;
    // Slot 0 holds the address of slot 1; slots 1 to 4 the entry points.
    std::array<void*, 5>* m_pEventObj = nullptr;
    std::shared_ptr<Inbox> inbox_;
};

} // namespace game
