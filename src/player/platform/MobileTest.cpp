/*
 * Draws a test panel for the game hall's agent and shows what it answers. Buttons call the agent
 * directly or, through SendToAgent, by a typed name; login replies come back through the event
 * subscribed in Start, pass OnResponseJson and end in OnResponse, whose message the next drawing
 * shows. OnEnable and OnDisable decide whether the debug GUI has the panel registered.
 */
#include "player/platform/MobileTest.h"

#if TACTICS_DEVELOPMENT

#include "core/Log.h"
#include "engine/platform/PlatformClassBridge.h"
#include "player/platform/QXWyGameMobile.h"
#include "scenes/VyrGlobal.h"

#include <algorithm>

namespace game {

std::string MobileTest::APPID() { return QXWyGameMobile::APPID(); }

void MobileTest::Start() {
    // A second subscription would handle every login reply twice.
    if (subscribed_) return;
    WyGameMobileAgent::Instance()->OnResponseJsonEvent.Subscribe([this](const ResponseLoginData& data) { OnResponseJson(data); });
    subscribed_ = true;
}

void MobileTest::OnEnable() { engine::DebugGui::Shared().Register(this); }
void MobileTest::OnDisable() { engine::DebugGui::Shared().Unregister(this); }

void MobileTest::OnGUI(engine::DebugGui& gui) {
    WyGameMobileAgent& agent = *WyGameMobileAgent::Instance();
    gui.BeginArea({20, 100, 680, 480});
    gui.Label("version = " + std::to_string(VyrGlobal::buildNumber));
    gui.Label("APPID = " + APPID());
    gui.Label(agent.IsActive() ? "the hall's platform object is there" : "the hall's platform object is missing");
    gui.Label(Separator);
    if (gui.Button("InitPlugin")) agent.InitPlugin(APPID());
    if (gui.Button("SendLoginRequest ")) agent.SendLoginRequest();
    gui.Label(Separator);
    _msg = gui.TextField(_msg);
    if (gui.Button("SendMessageTest ")) {
        // Cleared before sending, so that any text shown afterwards belongs to this message.
        _recvMsg.clear();
        (void)SendToAgent(_msg);
    }
    gui.Label(Separator);
    gui.Label("OnResponse : " + _recvMsg);
    gui.Label(Separator);
    gui.Label("_openid : " + _openid);
    gui.Label("_pf : " + _pf);
    gui.Label("_pfkey : " + _pfkey);
    // The openkey is a secret: only whether one came is shown.
    gui.Label(std::string("_openkey : ") + (openkeyReceived ? "received" : "none"));
    if (gui.Button("StartActivity")) agent.StartActivity();
    gui.EndArea();
}

// True means only that the name is on the list: a platform class that is not there during
// InitAgent is logged and still gives true.
bool MobileTest::SendToAgent(const std::string& name) {
    if (std::find(std::begin(AllowedMessages), std::end(AllowedMessages), name) == std::end(AllowedMessages)) {
        Log::Warn("the test screen sends the agent no message named {0}", name);
        return false;
    }
    WyGameMobileAgent& agent = *WyGameMobileAgent::Instance();
    if (name == "OnResponse") {
        (void)engine::PlatformClassBridge::SendObjectMessage(WyGameMobileAgent::ObjectName, name, std::string());
    } else if (name == "InitAgent") {
        try {
            agent.InitAgent();
        } catch (const engine::PlatformBridgeError& error) {
            Log::Error("the game hall's platform class is not there: {0}", error.what());
        }
    } else if (name == "SendLoginRequest") {
        agent.SendLoginRequest();
    } else {
        // Only StartActivity is left here. A name added to AllowedMessages needs its own branch
        // above, or it would start the activity.
        agent.StartActivity();
    }
    return true;
}

void MobileTest::OnResponseJson(const ResponseLoginData& data) {
    // A reply with all three fields empty is dropped whole, so the values of an earlier login stay
    // on the panel.
    if (data.openid.empty() && data.openkey.empty() && data.pf.empty()) return;
    _openid = data.openid;
    openkeyReceived = !data.openkey.empty();
    _pf = data.pf;
    Log::Info("openid : {0}", _openid);
    Log::Info("pf : {0}", _pf);
    Log::Info("pfkey : {0}", _pfkey);
    OnResponse(data.result, "openid " + data.openid);
}

void MobileTest::OnResponse(std::int32_t resCode, const std::string& msg) {
    Log::Info("OnResponse : code : {0}, msg: {1}", resCode, msg);
    _recvMsg = msg;
}

} // namespace game

#endif
