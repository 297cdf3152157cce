#pragma once

#if TACTICS_DEVELOPMENT

#include "engine/core/Component.h"
#include "engine/ui/DebugGui.h"
#include "player/platform/WyGameMobileAgent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// A developer test screen for the mobile game hall's agent (development
// builds), drawn with the engine's debug GUI: its state, the init and login
// requests, a message to the agent by name, the last reply and the
// activity start.
class MobileTest final : public engine::Component, public engine::DebugGuiClient {
public:
    static constexpr const char* Separator = "=======================================";
    // What the typed name may ask of the agent: a name off this list sends nothing.
    static constexpr std::string_view AllowedMessages[] = {"OnResponse", "InitAgent", "SendLoginRequest", "StartActivity"};

    // The edition's app id, the same as the connector's.
    static std::string APPID();

    void OnGUI(engine::DebugGui& gui) override;
    void OnResponseJson(const ResponseLoginData& data);
    void OnResponse(std::int32_t resCode, const std::string& msg);
    // Sends the agent the message named `name`; false for a name off the list.
    bool SendToAgent(const std::string& name);

    static inline std::string _msg;
    std::string _recvMsg;
    std::string _openid;
    std::string _pf;
    std::string _pfkey;
    bool openkeyReceived = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};

} // namespace game

#endif
