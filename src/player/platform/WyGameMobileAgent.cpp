/*
 * Connects the game to the mobile hall's class on Android: a singleton component made on demand
 * gets the platform object, requests go out through the bridge, and replies come back as object
 * messages. The login, pay, share and report requests need two steps first: InitAgent must have
 * got the platform object, and the one-argument InitPlugin must have set isInit. The other calls
 * need only the platform object. A reply runs from ReceiveObjectMessage to OnResponse, through
 * ResponseLoginData::Parse, to the subscribers of OnResponseJsonEvent.
 */
#include "player/platform/WyGameMobileAgent.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/RunningPlatform.h"
#include "engine/system/BoundedJson.h"
#include "player/platform/MobileDefine.h"
#include "player/platform/QXOrvoTunePlugin.h"

namespace game {

namespace {

// The one agent's slot. Instance makes a new agent whenever this yields null, which covers both
// the first use and the time after Reset.
engine::Ref<WyGameMobileAgent>& Slot() {
    static engine::Ref<WyGameMobileAgent> instance;
    return instance;
}

bool IsAndroid() { return engine::RunningPlatform::Get() == engine::RuntimePlatform::Android; }

// An absent or null member counts as success and leaves the caller's default in place. False means
// that the member is there but has the wrong type or fails the range check; a result of 1.0 is
// refused too, since JSON parsing makes it a float.
template <class T>
bool ReadMember(const nlohmann::json& object, const char* name, T& into) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
        into = found->template get<std::string>();
    } else {
        if (!found->is_number_integer()) return false;
        // Read as 64 bits so that the range is tested before narrowing: 2147483648 is refused
        // instead of turning into a negative code.
        const auto value = found->template get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) return false;
        into = static_cast<std::int32_t>(value);
    }
    return true;
}

} // namespace

// Success doesn't mean that the members were there: "{}" parses to result 0 and three empty
// strings, and unknown members are ignored. One member of the wrong type rejects the whole reply.
std::optional<ResponseLoginData> ResponseLoginData::Parse(std::string_view text) {
    const nlohmann::json parsed = engine::ParseBoundedJson(text);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    ResponseLoginData data;
    if (!ReadMember(parsed, "result", data.result) || !ReadMember(parsed, "openid", data.openid) ||
        !ReadMember(parsed, "openkey", data.openkey) || !ReadMember(parsed, "pf", data.pf))
        return std::nullopt;
    return data;
}

WyGameMobileAgent* WyGameMobileAgent::Instance() {
    if (WyGameMobileAgent* agent = Slot().Get()) return agent;
    Log::Info("WyGameMobileAgent create.");
    // InitPlugin gives the hall this same name as the target of its replies, so the object must
    // keep it.
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    engine::GameObject::DontDestroyOnLoad(object);
    WyGameMobileAgent* agent = object->AddComponent<WyGameMobileAgent>();
    // Stored before InitAgent, which may throw: the next call then finds this agent instead of
    // making a second object.
    Slot() = engine::Ref<WyGameMobileAgent>(agent);
    agent->InitAgent();
    return agent;
}

void WyGameMobileAgent::Reset() {
    WyGameMobileAgent* agent = Slot().Get();
    if (agent == nullptr) return;
    // Emptied before the destroy, so the next Instance call builds a new agent and never returns
    // the one on its way out.
    Slot().Reset();
    engine::Object::Destroy(&agent->GetGameObject());
}

// Another try at getting the platform object, for an agent whose first InitAgent failed. Here a
// bridge error is logged and goes no further, and _plugin stays null.
void WyGameMobileAgent::Start() {
    try {
        InitAgent();
    } catch (const engine::PlatformBridgeError& error) {
        Log::Error("the game hall's platform class is not there: {0}", error.what());
    }
}

void WyGameMobileAgent::InitAgent() {
    // Once the platform object is held, a repeated call does nothing. After a failed call _plugin
    // is still null, so the lookup runs again.
    if (!IsAndroid() || _plugin) return;
    // The class handle is only held for the call; a bridge error reaches the caller.
    std::shared_ptr<engine::PlatformObject> hallClass = engine::PlatformClassBridge::FindClass(ClassName);
    _plugin = engine::PlatformClassBridge::CallObject(*hallClass, "instance");
}

bool WyGameMobileAgent::IsActive() const { return IsAndroid() && _plugin != nullptr; }

void WyGameMobileAgent::InitPlugin(const std::string& appID) {
    if (!IsActive()) return;
    // CanSend tests this flag; without it the four kinds of request are dropped.
    isInit = true;
    engine::PlatformClassBridge::CallVoid(*_plugin, "InitPlugin",
                                          {appID, std::string(QXOrvoTunePlugin::PackageName), std::string(ObjectName),
                                           std::string(CB_RESPONSE_METHOD_NAME)});
}

// Directs the replies to an object and method of the caller's choice. isInit is left as it was, so
// this form alone doesn't let requests through.
void WyGameMobileAgent::InitPlugin(const std::string& appID, const std::string& objectName, const std::string& methodName) {
    if (!IsActive()) return;
    engine::PlatformClassBridge::CallVoid(*_plugin, "InitPlugin",
                                          {appID, std::string(QXOrvoTunePlugin::PackageName), objectName, methodName});
}

// Asks for a login with the fixed game, login and ticket types and forceLogin 0. The call's return
// code is only logged; the login data itself comes through OnResponse.
void WyGameMobileAgent::SendLoginRequest() {
    Log::Info("SendLoginRequest");
    _sendLoginRequest(MobileDefine::GameTypeName, static_cast<std::int32_t>(MobileDefine::eLoginType::Wy),
                      MobileDefine::TicketTypeName, 0);
}

void WyGameMobileAgent::_sendLoginRequest(const std::string& gameType, std::int32_t loginType, const std::string& ticketType,
                                          std::int32_t forceLogin) {
    if (!CanSend()) return;
    const std::int32_t code =
        engine::PlatformClassBridge::CallInt(*_plugin, "sendLoginRequest", {gameType, loginType, ticketType, forceLogin});
    Log::Info("_sendLoginRequest, code: {0} ", code);
}

void WyGameMobileAgent::SendPayRequest(const std::string& openID, const std::string& openKey, const std::string& payUrl) {
    Log::Info("SendPayRequest");
    _sendPayRequest(MobileDefine::GameTypeName, static_cast<std::int32_t>(MobileDefine::eLoginType::Wy), openID, openKey, payUrl);
}

// The openkey is passed to the hall, but the log gets only the return code.
void WyGameMobileAgent::_sendPayRequest(const std::string& gameType, std::int32_t loginType, const std::string& openID,
                                        const std::string& openKey, const std::string& payUrl) {
    if (!CanSend()) return;
    const std::int32_t code =
        engine::PlatformClassBridge::CallInt(*_plugin, "sendPayRequest", {gameType, loginType, openID, openKey, payUrl});
    Log::Info("SendPayRequest, code: {0} ", code);
}

void WyGameMobileAgent::SendShareRequest(const std::string& gameType, const std::string& title, const std::string& summary,
                                         const std::string& targetUrl, const std::string& iconUrl) {
    // Written even when CanSend then drops the request. Only the line with a code shows that the
    // hall was called.
    Log::Info("SendShareRequest");
    if (!CanSend()) return;
    const std::int32_t code =
        engine::PlatformClassBridge::CallInt(*_plugin, "sendShareRequest", {gameType, title, summary, targetUrl, iconUrl});
    Log::Info("SendShareRequest, code: {0} ", code);
}

void WyGameMobileAgent::SendReportRequest(std::int32_t eventID, std::int32_t resultCode, const std::string& resultMsg) {
    Log::Info("sendReportRequest");
    if (!CanSend()) return;
    const std::int32_t code =
        engine::PlatformClassBridge::CallInt(*_plugin, "sendReportRequest", {eventID, resultCode, resultMsg});
    Log::Info("sendReportRequest, code: {0} ", code);
}

// Hands the hall this object's name and reply method along with the text. It works without a prior
// InitPlugin, since only IsActive is tested.
void WyGameMobileAgent::SendMessageTest(const std::string& msg) {
    if (!IsActive()) return;
    Log::Info("SendMessage : {0}", msg);
    engine::PlatformClassBridge::CallVoid(*_plugin, "OnSendMessage",
                                          {std::string(ObjectName), std::string(CB_RESPONSE_METHOD_NAME), msg});
}

void WyGameMobileAgent::StartActivity() {
    if (!IsActive()) return;
    Log::Info("StartActivity");
    engine::PlatformClassBridge::CallVoid(*_plugin, "StartActivity");
}

void WyGameMobileAgent::OnResponse(const std::string& msg) {
    // The reply carries the openkey: only its size is told.
    Log::Info("the game hall replied ({0} bytes)", msg.size());
    if (msg.empty()) {
        Log::Error("empty data");
        return;
    }
    // An oversized text is never parsed and ends in the same error as malformed JSON: 65536 bytes
    // are still parsed, 65537 are not.
    const std::optional<ResponseLoginData> data =
        msg.size() > MaxResponseBytes ? std::nullopt : ResponseLoginData::Parse(msg);
    if (!data) {
        Log::Error("not json format");
        return;
    }
    // The data is local to this call, so a subscriber that needs it later must copy it.
    OnResponseJsonEvent.Raise(*data);
}

// False tells the sender that the method isn't handled here. True means only that OnResponse ran,
// even if it rejected the text.
bool WyGameMobileAgent::ReceiveObjectMessage(std::string_view method, const std::string& argument) {
    if (method != CB_RESPONSE_METHOD_NAME) return false;
    OnResponse(argument);
    return true;
}

} // namespace game
