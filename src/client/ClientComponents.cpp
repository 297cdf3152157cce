/*
 * Fills a component registry by passing it through the registration function of each layer in
 * turn; which components a layer has is decided in that layer, so a new layer needs its include
 * and its call here.
 */
#include "client/ClientComponents.h"

#include "battle/BattleComponents.h"
#include "effects/EffectComponents.h"
#include "fx/ScreenEffectComponents.h"
#include "panels/FrameworkComponents.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/prepare/HeroPrepareComponents.h"
#include "ui/lobby/LobbyScreenComponents.h"
#include "ui/lobby/scene/LobbySceneBuilder.h"
#include "ui/login/LoginComponents.h"
#include "ui/shop/ShopComponents.h"
#include "ui/social/SocialComponents.h"
#include "voice/VoiceChatEvent.h"

namespace game {

// Works on the registry it is given and keeps no state, so a caller can fill one of its own
// instead of the shared one.
void RegisterClientComponents(engine::ComponentRegistry& registry)
{
    RegisterFrameworkComponents(registry);
    RegisterBattleComponents(registry);
    RegisterEffectComponents(registry);
    RegisterScreenEffectComponents(registry);
    RegisterBattleHudComponents(registry);
    RegisterVoiceChatComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterLobbyScreenComponents(registry);
    RegisterHeroComponents(registry);
    RegisterHeroPrepareComponents(registry);
    RegisterLoginComponents(registry);
    RegisterSocialComponents(registry);
    RegisterShopComponents(registry);
}

} // namespace game
