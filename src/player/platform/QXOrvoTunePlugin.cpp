#include "player/platform/QXOrvoTunePlugin.h"

#include "core/Log.h"
#include "player/platform/PlatformServices.h"
#include "player/profile/PlayerGlobal.h"

#include <string>

namespace game {

void QXOrvoTunePlugin::Awake() { Log::Info("attribution plug-in ready"); }

void QXOrvoTunePlugin::OnPlayerBuyGacha(int gashaID, int price, int price_reward_type)
{
    AttributionEvent event;
    event.name = "gacha_coin";
    PlayerGlobal* player = PlayerGlobal::Instance();
    event.playerId = static_cast<int>(player->playerID());
    event.level = player->level();
    event.contentId = gashaID;
    event.revenue = price;
    event.currency = std::to_string(price_reward_type);
    PlatformServices::Attribution().Track(event);
}

void QXOrvoTunePlugin::Registration(const std::string& gameId)
{
    if (gameId.empty())
        Log::Warn("QXOrvoTunePlugin: registration without a game id");
    AttributionEvent event;
    event.name = "registration";
    event.playerGID = gameId;
    PlatformServices::Attribution().Track(event);
}

} // namespace game
