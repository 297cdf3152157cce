/*
 * Routes messages relayed from players. Battle chat and pings pass two checks, that the local user
 * is a participant and that the battle scene is the current one, and are then decoded into calls
 * on one replaceable handler. If none was installed, a default handler is made on first need.
 * Loading progress goes to the match code and voice messages to the voice proxy, without those
 * checks.
 */
#include "net/receiver/NetReceiverGlobal.h"

#include "battle/flow/BattleChatRelay.h"
#include "battle/flow/BattlePingRelay.h"
#include "battle/flow/BattleRelayDecoder.h"
#include "battle/flow/BattleRelayHandler.h"
#include "battle/flow/SceneBattle.h"
#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "player/profile/MatchApply.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "voice/VoiceChatNetworkProxy.h"

#include <algorithm>

namespace game {

namespace {

// Until the battle screen takes them: a chat line goes to the battle
// scene's check of its unit, a ping mark is only logged.
class SceneBattleRelayHandler final : public BattleRelayHandler {
public:
    void OnBattleChat(std::uint32_t playerID, const BattleChatRelay& chat) override
    {
        // Without a battle scene object the line is dropped.
        if (SceneBattle* battle = SceneBattle::Instance()) battle->ReceiveChat(playerID, chat.lineNumber, chat.unitID);
    }
    void OnBattlePingSpot(std::uint32_t playerID, const BattlePingRelay& ping) override
    {
        Log::Info("ping {0} of player {1} on unit {2} at ({3}, {4})", ping.textNumber, playerID, ping.unitID,
                  ping.cell.x, ping.cell.y);
    }
};

// Both the installer and the lookup use this one slot, returned by reference so that they can
// replace its content. Being a local static, it is built on first use.
std::shared_ptr<BattleRelayHandler>& InstalledRelayHandler()
{
    static std::shared_ptr<BattleRelayHandler> handler;
    return handler;
}

BattleRelayHandler& RelayHandler()
{
    auto& handler = InstalledRelayHandler();
    if (!handler) handler = std::make_shared<SceneBattleRelayHandler>();
    return *handler;
}

bool InBattleScene()
{
    // A controller not yet touched and a controller without a scene both count as not being in
    // battle.
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    return scene != nullptr && scene->SceneName() == SceneNameDefine::MAIN_SCENE_BATTLE;
}

// Watching or replaying: the battle's chat and pings are not the local player's to see.
bool IsNotMainPlayer()
{
    const SceneBattle* battle = SceneBattle::Instance();
    return battle != nullptr && battle->isNotMainPlayer();
}

} // namespace

void NetReceiverGlobal::InstallBattleRelayHandler(std::shared_ptr<BattleRelayHandler> handler)
{
    // Passing null empties the slot, and the next relay then creates the default handler again.
    InstalledRelayHandler() = std::move(handler);
}

void NetReceiverGlobal::OnBattleChat(std::uint32_t playerID, FlashResponseBase& reader)
{
    if (IsNotMainPlayer()) return;
    if (!InBattleScene()) {
        // Read and dropped.
        reader.ReadC_Int();
        reader.ReadC_Int();
        return;
    }
    BattleRelayDecoder(RelayHandler()).OnBattleChat(playerID, reader);
}

void NetReceiverGlobal::OnBattlePingSpot(std::uint32_t playerID, FlashResponseBase& reader)
{
    if (IsNotMainPlayer() || !InBattleScene()) return;
    BattleRelayDecoder(RelayHandler()).OnBattlePingSpot(playerID, reader);
}

void NetReceiverGlobal::OnBattleLoading(std::uint32_t playerID, FlashResponseBase& reader)
{
    // Progress is a percentage.
    const int progress = std::min(reader.ReadC_BYTE(), 100);
    // Values above 100 were cut, so a byte of 180 arrives as 100.
    PlayerApply::MatchLoading(playerID, progress);
}

void NetReceiverGlobal::OnFriendVoiceChat(std::uint32_t playerID, FlashResponseBase& reader)
{
    VoiceChatNetworkProxy::OnFriendVoiceChat(playerID, reader);
}

void NetReceiverGlobal::OnVoiceChat(FlashResponseBase& reader) { VoiceChatNetworkProxy::OnVoiceChat(reader); }

} // namespace game
