/*
 * Wraps a native hall client object and moves its callbacks from the proxy's thread to the thread
 * that calls Poll. A callback finds its agent's inbox through a global registry and queues an
 * entry there; Poll later drains the queue and raises the matching events. The constructor creates
 * the native object, and AddEventHandler must have run before any event can arrive. Dispose undoes
 * both, handler first, after which the calls that need the native object return false.
 */
#include "player/platform/WyGameClientAgent.h"

#include "core/Log.h"
#include "engine/platform/NativeLibrary.h"

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace game {

// Held by shared pointer from both the agent and the registry, so a delivery already under way can
// finish its push even if the agent goes away meanwhile. The lock guards the entries against the
// proxy's thread.
struct WyGameClientAgent::Inbox {
    enum class Kind { ConnectSucc, ConnectFailed, ConnectionDestroyed, Message, BadBlock };
    struct Entry {
        explicit Entry(Kind kind) : kind(kind) {}
        Kind kind;
        std::uint32_t errorCode = 0;
        std::int32_t command = 0;
        std::int32_t lengthField = 0;
        std::int32_t totalLength = 0;
        std::vector<std::uint8_t> data;
    };
    std::mutex lock;
    std::deque<Entry> entries;

    void Push(Entry entry) {
        const std::lock_guard<std::mutex> guard(lock);
        entries.push_back(std::move(entry));
    }
};

namespace {

using Inbox = WyGameClientAgent::Inbox;

// The registered callback blocks and the queues their callbacks fill. The
// proxy passes the block back as each callback's first argument, the way a
// method receives its object; a block that is no longer registered is ignored.
std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}
std::map<const void*, std::shared_ptr<Inbox>>& Registry() {
    static std::map<const void*, std::shared_ptr<Inbox>> registry;
    return registry;
}

// Copies the shared pointer under the registry lock and pushes after releasing it. The two locks
// are therefore never held together here, and a slow push does not hold up other agents.
void Deliver(const void* block, Inbox::Entry entry) {
    std::shared_ptr<Inbox> inbox;
    {
        const std::lock_guard<std::mutex> guard(RegistryLock());
        const auto found = Registry().find(block);
        if (found == Registry().end()) return;
        inbox = found->second;
    }
    inbox->Push(std::move(entry));
}

void OnConnectSucc(void* block) { Deliver(block, Inbox::Entry(Inbox::Kind::ConnectSucc)); }
void OnConnectFailed(void* block, std::uint32_t errorCode) {
    Inbox::Entry entry(Inbox::Kind::ConnectFailed);
    entry.errorCode = errorCode;
    Deliver(block, std::move(entry));
}
void OnConnectionDestroyed(void* block) { Deliver(block, Inbox::Entry(Inbox::Kind::ConnectionDestroyed)); }
// pRecvBuf is a message block of lRecvLen bytes in all, read here, on the
// proxy's thread, before the call returns.
void OnReceiveMsg(void* block, std::int32_t lRecvLen, void* pRecvBuf) {
    Inbox::Entry entry(Inbox::Kind::Message);
    entry.totalLength = lRecvLen;
    constexpr std::int32_t header = WyGameDefine::MSG_HEADER_LEN;
    // The length counts the header, so the smallest message is the bare header with no data. A
    // null buffer or a length out of range is queued as BadBlock with its length alone, and the
    // buffer is not read.
    if (pRecvBuf == nullptr || lRecvLen < header || lRecvLen > WyGameDefine::MAX_PROCMSG_DATABUF_LEN + header) {
        entry.kind = Inbox::Kind::BadBlock;
        Deliver(block, std::move(entry));
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(pRecvBuf);
    // The header is the command followed by a length field, four bytes each. memcpy avoids any
    // demand on the buffer's alignment.
    std::memcpy(&entry.command, bytes, 4);
    std::memcpy(&entry.lengthField, bytes + 4, 4);
    // The data size comes from the received length, not from the length field: a block of 20 bytes
    // yields 12 bytes of data. The field is passed on unchanged for the receiver to compare.
    entry.data.assign(bytes + header, bytes + lRecvLen);
    Deliver(block, std::move(entry));
}

// The hall's libraries, opened by name; the proxy's entries are bound when
// first called.
class NativeHallLibrary final : public WyGameHallLibrary {
public:
    NativeHallLibrary()
        : helper_(std::make_unique<engine::NativeLibrary>("WyGameProcMsgHelper")) {}

    void* CreateClientProcMsgObject() override {
        return Entry<void* (*)()>(helperEntries_[0], *helper_, "CreateClientProcMsgObject")();
    }
    void ReleaseClientProcMsgObject(void* handle) override {
        Entry<void (*)(void*)>(helperEntries_[1], *helper_, "ReleaseClientProcMsgObject")(handle);
    }
    // The native calls return a 32-bit integer for a truth value, and any non-zero result counts
    // as true.
    bool ClientInitialize(void* handle) override {
        return Proxy<std::int32_t (*)(void*)>(0, "ClientInitialize")(handle) != 0;
    }
    bool ClientConnect(void* handle, const char* connectionName) override {
        return Proxy<std::int32_t (*)(void*, const char*)>(1, "ClientConnect")(handle, connectionName) != 0;
    }
    void ClientDisconnect(void* handle) override { Proxy<void (*)(void*)>(2, "ClientDisconnect")(handle); }
    bool ClientIsConnected(void* handle) override {
        return Proxy<std::int32_t (*)(void*)>(3, "ClientIsConnected")(handle) != 0;
    }
    std::uint32_t ClientSendMessage(void* handle, std::int32_t length, void* block) override {
        return Proxy<std::uint32_t (*)(void*, std::int32_t, void*)>(4, "ClientSendMessage")(handle, length, block);
    }
    void ClientAddEventHandler(void* handle, void* eventHandler) override {
        Proxy<void (*)(void*, void*)>(5, "ClientAddEventHandler")(handle, eventHandler);
    }
    void ClientRemoveEventHandler(void* handle, void* eventHandler) override {
        Proxy<void (*)(void*, void*)>(6, "ClientRemoveEventHandler")(handle, eventHandler);
    }

private:
    // Binds a name at its first use and keeps the address in the slot, so each slot must belong to
    // one name only. The caller supplies the function type, which has to match the native
    // signature because the cast checks nothing.
    template <class F>
    static F Entry(void*& slot, const engine::NativeLibrary& library, const char* name) {
        if (slot == nullptr) slot = library.Bind(name);
        return reinterpret_cast<F>(slot);
    }
    template <class F>
    F Proxy(int index, const char* name) {
        // The proxy library is opened at the first call that needs it, so creating the native
        // object takes only the helper library. If opening fails, proxy_ stays null and the next
        // call tries again.
        if (!proxy_) {
            try {
                proxy_ = std::make_unique<engine::NativeLibrary>("WyGameClientProxy");
            } catch (const engine::NativeLibraryError& error) {
                // Rethrown with the entry's name, so the message tells which call needed the
                // library.
                throw engine::NativeLibraryError(std::string("cannot bind ") + name + ": " + error.what());
            }
        }
        return Entry<F>(proxyEntries_[static_cast<std::size_t>(index)], *proxy_, name);
    }

    std::unique_ptr<engine::NativeLibrary> helper_;
    std::unique_ptr<engine::NativeLibrary> proxy_;
    std::array<void*, 2> helperEntries_{};
    std::array<void*, 7> proxyEntries_{};
};

} // namespace

std::shared_ptr<WyGameHallLibrary> WyGameHallLibrary::OpenNative() { return std::make_shared<NativeHallLibrary>(); }

WyGameClientAgent::WyGameClientAgent(std::shared_ptr<WyGameHallLibrary> library)
    : library_(std::move(library)), inbox_(std::make_shared<Inbox>()) {
    // The result may be null; the other methods test the handle before each native call and then
    // report false.
    m_pProcMsgObj = library_->CreateClientProcMsgObject();
}

WyGameClientAgent::~WyGameClientAgent() { Dispose(); }

bool WyGameClientAgent::Initialize() { return m_pProcMsgObj != nullptr && library_->ClientInitialize(m_pProcMsgObj); }

bool WyGameClientAgent::Connect(const char* lpszConnectionName) {
    return m_pProcMsgObj != nullptr && library_->ClientConnect(m_pProcMsgObj, lpszConnectionName);
}

bool WyGameClientAgent::Disconnect() {
    if (m_pProcMsgObj == nullptr) return false;
    library_->ClientDisconnect(m_pProcMsgObj);
    return true;
}

bool WyGameClientAgent::IsConnected() { return m_pProcMsgObj != nullptr && library_->ClientIsConnected(m_pProcMsgObj); }

bool WyGameClientAgent::SendMessage(std::uint32_t nCommandID, const std::vector<std::uint8_t>& abyData) {
    if (m_pProcMsgObj == nullptr) return false;
    if (abyData.size() > static_cast<std::size_t>(WyGameDefine::MAX_PROCMSG_DATABUF_LEN)) {
        Log::Error("game hall: a message of {0} bytes is over the hall's limit and is not sent", abyData.size());
        return false;
    }
    // Fits in 32 bits because larger data was turned away above.
    const auto dataLength = static_cast<std::int32_t>(abyData.size());
    const std::int32_t command = static_cast<std::int32_t>(nCommandID);
    // Same layout as a received block: command, data length, data. Three bytes of data make a
    // block of 11 bytes whose length field holds 3.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(dataLength + WyGameDefine::MSG_HEADER_LEN));
    std::memcpy(block.data(), &command, 4);
    std::memcpy(block.data() + 4, &dataLength, 4);
    if (!abyData.empty()) std::memcpy(block.data() + WyGameDefine::MSG_HEADER_LEN, abyData.data(), abyData.size());
    // The native call reports success as 0, the reverse of the calls above that return a truth
    // value.
    return library_->ClientSendMessage(m_pProcMsgObj, static_cast<std::int32_t>(block.size()), block.data()) == 0;
}

bool WyGameClientAgent::AddEventHandler() {
    if (m_pProcMsgObj == nullptr || m_pEventObj != nullptr) return false;
    // Imitates a native object whose first word points to its function table; here the table lies
    // in the same block, in slots 1 to 4. The order of those slots is the order in which the proxy
    // expects its callbacks and must not change.
    auto* block = new std::array<void*, 5>{};
    (*block)[0] = &(*block)[1];
    (*block)[1] = reinterpret_cast<void*>(&OnConnectSucc);
    (*block)[2] = reinterpret_cast<void*>(&OnConnectFailed);
    (*block)[3] = reinterpret_cast<void*>(&OnConnectionDestroyed);
    (*block)[4] = reinterpret_cast<void*>(&OnReceiveMsg);
    {
        // Registered before the library learns of the block, so an event that fires during
        // ClientAddEventHandler already finds its inbox.
        const std::lock_guard<std::mutex> guard(RegistryLock());
        Registry()[block] = inbox_;
    }
    m_pEventObj = block;
    library_->ClientAddEventHandler(m_pProcMsgObj, block);
    return true;
}

bool WyGameClientAgent::RemoveEventHandler() {
    if (m_pProcMsgObj == nullptr || m_pEventObj == nullptr) return false;
    // The reverse of adding: the library lets go first, then the registry entry is erased, and
    // only then is the memory freed. Entries already queued stay in the inbox for Poll.
    library_->ClientRemoveEventHandler(m_pProcMsgObj, m_pEventObj);
    {
        const std::lock_guard<std::mutex> guard(RegistryLock());
        Registry().erase(m_pEventObj);
    }
    delete m_pEventObj;
    m_pEventObj = nullptr;
    return true;
}

// Can be called more than once: the second time both pointers are null and nothing happens, so an
// explicit call followed by the destructor releases the object once.
void WyGameClientAgent::Dispose() {
    // The proxy must stop calling a block before it is freed.
    (void)RemoveEventHandler();
    if (m_pProcMsgObj != nullptr) {
        void* handle = m_pProcMsgObj;
        m_pProcMsgObj = nullptr;
        library_->ReleaseClientProcMsgObject(handle);
    }
}

void WyGameClientAgent::Poll() {
    std::deque<Inbox::Entry> entries;
    {
        const std::lock_guard<std::mutex> guard(inbox_->lock);
        // Takes the whole queue in one swap and raises the events without the lock, so handlers
        // may call back into the agent and the proxy's thread can keep queuing. What arrives
        // meanwhile waits for the next Poll; arrival order is kept.
        entries.swap(inbox_->entries);
    }
    for (const Inbox::Entry& entry : entries) {
        switch (entry.kind) {
        case Inbox::Kind::ConnectSucc: onConnectSucc.Raise(); break;
        case Inbox::Kind::ConnectFailed: onConnectFailed.Raise(entry.errorCode); break;
        case Inbox::Kind::ConnectionDestroyed: onConnectionDestroyed.Raise(); break;
        case Inbox::Kind::Message: onReceiveMsg.Raise(entry.command, entry.lengthField, entry.data); break;
        // Logged here rather than on the proxy's thread, and no event is raised for it.
        case Inbox::Kind::BadBlock:
            Log::Error("game hall: a received block of {0} bytes is not a message (8 to 65,544 bytes) and is dropped", entry.totalLength);
            break;
        }
    }
}

} // namespace game
