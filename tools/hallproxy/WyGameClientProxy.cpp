// The hall's client proxy: the seven calls a game makes on its message
// object, forwarded to the connection that the message-object library made.
#include "HallConnection.h"
#include "HallProxyExports.h"

#include <cerrno>
#include <cstdint>

// Defined by the message-object library, which also created the object, so the handle is turned
// back into its type there.
extern "C" hallproxy::HallConnection* WyHallConnectionOf(void* handle);

extern "C" {

// A null handle gives 0, the same answer as a failure.
HALLPROXY_EXPORT std::int32_t ClientInitialize(void* handle) {
    return handle != nullptr && WyHallConnectionOf(handle)->Initialize() ? 1 : 0;
}

// 1 means only that the attempt has begun; whether the hall was reached comes through the event
// handler.
HALLPROXY_EXPORT std::int32_t ClientConnect(void* handle, const char* connectionName) {
    return handle != nullptr && WyHallConnectionOf(handle)->Connect(connectionName) ? 1 : 0;
}

HALLPROXY_EXPORT void ClientDisconnect(void* handle) {
    if (handle != nullptr) WyHallConnectionOf(handle)->Disconnect();
}

HALLPROXY_EXPORT std::int32_t ClientIsConnected(void* handle) {
    return handle != nullptr && WyHallConnectionOf(handle)->IsConnected() ? 1 : 0;
}

// Unlike the calls above, 0 is success here and other values are errno codes.
HALLPROXY_EXPORT std::uint32_t ClientSendMessage(void* handle, std::int32_t length, void* block) {
    return handle == nullptr ? static_cast<std::uint32_t>(EINVAL) : WyHallConnectionOf(handle)->Send(length, block);
}

HALLPROXY_EXPORT void ClientAddEventHandler(void* handle, void* eventHandler) {
    if (handle != nullptr && eventHandler != nullptr) WyHallConnectionOf(handle)->AddHandler(eventHandler);
}

// A null handler needs no check: it can only match when none is registered.
HALLPROXY_EXPORT void ClientRemoveEventHandler(void* handle, void* eventHandler) {
    if (handle != nullptr) WyHallConnectionOf(handle)->RemoveHandler(eventHandler);
}
}
