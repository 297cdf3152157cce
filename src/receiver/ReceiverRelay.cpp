/*
 * Passes relayed messages on to the code that uses them: chat and pings to the battle's relay
 * decoder, loading progress to the match, and voice messages to the voice proxy. Chat and pings
 * reach the decoder only while the battle scene is current, a battle exists and isNotMainPlayer is
 * false.
 */
#include "receiver/NetReceiverGlobal.h"

#include "battle/BattleRelayDecoder.h"
#include "battle/SceneBattle.h"
#include "net/FlashResponseBase.h"
#include "player/profile/MatchApply.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "voice/VoiceChatNetworkProxy.h"

#include <algorithm>

namespace game {

namespace {

// False as well when there is no scene controller or no current scene.
bool InBattleScene()
{
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    return scene != nullptr && scene->SceneName() == SceneNameDefine::MAIN_SCENE_BATTLE;
}

// Watching or replaying: the battle's chat and pings are not the local player's to see.
bool IsNotMainPlayer()
{
    // No battle gives false, so callers still have to check for a battle themselves.
    const SceneBattle* battle = SceneBattle::Instance();
    return battle != nullptr && battle->isNotMainPlayer();
}

} // namespace

void NetReceiverGlobal::OnBattleChat(std::uint32_t playerID, FlashResponseBase& reader)
{
    // A viewer's message is left unread, while outside a battle its two ints are consumed.
    if (IsNotMainPlayer()) return;
    SceneBattle* battle = InBattleScene() ? SceneBattle::Instance() : nullptr;
    if (battle == nullptr) {
        // Read and dropped.
        reader.ReadC_Int();
        reader.ReadC_Int();
        return;
    }
    battle->RelayDecoder().OnBattleChat(playerID, reader);
}

void NetReceiverGlobal::OnBattlePingSpot(std::uint32_t playerID, FlashResponseBase& reader)
{
    if (IsNotMainPlayer() || !InBattleScene()) return;
    if (SceneBattle* battle = SceneBattle::Instance()) battle->RelayDecoder().OnBattlePingSpot(playerID, reader);
}

void NetReceiverGlobal::OnBattleLoading(std::uint32_t playerID, FlashResponseBase& reader)
{
    // Progress is a percentage.
    const int progress = std::min(reader.ReadC_BYTE(), 100);
    PlayerApply::MatchLoading(playerID, progress);
}

void NetReceiverGlobal::OnFriendVoiceChat(std::uint32_t playerID, FlashResponseBase& reader)
{
    VoiceChatNetworkProxy::OnFriendVoiceChat(playerID, reader);
}

void NetReceiverGlobal::OnVoiceChat(FlashResponseBase& reader) { VoiceChatNetworkProxy::OnVoiceChat(reader); }

} // namespace game
