/*
 * Connects the interfaces that the scene and login code call to the game's global state. Three
 * adapters without data of their own forward each call to static members and singletons, so they
 * give the values of the moment. Install hands them out and gives the synchronised values a sender
 * and a clock; Uninstall takes everything back in the reverse order. PlayerSignedIn stands apart
 * and only combines login state and player data into one answer.
 */
#include "client/GlobalSceneServices.h"

#include "battle/GameGlobal.h"
#include "battle/NetBattleQueue.h"
#include "core/Log.h"
#include "core/SyncValueSystem.h"
#include "net/SyncValueRequest.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/SubSceneHome.h"

#include <memory>

namespace game {

namespace {

// Most calls reach static members and need no scene object; the two that show a server code do,
// and go through Global.
class GlobalLogin final : public ISceneGlobalLogin {
public:
    eLoginState LoginState() const override { return SceneGlobal::LoginState; }
    void SetLoginState(eLoginState state) override { SceneGlobal::SetLoginState(state); }
    void SetLoginServer(const std::string& address, int port) override { SceneGlobal::SetLoginServer(address, port); }
    float lastPingStamp() const override { return SceneGlobal::lastPingStamp; }
    void lastPingStamp(float stamp) override { SceneGlobal::lastPingStamp = stamp; }
    int lastPingTime() const override { return SceneGlobal::lastPingTime; }
    void lastPingTime(int milliseconds) override { SceneGlobal::lastPingTime = milliseconds; }
    std::int64_t serverTimeAdjustment() const override { return VyrGlobal::ServerTimeAdjustmentTicks(); }
    void serverTimeAdjustment(std::int64_t ticks) override { VyrGlobal::SetServerTimeAdjustmentTicks(ticks); }
    std::string GetLoginErrorMsg(int ack) const override { return GameGlobal::GetLoginErrorMsg(ack); }
    void ShowServernGameNote(int ack) override {
        if (SceneGlobal* global = Global(ack)) global->ShowServernGameNote(ack);
    }
    void ShowServernWarning(int ack) override {
        if (SceneGlobal* global = Global(ack)) global->ShowServernWarning(ack);
    }

private:
    // Null when no global scene exists; the code is then logged, so that it leaves a trace
    // although nothing is shown.
    static SceneGlobal* Global(int ack) {
        SceneGlobal* global = SceneGlobal::Instance();
        if (!global) Log::Warn("server code {0} without a global scene to show it", ack);
        return global;
    }
};

// Looks each fact up when asked, so a player or match discarded after installation does not leave
// old answers behind.
class PlayerLoginFacts final : public ILoginSequenceFacts {
public:
    bool isNewPlayer() const override { return PlayerGlobal::Instance()->isNewPlayer(); }
    bool isMultiPlayer() const override { return ManagerMatch::Instance()->isMultiPlayer(); }
    int StageID() const override { return GameGlobal::StageID; }
    std::uint32_t TotalSerial() const override {
        const NetBattleQueue* queue = NetBattleQueue::Instance();
        // Without a battle queue the serial is reported as 0.
        return queue ? queue->TotalSerial() : 0;
    }
    bool NeedsSyncData() const override {
        // True until the server's SyncData module has been marked as touched.
        return !PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::SyncData, 0);
    }
    RoutinePtr LoadSyncData() override { return SyncValueSystem::LoadOrUpdate(); }
    void SwitchLobby() override { GameGlobal::SwitchLobby(); }
};

class PlayerGameServices final : public GameGlobalServices {
public:
    ServerMatch* Match() override { return ManagerMatch::Instance(); }
    int MapState() const override { return ManagerMatch::Instance()->MapState(); }
    void DiscardPlayerData() override {
        // Player and match are dropped together, so that neither keeps data belonging to the
        // other's discarded session.
        PlayerGlobal::Untouch();
        ManagerMatch::Untouch();
    }
    void SetLobbyHome() override { SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home); }
};

} // namespace

bool GlobalSceneServices::PlayerSignedIn() {
    // The order of the tests matters: Instance is reached only after IsTouched has held, so asking
    // early, before any player data is there, ends at false.
    return SceneGlobal::LoginState == eLoginState::Map_Ok && PlayerGlobal::IsTouched() &&
           PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::SyncState, 0);
}

void GlobalSceneServices::Install() {
    SceneGlobalLogin::Install(std::make_shared<GlobalLogin>());
    SceneGlobal::InstallFacts(std::make_shared<PlayerLoginFacts>());
    GameGlobal::InstallServices(std::make_shared<PlayerGameServices>());
    SceneServices::InstallSwitchLogin(&GameGlobal::SwitchLogin);
    // The synchronised values go over the game connection and are stamped
    // with the server's clock.
    SyncValueServices sync = SyncValueSystem::Services();
    // Two entries of a copy are replaced and the whole set is put back, which keeps the entries
    // set elsewhere.
    sync.send = &SyncValueRequest::Create;
    // The product is formed as a double before the cast, so fractions of a second survive: 1.5
    // gives 15,000,000 ticks.
    sync.serverUtcTicks = [] { return static_cast<std::int64_t>(VyrGlobal::serverUtcTime() * 10'000'000.0); };
    SyncValueSystem::SetServices(std::move(sync));
}

void GlobalSceneServices::Uninstall() {
    SyncValueServices sync = SyncValueSystem::Services();
    // Clears just the two entries that Install set and leaves the others in force.
    sync.send = nullptr;
    sync.serverUtcTicks = nullptr;
    SyncValueSystem::SetServices(std::move(sync));
    SceneServices::InstallSwitchLogin(nullptr);
    GameGlobal::InstallServices(nullptr);
    SceneGlobal::InstallFacts(nullptr);
    SceneGlobalLogin::Install(nullptr);
}

} // namespace game
