// The hall's message-object library: hands out the native message object
// that the client proxy drives.
#include "HallConnection.h"
#include "HallProxyExports.h"

extern "C" {

HALLPROXY_EXPORT void* CreateClientProcMsgObject() { return new hallproxy::HallConnection(); }

HALLPROXY_EXPORT void ReleaseClientProcMsgObject(void* handle) { delete static_cast<hallproxy::HallConnection*>(handle); }

// The proxy's way into the object.
HALLPROXY_EXPORT hallproxy::HallConnection* WyHallConnectionOf(void* handle) {
    return static_cast<hallproxy::HallConnection*>(handle);
}
}
