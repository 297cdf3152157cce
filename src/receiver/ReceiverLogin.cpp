/*
 * Decodes the messages around logging in and the player's own state: identity, login results,
 * server time, server changes, ping, synced values and feature states. Several handlers advance
 * the login state machine, and they do so only from the state that waits for their message: API to
 * API_Ok or API_Fail, Login to Login_Ok, Map to Map_Ok. Others apply values through PlayerApply
 * and mark the panels that show them. The handlers at the end take values already decoded and do
 * not touch a reader.
 */
#include "receiver/NetReceiverGlobal.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "engine/core/Time.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "player/equip/EquipApply.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/ProfileApply.h"
#include "player/social/SocialApply.h"
#include "scenes/LoginReason.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

ISceneGlobalLogin& Login() { return SceneGlobalLogin::Get(); }

// One tick is 100 nanoseconds. The clock arithmetic in OnServerTimeData is done in this unit.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// The box of the last failed mail reward while it is open: a run of the
// same failure (a server answering every reward of a mailbox with it) is
// one box, not one per message.
struct OpenBox {
    // The scene global that opened the box. It is only compared by address, never dereferenced, to
    // notice that the box belongs to another one.
    const ISceneGlobal* global = nullptr;
    ISceneGlobal::MsgboxPtr box;
};

OpenBox& MailRewardFailBox()
{
    // Function-local, so it is created at the first failure and then lives as long as the program.
    // That is how later messages find the box opened by an earlier one.
    static OpenBox open;
    return open;
}

} // namespace

void NetReceiverGlobal::OnSelf(FlashResponseBase& reader)
{
    // This value is not used, but its four bytes must be consumed to reach the flag.
    reader.ReadC_DWORD();
    const std::uint32_t flag = reader.ReadC_DWORD();
    const std::uint32_t playerID = reader.ReadC_DWORD();
    const std::uint64_t createTime = reader.ReadC_DWORDLONG();
    // Both lengths come before both texts, so they are read first. A length-then-text read, as
    // used in other messages, would take the second length for part of the name.
    const int nameLength = reader.ReadC_WORD();
    const int gidLength = reader.ReadC_WORD();
    const std::string name = reader.ReadC_String(nameLength).value_or("");
    const std::string gid = reader.ReadC_String(gidLength).value_or("");
    PlayerApply::OwnPlayer(flag, playerID, createTime, name, gid);
    OnOwnPlayerArrived(flag);
    // The player is applied before the login step completes, so code that reacts to Login_Ok finds
    // the data set.
    if (Login().LoginState() == eLoginState::Login) Login().SetLoginState(eLoginState::Login_Ok);
    ReceiverPanels::MarkDirty({"Panel_frame", "Panel_lobby"});
}

void NetReceiverGlobal::OnApiLogin(FlashResponseBase& reader)
{
    const int result = reader.ReadC_BYTE();
    // An answer that arrives in another state is ignored, so a late one cannot throw a login that
    // has moved on back to an API state.
    if (Login().LoginState() != eLoginState::API) return;
    Login().SetLoginState(result != 0 ? eLoginState::API_Fail : eLoginState::API_Ok);
}

void NetReceiverGlobal::OnServerTimeData(FlashResponseBase& reader)
{
    // The step completes before the payload is read.
    if (Login().LoginState() == eLoginState::Map) Login().SetLoginState(eLoginState::Map_Ok);
    if (reader.BytesLeft() < 8) {
        // A cut-short message would set the clock to 1970.
        Log::Warn("OnServerTimeData: the server time is cut short; the clock is kept");
        return;
    }
    const std::uint64_t seconds = reader.ReadC_DWORDLONG();
    // The largest number of seconds whose ticks, added to the 1970 offset, still fit a signed
    // 64-bit integer. The division rounds down, so the limit itself fits. Comparing unsigned
    // values also catches numbers of 2^63 and above before the cast below could turn them
    // negative.
    constexpr std::uint64_t most =
        static_cast<std::uint64_t>((std::numeric_limits<std::int64_t>::max() - SceneGlobalLogin::utcTime1970) /
                                   TicksPerSecond);
    if (seconds > most) {
        Log::Warn("OnServerTimeData: the server time {0} is out of range; the clock is kept", seconds);
        return;
    }
    // Taking off the time since start gives the server time at which the program started; adding
    // the running time to it yields the current server time. With 100 seconds sent and 2.5 seconds
    // running, the result is utcTime1970 + 1,000,000,000 - 25,000,000 ticks.
    const auto sinceStart = static_cast<std::int64_t>(std::trunc(engine::Time::RealtimeSinceStartup() * 1e7));
    Login().serverTimeAdjustment(SceneGlobalLogin::utcTime1970 + static_cast<std::int64_t>(seconds) * TicksPerSecond -
                                 sinceStart);
}

void NetReceiverGlobal::OnServerRequire(FlashResponseBase& reader)
{
    const int type = reader.ReadC_WORD();
    const std::int32_t ack = reader.ReadC_Int();
    reader.ReadC_Int();
    // Only type 1 with a nonzero code is an error to act on. Code 3 is just logged, while the
    // others return the player to the login with the message for that code.
    if (type != 1 || ack == 0) return;
    if (ack == 3) {
        Log::Warn("ACK_DUL_LOGIN try reconnect");
        return;
    }
    SceneServices::Game().SwitchLogin(LoginReason(LoginReasonType::LoginError, Login().GetLoginErrorMsg(ack)));
}

void NetReceiverGlobal::OnChangeMap(FlashResponseBase& reader)
{
    const int stageID = reader.ReadC_WORD();
    const int port = reader.ReadC_WORD();
    const std::string address = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    // Checked before anything is stored, so an unusable target leaves the stage, the server and
    // the connection as they were.
    if (port == 0 || address.empty()) {
        Log::Error("OnChangeMap");
        return;
    }
    GameGlobal::StageID = stageID;
    // The new server is set before the connection is dropped, so whatever reconnects afterwards
    // finds the new address.
    Login().SetLoginServer(address, port);
    NetManager::Instance().Disconnect(true);
}

void NetReceiverGlobal::OnPing(FlashResponseBase& reader)
{
    const std::uint16_t echo = reader.ReadC_WORD();
    const float stamp = Login().lastPingStamp();
    // 0 means that no ping is waiting for an answer.
    if (stamp == 0) return;
    // The echo holds the low 16 bits of the whole seconds of the stamp: for a stamp of 70000.5 it
    // must be 70000 - 65536 = 4464. Another value belongs to a different ping.
    if (echo != static_cast<std::uint16_t>(static_cast<std::int64_t>(stamp))) return;
    const double passed = engine::Time::RealtimeSinceStartup() - stamp;
    // Whole milliseconds, rounded down: 0.0425 seconds become 42.
    Login().lastPingTime(static_cast<int>(std::floor(passed * 1000.0)));
    // Clearing the stamp makes a repeated echo fall out at the zero check above, so it cannot
    // overwrite the measured time.
    Login().lastPingStamp(0);
}

// Each key names one group of values with its own layout, and each case must consume exactly that
// layout. PlayerStateEnd runs once, after all the records.
void NetReceiverGlobal::OnPlayerSyncState(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        switch (key) {
        case PSS_SUBDATA_DEFINE_MONEY:
            PlayerApply::PlayerStateMoney(reader.ReadC_Int());
            ReceiverPanels::MarkDirty({"Panel_frame", "Panel_hero_equip"});
            break;
        case PSS_SUBDATA_DEFINE_ENERGY: {
            // The four values are read into locals one by one, since the order of reads placed in
            // an argument list would not be fixed.
            const std::uint16_t energy = reader.ReadC_WORD();
            const std::uint16_t maxEnergy = reader.ReadC_WORD();
            // The refill time is sent as an i64; its low 32 bits count.
            const auto refill = static_cast<std::int32_t>(static_cast<std::uint64_t>(reader.ReadC_LONGLONG()));
            const std::int64_t untilFull = reader.ReadC_LONGLONG();
            PlayerApply::PlayerStateEnergy(energy, maxEnergy, refill, static_cast<float>(untilFull));
            ReceiverPanels::MarkDirty({"Panel_frame"});
            break;
        }
        case PSS_SUBDATA_DEFINE_CRAFTING:
            PlayerApply::PlayerStateCrafting(reader.ReadC_Int());
            ReceiverPanels::MarkDirty({"Panel_weapon", "Panel_rune"});
            break;
        case PSS_SUBDATA_DEFINE_UPGRADE_STONE:
            PlayerApply::PlayerStateUpgradeStone(reader.ReadC_Int());
            ReceiverPanels::MarkDirty({"Panel_weapon", "Panel_rune"});
            break;
        case PSS_SUBDATA_DEFINE_PLAYER_INFO: {
            const std::uint32_t showSkin = reader.ReadC_DWORD();
            const std::uint32_t supportWeapon = reader.ReadC_DWORD();
            const std::uint32_t inviteConfig = reader.ReadC_DWORD();
            PlayerApply::PlayerStateShow(static_cast<std::int32_t>(showSkin), inviteConfig);
            PlayerApply::SupportWeapon(static_cast<std::int32_t>(supportWeapon));
            ReceiverPanels::MarkDirty({"Panel_hero"});
            break;
        }
        case PSS_SUBDATA_DEFINE_LEVEL: {
            const int level = reader.ReadC_BYTE();
            const std::uint64_t exp = reader.ReadC_DWORDLONG();
            const std::uint64_t bottom = reader.ReadC_DWORDLONG();
            const std::uint64_t top = reader.ReadC_DWORDLONG();
            PlayerApply::PlayerStateLevel(level, exp, bottom, top);
            ReceiverPanels::MarkDirty({"Panel_frame"});
            PlayerGlobal& player = *PlayerGlobal::Instance();
            // Asks the level that is now stored, so this has to come after PlayerStateLevel.
            if (player.level() == 10)
                QXOrvoTunePlugin::OnPlayerLevel10(std::to_string(player.nPlayerGID()));
            break;
        }
        case PSS_SUBDATA_DEFINE_RENAME:
            PlayerApply::PlayerStateRenameCount(reader.ReadC_Int());
            ReceiverPanels::MarkDirty({"Panel_frame"});
            break;
        case PSS_SUBDATA_DEFINE_BUY_ENERGY:
            PlayerApply::PlayerStateBuyEnergyCount(reader.ReadC_Int());
            ReceiverPanels::MarkDirty({"Panel_frame"});
            break;
        case PSS_SUBDATA_DEFINE_FRIEND:
            PlayerApply::PlayerStateMaxFriend(static_cast<std::int32_t>(reader.ReadC_DWORD()));
            break;
        default:
            break;
        }
    });
    PlayerApply::PlayerStateEnd();
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
}

void NetReceiverGlobal::onFunctionStateData(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        switch (key) {
        case 1:
            PlayerApply::FunctionStateUnlocks(reader.readC_BitArray());
            // The unlocks concern whichever panel is active, so that one is refreshed and no panel
            // is named. IsTouched is asked first, so Instance is not called while the manager is
            // unused.
            if (PanelManager::IsTouched()) PanelManager::Instance()->MarkActivePanelDirty();
            break;
        case 2:
            PlayerApply::FunctionStateTutorials(reader.readC_BitArray());
            break;
        case 3:
            PlayerApply::FunctionStateScreenTutorials(reader.readC_BitArray());
            break;
        case 4:
            PlayerApply::FunctionStateVip(reader.ReadC_Int());
            break;
        default:
            break;
        }
    });
    PlayerApply::FunctionStateEnd();
}

void NetReceiverGlobal::OnUpdateBindToken(FlashResponseBase& reader)
{
    const auto ack = static_cast<std::uint8_t>(reader.ReadC_BYTE());
    const std::uint64_t token = reader.ReadC_DWORDLONG();
    PlayerApply::BindToken(ack, token);
}

void NetReceiverGlobal::onUpdatePlayerFlag(std::uint32_t, std::int32_t) {}

void NetReceiverGlobal::OnChangeNameAck(std::uint32_t, std::int32_t value)
{
    // The answer matters only to an open rename screen; without a panel manager or that panel it
    // is dropped.
    if (!PanelManager::IsTouched()) return;
    if (auto* screen = PanelManager::Instance()->GetPanel<IRenameScreen>("Panel_Rename")) screen->onRenameCallback(value);
}

void NetReceiverGlobal::onMailRewardFail(std::uint32_t, std::int32_t value)
{
    Log::Warn("Get Mail Reward Fail : {0}", value);
    OpenBox& open = MailRewardFailBox();
    ISceneGlobal& global = SceneServices::Global();
    // A new box is opened if there was none, if the last one is done, or if it belonged to another
    // scene global. Five failures in a row with the box left open thus give five log lines and one
    // box.
    if (!open.box || open.box->isDone || open.global != &global) {
        open.global = &global;
        open.box = global.RequestMsgbox_Warning(GameData::GetUIString(PanelUiDefine::PANEL_MAIL, 3), -1);
    }
    ReceiverPanels::MarkDirty({"Panel_mail"});
}

void NetReceiverGlobal::onDelMail(std::uint32_t, std::int32_t) {}

void NetReceiverGlobal::onRankResult(std::uint32_t, std::int32_t value) { PlayerApply::UpdateRankResult(value); }

void NetReceiverGlobal::OnUpdateData2Exp(std::uint32_t, std::int32_t value1, std::int32_t)
{
    // Widened with its sign, as the server's own code does: -1 is 2^64 - 1.
    PlayerApply::UpdateExp(static_cast<std::uint64_t>(static_cast<std::int64_t>(value1)));
    ReceiverPanels::MarkDirty({"Panel_frame"});
}

} // namespace game
