#pragma once

#include "HallProxyExports.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace hallproxy {

// One game's connection to a hall over loopback TCP: the native message
// object that libWyGameProcMsgHelper hands out and libWyGameClientProxy drives.
// The connection name is the hall's loopback port in decimal. Events go to the
// registered callback block from the connection's reader thread; a block that
// is unregistered receives nothing once RemoveHandler has returned.
class HALLPROXY_EXPORT HallConnection {
public:
    HallConnection() = default;
    ~HallConnection();
    HallConnection(const HallConnection&) = delete;
    HallConnection& operator=(const HallConnection&) = delete;

    bool Initialize();
    // Starts connecting; false for a name that is no port, before Initialize
    // or while a connection is open or being opened. The outcome comes as a
    // callback.
    bool Connect(const char* name);
    void Disconnect();
    bool IsConnected() const { return connected_; }
    // 0 once the block is sent; a non-zero error code otherwise.
    std::uint32_t Send(std::int32_t length, const void* block);
    void AddHandler(void* block);
    void RemoveHandler(void* block);

private:
    void Run(int port);
    void Raise(int slot, std::uint32_t code = 0, std::int32_t length = 0, const void* data = nullptr);
    void Join();

    std::mutex handlerLock_;  // held while a callback runs
    void* handler_ = nullptr;
    std::mutex writeLock_;
    std::mutex stateLock_;
    int fd_ = -1;
    bool closing_ = false;
    std::thread reader_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> connected_{false};
    std::atomic<bool> running_{false};
};

} // namespace hallproxy
