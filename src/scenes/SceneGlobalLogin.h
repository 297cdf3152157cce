#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The login state shared by the whole client; the global scene's login
// sequence waits for the server messages that move it (33, 38, 392).
enum class eLoginState : int {
    Init = 0,
    Title = 1,
    Title_Ok = 2,
    Preload = 3,
    SelectServer = 4,
    SelectServer_Ok = 5,
    Account_Fail = 6,
    Account = 7,
    Account_Ok = 8,
    Login_Fail = 9,
    Login = 10,
    Login_Ok = 11,
    API_Fail = 12,
    API = 13,
    API_Ok = 14,
    Scene = 15,
    Scene_Ok = 16,
    Map = 17,
    Map_Ok = 18,
};

const char* ToString(eLoginState state);

// What the server-message handlers need of the persistent global scene and
// the application-wide state: the login state, the game server of the next
// login, the ping fields, the server clock, the login error texts and the
// boxes of server note and warning codes. The global scene installs its own;
// until then a default keeps the values in memory and logs what it cannot
// show.
class ISceneGlobalLogin {
public:
    virtual ~ISceneGlobalLogin() = default;

    virtual eLoginState LoginState() const = 0;
    virtual void SetLoginState(eLoginState state) = 0;
    // The game server that the next login connects to.
    virtual void SetLoginServer(const std::string& address, int port) = 0;

    // Real time since start-up at which the outstanding ping was sent; 0
    // when none is outstanding.
    virtual float lastPingStamp() const = 0;
    virtual void lastPingStamp(float stamp) = 0;
    // The last round trip in whole milliseconds, -1 when unknown.
    virtual int lastPingTime() const = 0;
    virtual void lastPingTime(int milliseconds) = 0;

    // The server's clock at the moment the application started, in
    // 100-nanosecond ticks since 0001-01-01 UTC.
    virtual std::int64_t serverTimeAdjustment() const = 0;
    virtual void serverTimeAdjustment(std::int64_t ticks) = 0;

    // The text of a refused login's answer code.
    virtual std::string GetLoginErrorMsg(int ack) const = 0;
    // Start the standard boxes of a server note code (401) and a server
    // warning code (421).
    virtual void ShowServernGameNote(int ack) = 0;
    virtual void ShowServernWarning(int ack) = 0;
};

class SceneGlobalLogin {
public:
    // Ticks of 1970-01-01 UTC.
    static constexpr std::int64_t utcTime1970 = 621355968000000000;

    static ISceneGlobalLogin& Get();
    // Null restores the default.
    static void Install(std::shared_ptr<ISceneGlobalLogin> login);
};

} // namespace game
