/*
 * Answers the login state, ping and server clock calls of the message handlers through one
 * process-wide slot. The slot starts empty; the first Get fills it with a default that holds the
 * values in memory, and an Install puts another object in its place. Values are not carried over
 * from one object to the next, so what was set before an Install stays with the old one.
 */
#include "scenes/SceneGlobalLogin.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"

#include <array>

namespace game {

const char* ToString(eLoginState state)
{
    // The position in the table is the enum's number, so both must change together: Login is 10
    // and finds the eleventh name.
    static constexpr std::array<const char*, 19> names = {
        "Init",         "Title",    "Title_Ok",   "Preload", "SelectServer", "SelectServer_Ok", "Account_Fail",
        "Account",      "Account_Ok", "Login_Fail", "Login",   "Login_Ok",     "API_Fail",        "API",
        "API_Ok",       "Scene",    "Scene_Ok",   "Map",     "Map_Ok",
    };
    // A negative value becomes a huge index here, so the one comparison below catches it as well
    // as values above 18.
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : "?";
}

namespace {

// Until the global scene runs: the values are kept here, the next login's
// server is only noted, and the boxes of note and warning codes show the
// common string of the code as a warning that only its button closes.
class DefaultSceneGlobalLogin final : public ISceneGlobalLogin {
public:
    eLoginState LoginState() const override { return state_; }
    void SetLoginState(eLoginState state) override
    {
        state_ = state;
        Log::Info("login state: {0}", ToString(state));
    }
    void SetLoginServer(const std::string& address, int port) override
    {
        Log::Info("next login server: {0}:{1}", address, port);
    }
    float lastPingStamp() const override { return pingStamp_; }
    void lastPingStamp(float stamp) override { pingStamp_ = stamp; }
    int lastPingTime() const override { return pingTime_; }
    void lastPingTime(int milliseconds) override { pingTime_ = milliseconds; }
    std::int64_t serverTimeAdjustment() const override { return serverTime_; }
    void serverTimeAdjustment(std::int64_t ticks) override { serverTime_ = ticks; }

    std::string GetLoginErrorMsg(int ack) const override
    {
        // Codes 1 to 16 lie ten places higher in the string table: code 3 reads string 13, code 16
        // string 26. Zero, negative and higher codes give the bracketed number.
        if (ack >= 1 && ack <= 16) return GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, ack + 10);
        return "error code [" + std::to_string(ack) + "]";
    }
    void ShowServernGameNote(int ack) override
    {
        // A living global scene shows the box even while this default is still the installed
        // object.
        if (SceneGlobal* global = SceneGlobal::Instance()) return global->ShowServernGameNote(ack);
        ShowCode("note", ack);
    }
    void ShowServernWarning(int ack) override
    {
        if (SceneGlobal* global = SceneGlobal::Instance()) return global->ShowServernWarning(ack);
        ShowCode("warning", ack);
    }

private:
    // Before the global scene lives.
    static void ShowCode(const char* kind, int ack)
    {
        Log::Info("server {0} {1} shown as its common string", kind, ack);
        SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(ack), -1);
    }

    eLoginState state_ = eLoginState::Title;
    float pingStamp_ = 0;
    int pingTime_ = -1;
    std::int64_t serverTime_ = 0;
};

std::shared_ptr<ISceneGlobalLogin>& Installed()
{
    // Built on the first call, so the slot exists however early Install or Get runs.
    static std::shared_ptr<ISceneGlobalLogin> installed;
    return installed;
}

} // namespace

ISceneGlobalLogin& SceneGlobalLogin::Get()
{
    auto& installed = Installed();
    if (!installed) installed = std::make_shared<DefaultSceneGlobalLogin>();
    // The slot owns the object: do not keep this reference across an Install, which may destroy
    // it.
    return *installed;
}

// After a null the next Get makes a fresh default, back at Title with an unknown ping.
void SceneGlobalLogin::Install(std::shared_ptr<ISceneGlobalLogin> login) { Installed() = std::move(login); }

} // namespace game
