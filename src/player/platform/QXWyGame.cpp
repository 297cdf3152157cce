/*
 * Takes the hall's launch identity from the command line, connects by the name given there and
 * turns the agent's callbacks into tasks. Init fills the three launch values, without which
 * neither task starts. coConnectWyGame makes the agent if need be, while coSendMessage expects it
 * to be initialised already. Each task puts its request into a member, then polls the agent once a
 * frame until a callback completes that request or it ends in error. There is one slot for a
 * connect and one for a send, so a second task of the same kind ends at once while the first
 * waits.
 */
#include "player/platform/QXWyGame.h"

#include "core/AsyncOpManager.h"
#include "core/Log.h"
#include "engine/platform/NativeLibrary.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace game {

namespace {

// Empty until SetLibraryFactory is called; being a function's static, it can be set before the
// connector itself exists.
QXWyGame::LibraryFactory& Factory() {
    static QXWyGame::LibraryFactory factory;
    return factory;
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so the
// result is never an empty list.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

} // namespace

// The first result stands, and later callbacks change nothing. The values are written before the
// base is told, so a task that sees the request done finds them filled in.
void WyGameConnectRequest::Done(std::int32_t ack, std::int32_t error) {
    if (Finished()) return;
    nAck = ack;
    ErrorCode = error;
    AsyncOpBase::Done(AsyncOpError{});
}

void WyGameSendMsgRequest::Done(std::int32_t commandID, std::vector<std::uint8_t> data) {
    if (Finished()) return;
    nCommandID = commandID;
    abData = std::move(data);
    AsyncOpBase::Done(AsyncOpError{});
}

void QXWyGame::SetLibraryFactory(LibraryFactory factory) { Factory() = std::move(factory); }

std::map<std::string, std::string> QXWyGame::LoadSysCommandArgs(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> values;
    for (const std::string& argument : arguments) {
        for (const std::string& item : Split(argument, ',')) {
            if (item.find('=') == std::string::npos) continue;
            const std::vector<std::string> parts = Split(item, '=');
            // "ID=" gives two parts and is kept with an empty value; "a=b=c" gives three and is
            // passed over.
            if (parts.size() != 2) continue;
            // emplace does not overwrite, and the map spans all arguments, so a key repeated in
            // another argument is caught as well.
            if (!values.emplace(parts[0], parts[1]).second)
                throw std::invalid_argument("the launch argument " + parts[0] + " is given twice");
        }
    }
    return values;
}

std::vector<std::string> QXWyGame::ProcessArguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments = Split(text, '\0');
    // Each argument ends with a NUL, so the split leaves an empty part at the end. A file that
    // cannot be opened also gives just one empty part, and the result is then an empty list.
    if (!arguments.empty() && arguments.back().empty()) arguments.pop_back();
    // The program's own path is no argument.
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

void QXWyGame::Init() { Init(ProcessArguments()); }

void QXWyGame::Init(const std::vector<std::string>& arguments) {
    Clear();
    std::map<std::string, std::string> values;
    try {
        // When this throws, the assignment never happens: values stays empty and so do all three
        // launch values.
        values = LoadSysCommandArgs(arguments);
    } catch (const std::invalid_argument& error) {
        Log::Error("game hall: the launch arguments cannot be read: {0}", error.what());
    }
    const auto value = [&values](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    openID = value("ID");
    openKey = value("Key");
    procpara = value("PROCPARA");
    // The key is a secret: only whether it came is told.
    if (!isReady())
        Log::Warn("game hall: the launch arguments ID, Key and PROCPARA are incomplete (ID={0}, Key {1}, PROCPARA={2})", openID,
                  openKey.empty() ? "missing" : "given", procpara);
}

void QXWyGame::Clear() {
    openID.clear();
    openKey.clear();
    procpara.clear();
}

bool QXWyGame::Initialize() {
    // The callbacks are subscribed only when the agent is made, so calling this again does not
    // deliver an event twice. A factory set later takes effect with the next agent, after Release.
    if (!agent) {
        std::shared_ptr<WyGameHallLibrary> library = Factory() ? Factory()() : WyGameHallLibrary::OpenNative();
        agent = std::make_unique<WyGameClientAgent>(std::move(library));
        agent->onConnectSucc.Subscribe([this] { Agent_onConnectSucc(); });
        agent->onConnectionDestroyed.Subscribe([this] { Agent_onConnectionDestroyed(); });
        agent->onConnectFailed.Subscribe([this](std::uint32_t code) { Agent_onConnectFailed(code); });
        agent->onReceiveMsg.Subscribe([this](std::int32_t command, std::int32_t length, const std::vector<std::uint8_t>& data) {
            Agent_onReceveMsg(command, length, data);
        });
    }
    isInitialized = agent->Initialize();
    if (isInitialized) (void)agent->AddEventHandler();
    return isInitialized;
}

void QXWyGame::Release() {
    if (!agent) return;
    (void)agent->RemoveEventHandler();
    // The handler is removed and the agent disposed of while the object still exists; a later
    // Initialize makes a new one.
    agent->Dispose();
    agent.reset();
    isInitialized = false;
}

bool QXWyGame::IsConnect() { return agent && agent->IsConnected(); }

bool QXWyGame::Connect(const std::string& name) { return !name.empty() && agent && agent->Connect(name.c_str()); }

bool QXWyGame::SendMessage(std::uint32_t nCommandID, const std::vector<std::uint8_t>& abyData) {
    return agent && agent->SendMessage(nCommandID, abyData);
}

void QXWyGame::PollAgent() {
    // A task can still be waiting after Release, when there is no agent left to poll.
    if (agent) agent->Poll();
}

void QXWyGame::Update() { PollAgent(); }

Task QXWyGame::coConnectWyGame(cbConnectEvent cbEvent) {
    // Here, as after a library error or a request that ends in error, the task finishes without
    // calling cbEvent. Callers must not count on the callback to learn that the task is over.
    if (!isReady() || _connectReq) co_return;
    if (!isInitialized) {
        try {
            (void)Initialize();
        } catch (const engine::NativeLibraryError& error) {
            Log::Error("game hall: {0}", error.what());
            co_return;
        }
    }
    auto request = AsyncOpManager::Instance()->CreateManagedAsyncOp<WyGameConnectRequest>(TIMEOUT);
    // Set before Connect, because the agent's callbacks drop their result when no request is
    // waiting.
    _connectReq = request;
    (void)Connect(procpara);
    for (;;) {
        // Polled before the test, so an answer that is already there ends the wait without losing
        // a frame.
        PollAgent();
        if (request->IsDone()) break;
        co_yield nullptr;
    }
    // The slot is freed before cbEvent runs, so the callback can start another connect.
    if (_connectReq == request) _connectReq.reset();
    if (request->Error()) co_return;
    if (cbEvent) cbEvent(request->nAck, request->ErrorCode);
}

Task QXWyGame::coSendMessage(std::uint32_t commandID, std::vector<std::uint8_t> abData, cbSendMsgEvent cbEvent) {
    if (!isReady() || !isInitialized || _sendMsgReq) co_return;
    auto request = AsyncOpManager::Instance()->CreateManagedAsyncOp<WyGameSendMsgRequest>(TIMEOUT);
    // Replies are not matched by command id: whichever message arrives first after this completes
    // the request.
    _sendMsgReq = request;
    if (agent) (void)agent->SendMessage(commandID, abData);
    for (;;) {
        PollAgent();
        if (request->IsDone()) break;
        co_yield nullptr;
    }
    if (_sendMsgReq == request) _sendMsgReq.reset();
    if (request->Error()) co_return;
    if (cbEvent) cbEvent(request->nCommandID, request->abData);
}

void QXWyGame::Agent_onConnectSucc() {
    // An error code of -1 goes with the results that carry no code from the library.
    if (_connectReq) _connectReq->Done(0, -1);
}

void QXWyGame::Agent_onConnectFailed(std::uint32_t errorCode) {
    // The library's code keeps its 32 bits.
    if (_connectReq) _connectReq->Done(1, static_cast<std::int32_t>(errorCode));
}

void QXWyGame::Agent_onConnectionDestroyed() {
    if (_connectReq) _connectReq->Done(2, -1);
}

void QXWyGame::Agent_onReceveMsg(std::int32_t nCommandID, std::int32_t len, const std::vector<std::uint8_t>& pData) {
    // The vector brings its own size, so len is not needed. A message that comes while no send is
    // waiting is dropped.
    if (_sendMsgReq) _sendMsgReq->Done(nCommandID, pData);
}

// The exit message has to go out before Release, which gives up the agent it is sent through.
void QXWyGame::OnApplicationQuit() {
    if (!agent) return;
    (void)agent->SendMessage(WyGameDefine::CS_GAME_EXIT);
    Release();
}

} // namespace game
