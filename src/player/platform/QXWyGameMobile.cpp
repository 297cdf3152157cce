/*
 * Asks the mobile hall for the player's identity and keeps the reply. InitPlugin hands the app id
 * to the agent and subscribes to its replies, so it has to come before coConnectWyGameMobile. That
 * task sends the request and waits frame by frame until InnerResponse completes it or it ends in
 * error. InitPlugin and each new request empty the kept login data first, so it never shows an
 * older reply as the current one.
 */
#include "player/platform/QXWyGameMobile.h"

#include "core/AsyncOpManager.h"
#include "core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/platform/RunningPlatform.h"
#include "engine/system/BoundedJson.h"

namespace game {

namespace {

// No value means that the id has not been looked up yet; an empty string is a finished lookup that
// found none.
std::optional<std::string>& ConfiguredAppId() {
    static std::optional<std::string> appId;
    return appId;
}

std::string AppIdOfAsset() {
    const std::string file = std::string(QXWyGameMobile::CONFIG_RESOURCE_PATH) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    // A missing file is an ordinary case and is not logged, unlike one that is there but cannot be
    // read.
    if (!store.Exists(file)) return {};
    engine::ResourceData data = store.Load(file);
    // A failed load becomes a discarded value, which is no object, so it ends in the same error
    // branch as malformed text.
    const nlohmann::json root = data ? engine::ParseBoundedJson(data.Text()) : nlohmann::json(nlohmann::json::value_t::discarded);
    const auto found = root.is_object() ? root.find("appId") : root.end();
    if (!root.is_object() || (found != root.end() && !found->is_string())) {
        Log::Error("the game hall configuration {0} cannot be read", file);
        return {};
    }
    return found == root.end() ? std::string() : found->get<std::string>();
}

} // namespace

void WyGameMobileConnectRequest::Done(std::int32_t ack, std::optional<ResponseLoginData> data) {
    if (Finished()) return;
    nAck = ack;
    jsonData = std::move(data);
    AsyncOpBase::Done(AsyncOpError{});
}

// This form leaves jsonData unset, so a task waiting on the request keeps no login data from it.
void WyGameMobileConnectRequest::Done(std::int32_t ack, const std::string& openID, const std::string& openKey, const std::string& pf) {
    if (Finished()) return;
    nAck = ack;
    OpenID = openID;
    OpenKey = openKey;
    Pf = pf;
    AsyncOpBase::Done(AsyncOpError{});
}

std::string QXWyGameMobile::APPID() {
    // An empty answer is stored too, so the asset is looked up at most once.
    if (!ConfiguredAppId()) ConfiguredAppId() = AppIdOfAsset();
    return *ConfiguredAppId();
}

void QXWyGameMobile::SetAppId(std::string appId) { ConfiguredAppId() = std::move(appId); }

void QXWyGameMobile::InitPlugin() {
    WyGameMobileAgent* agent = AgentOrNone();
    agent->InitPlugin(APPID());
    // Always subscribed, also when another listener (the test screen) came
    // first: the connect would otherwise never hear its reply.
    if (!subscribed_) {
        // The reply is passed on by address for the length of the call; InnerResponse copies what
        // it keeps.
        agent->OnResponseJsonEvent.Subscribe([this](const ResponseLoginData& data) { InnerResponse(&data); });
        subscribed_ = true;
    }
    isInit_ = true;
    _responseLoginData.reset();
}

void QXWyGameMobile::InnerResponse(const ResponseLoginData* jsonData) {
    // A reply that no task is waiting for is ignored, for instance one that comes after the wait
    // has ended.
    if (!_connectReq) return;
    if (jsonData != nullptr)
        _connectReq->Done(0, *jsonData);
    else
        _connectReq->Done(-1, std::nullopt);
}

WyGameMobileAgent* QXWyGameMobile::AgentOrNone() {
    try {
        return WyGameMobileAgent::Instance();
    } catch (const engine::PlatformBridgeError& error) {
        // The agent exists by now, without its platform object.
        Log::Error("the game hall's platform class is not there: {0}", error.what());
        return WyGameMobileAgent::Instance();
    }
}

Task QXWyGameMobile::coConnectWyGameMobile() {
    WyGameMobileAgent* agent = AgentOrNone();
    if (engine::RunningPlatform::Get() != engine::RuntimePlatform::Android || !agent->IsActive()) co_return;
    if (_connectReq) co_return;
    // Without the hall's init the request is never sent: no reply can come.
    if (!agent->IsInit()) {
        Log::Warn("the game hall is not initialised: no login request is sent");
        co_return;
    }
    _responseLoginData.reset();
    auto request = AsyncOpManager::Instance()->CreateManagedAsyncOp<WyGameMobileConnectRequest>(TIMEOUT);
    _connectReq = request;
    try {
        agent->SendLoginRequest();
    } catch (const engine::PlatformBridgeError& error) {
        Log::Error("the game hall refused the login request: {0}", error.what());
        // Without this the slot would stay taken and each later connect would end at the pending
        // check.
        _connectReq.reset();
        co_return;
    }
    while (!request->IsDone()) co_yield nullptr;
    if (_connectReq == request) _connectReq.reset();
    if (request->Error()) co_return;
    // Reached only without an error, so after a timeout the login data stays empty.
    _responseLoginData = request->jsonData;
}

} // namespace game
