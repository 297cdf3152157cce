#pragma once

#include "core/AsyncOpBase.h"
#include "core/SingletonBase.h"
#include "core/Task.h"
#include "player/platform/WyGameMobileAgent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

// The wait for the mobile hall's login reply: nAck 0 with the reply, -1
// without reply data.
class WyGameMobileConnectRequest final : public AsyncOpBase {
public:
    using AsyncOpBase::AsyncOpBase;
    using AsyncOpBase::Done;
    void Done(std::int32_t ack, std::optional<ResponseLoginData> data);
    void Done(std::int32_t ack, const std::string& openID, const std::string& openKey, const std::string& pf);

    std::int32_t nAck = 0;
    std::string OpenID;
    std::string OpenKey;
    std::string Pf;
    std::optional<ResponseLoginData> jsonData;
};

// The mobile game hall's connector for the login screen: it asks the hall for
// the player's hall identity and keeps the reply as the login data. Only an
// Android phone with the hall's platform class has a hall to ask.
class QXWyGameMobile final : public SingletonBase<QXWyGameMobile> {
public:
    static constexpr float TIMEOUT = 120.0f;
    static constexpr std::string_view CONFIG_RESOURCE_PATH = "asset/conf/wygame";

    // The edition's app id at the hall: set here, else read from the
    // configuration asset ("appId"); empty when neither has one.
    static std::string APPID();
    static void SetAppId(std::string appId);

    void InitPlugin();
    // Sends one login request and waits (at most 120 s) for the reply.
    Task coConnectWyGameMobile();
    void InnerResponse(const ResponseLoginData* jsonData);

    const std::optional<ResponseLoginData>& resLoginData() const { return _responseLoginData; }
    bool isInit() const { return isInit_; }
    bool IsConnectPending() const { return _connectReq != nullptr; }

private:
    // The agent; a platform class that cannot be reached is logged, and the
    // agent stays without it.
    static WyGameMobileAgent* AgentOrNone();

    std::shared_ptr<WyGameMobileConnectRequest> _connectReq;
    std::optional<ResponseLoginData> _responseLoginData;
    bool isInit_ = false;
    bool subscribed_ = false;
};

} // namespace game
