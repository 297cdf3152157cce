/*
 * Binds the battle's pass types to the operations of one handler. Route makes a closure for each
 * row but Void's; it decodes the payload, then either calls the handler or ends in
 * RefuseFightPass, which logs and changes nothing. A payload that fails to decode thus never
 * reaches the handler.
 */
#include "battle/FightPassTable.h"

#include "battle/AIThinkPass.h"
#include "battle/AttackNewPass.h"
#include "battle/BattleEndPass.h"
#include "battle/BuyWeaponPass.h"
#include "battle/FightPassHandler.h"
#include "battle/HeroSetPass.h"
#include "battle/MovePass.h"
#include "battle/PlayerStatePass.h"
#include "battle/SkillPass.h"
#include "battle/SurrenderPass.h"
#include "battle/SwitchPass.h"
#include "battle/ThrowWeaponPass.h"
#include "core/Log.h"

namespace game {

void RefuseFightPass(FightPassType type, std::uint32_t playerID, std::string_view error)
{
    Log::Warn("fight pass type {0} from player {1} refused: {2}", static_cast<int>(type), playerID, error);
}

// The routes capture the handler by reference, so it must outlive the table and every copy of a
// route.
FightPassTable BattleFightPasses(FightPassHandler& handler)
{
    using H = FightPassHandler;
    // Void's null route is an empty std::function, which throws when called: test a route before
    // calling it.
    return {
        {FightPassType::HeroSet, Route(handler, &H::OnHeroSet)},
        {FightPassType::Switch, Route(handler, &H::OnSwitch)},
        {FightPassType::AIThink, Route(handler, &H::OnAIThink)},
        {FightPassType::PlayerState, Route(handler, &H::OnPlayerState)},
        {FightPassType::Void, nullptr},
        {FightPassType::Move, Route(handler, &H::OnMove)},
        // Passes 16 and 8 carry one command; 16 has a narrower skill id.
        {FightPassType::SkillNew, Route(handler, &H::OnSkill, &SkillPass::ReadSkillNew)},
        {FightPassType::SkillPos, Route(handler, &H::OnSkill)},
        {FightPassType::BuyWeapon, Route(handler, &H::OnBuyWeapon)},
        {FightPassType::AttackNew, Route(handler, &H::OnAttackNew)},
        {FightPassType::ThrowWeapon, Route(handler, &H::OnThrowWeapon)},
        {FightPassType::Surrender, Route(handler, &H::OnSurrender)},
        {FightPassType::BattleEnd, Route(handler, &H::OnBattleEnd)},
    };
}

} // namespace game
