/*
 * Decodes chat and ping relays and passes them on to the handler. One that cannot be read is
 * logged with its sender and reason, then dropped, so the handler gets only decoded values.
 */
#include "battle/BattleRelayDecoder.h"

#include "battle/BattleChatRelay.h"
#include "battle/BattlePingRelay.h"
#include "battle/BattleRelayHandler.h"
#include "core/Log.h"

namespace game {

void BattleRelayDecoder::OnBattleChat(std::uint32_t playerID, FlashResponseBase& message)
{
    const auto decoded = BattleChatRelay::Read(message);
    if (!decoded) {
        Log::Warn("battle chat from player {0} refused: {1}", playerID, decoded.error);
        return;
    }
    // The pass may be dereferenced only because the check above has returned for a failed read.
    handler_.OnBattleChat(playerID, *decoded.pass);
}

void BattleRelayDecoder::OnBattlePingSpot(std::uint32_t playerID, FlashResponseBase& message)
{
    const auto decoded = BattlePingRelay::Read(message);
    if (!decoded) {
        Log::Warn("battle ping from player {0} refused: {1}", playerID, decoded.error);
        return;
    }
    handler_.OnBattlePingSpot(playerID, *decoded.pass);
}

} // namespace game
