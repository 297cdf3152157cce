#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace game {

class FlashResponseBase;

// Maps server message ids to their handlers. A subclass registers its
// handlers in OnInit, which Create runs once the object is whole (a base
// constructor cannot reach a subclass's override), so the table is complete
// when Create returns.
class NetReceiverBase {
public:
    using ResponseFun = std::function<void(FlashResponseBase&)>;

    template <class Receiver, class... Args>
    static std::unique_ptr<Receiver> Create(Args&&... args)
    {
        auto receiver = std::make_unique<Receiver>(std::forward<Args>(args)...);
        static_cast<NetReceiverBase&>(*receiver).OnInit();
        return receiver;
    }

    virtual ~NetReceiverBase() = default;
    NetReceiverBase(const NetReceiverBase&) = delete;
    NetReceiverBase& operator=(const NetReceiverBase&) = delete;

    // Calls the handler of the id with the reader at byte 2, just after the
    // id. An id without a handler is logged as a warning and dropped.
    void OnSvrNetEvent(std::uint32_t recvType, FlashResponseBase& prt);
    // Forgets every handler, then OnFinal.
    void OnDestroy();

protected:
    NetReceiverBase() = default;

    // The first handler of an id stays; a second is dropped with an error.
    void SetNetCallbackFunc(std::uint32_t recvType, ResponseFun cbFun);

    virtual void OnInit() {}
    virtual void OnFinal() {}

private:
    std::unordered_map<std::uint32_t, ResponseFun> handlers_;
};

} // namespace game
