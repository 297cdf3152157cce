#pragma once

#include "engine/core/Component.h"
#include "engine/platform/PlatformClassBridge.h"
#include "player/platform/WyGameClientAgent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The mobile hall's reply to a login request.
struct ResponseLoginData {
    std::int32_t result = 0;  // the hall's code, carried along unexamined
    std::string openid;
    std::string openkey;  // a secret: never logged
    std::string pf;

    // None for a text that is not a JSON object with these members' types.
    static std::optional<ResponseLoginData> Parse(std::string_view text);
};

// Talks to the mobile game hall's phone platform class through the engine's
// bridge: init, login, pay, share and report requests, and the hall's JSON
// replies, which come back as object messages to this component's scene
// object (named after the type). Off Android, or without the platform object,
// every call does nothing.
class WyGameMobileAgent final : public engine::Component, public engine::ObjectMessageReceiver {
public:
    static constexpr const char* ClassName = "com.belcane.hall.tamsket.wygm.wyghapi.WyGameMobileMgr";
    static constexpr const char* ObjectName = "WyGameMobileAgent";
    static constexpr const char* CB_RESPONSE_METHOD_NAME = "OnResponse";
    // The replies' largest text: a login reply is a few hundred bytes.
    static constexpr std::size_t MaxResponseBytes = 64 * 1024;

    // Made on first use, on a persistent object; an error of the bridge
    // reaches the first caller (the agent then stays without a platform object).
    static WyGameMobileAgent* Instance();
    // Forgets and destroys the agent (tests).
    static void Reset();

    void InitAgent();
    bool IsActive() const;
    bool IsInit() const { return isInit; }

    void InitPlugin(const std::string& appID);
    void InitPlugin(const std::string& appID, const std::string& objectName, const std::string& methodName);
    void SendLoginRequest();
    void SendPayRequest(const std::string& openID, const std::string& openKey, const std::string& payUrl);
    void SendShareRequest(const std::string& gameType, const std::string& title, const std::string& summary,
                          const std::string& targetUrl, const std::string& iconUrl);
    void SendReportRequest(std::int32_t eventID, std::int32_t resultCode, const std::string& resultMsg);
    void SendMessageTest(const std::string& msg);
    void StartActivity();

    // The reply entry point.
    void OnResponse(const std::string& msg);
    bool ReceiveObjectMessage(std::string_view method, const std::string& argument) override;

    WyGameEvent<const ResponseLoginData&> OnResponseJsonEvent;

protected:
    void Start() override;

private:
    bool CanSend() const { return IsActive() && isInit; }
    void _sendLoginRequest(const std::string& gameType, std::int32_t loginType, const std::string& ticketType,
                           std::int32_t forceLogin);
    void _sendPayRequest(const std::string& gameType, std::int32_t loginType, const std::string& openID,
                         const std::string& openKey, const std::string& payUrl);

    std::shared_ptr<engine::PlatformObject> _plugin;
    bool isInit = false;
};

} // namespace game
