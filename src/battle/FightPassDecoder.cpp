/*
 * Turns each raw battle command into a typed pass and hands it to the handler. Every method
 * follows the same path: the pass type's reader decodes the frame, then Deliver either logs the
 * refusal or calls the matching handler operation. Nothing is stored between calls, so the order
 * of the passes is left to the caller.
 */
#include "battle/FightPassDecoder.h"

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

namespace {

// The one place where a refusal is decided, so every pass type is dropped and logged alike. The
// type is passed in rather than taken from Pass, because SkillPass arrives under two types and the
// warning must name the one received.
template <class Pass, class Handler>
void Deliver(FightPassType type, std::uint32_t playerID, const DecodedPass<Pass>& decoded, Handler&& handle)
{
    if (!decoded) {
        Log::Warn("fight pass type {0} from player {1} refused: {2}", static_cast<int>(type), playerID,
                  decoded.error);
        return;
    }
    // The optional is known to hold a pass here, since the refusal above has returned. The handler
    // runs before Deliver returns, which is why the callers' lambdas may capture playerID by
    // reference.
    handle(*decoded.pass);
}

} // namespace

void FightPassDecoder::OnHeroSet(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(HeroSetPass::Type, playerID, HeroSetPass::Read(frame),
            [&](const HeroSetPass& pass) { handler_.OnHeroSet(playerID, pass); });
}

void FightPassDecoder::OnSwitch(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(SwitchPass::Type, playerID, SwitchPass::Read(frame),
            [&](const SwitchPass& pass) { handler_.OnSwitch(playerID, pass); });
}

void FightPassDecoder::OnAIThink(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(AIThinkPass::Type, playerID, AIThinkPass::Read(frame),
            [&](const AIThinkPass& pass) { handler_.OnAIThink(playerID, pass); });
}

void FightPassDecoder::OnPlayerState(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(PlayerStatePass::Type, playerID, PlayerStatePass::Read(frame),
            [&](const PlayerStatePass& pass) { handler_.OnPlayerState(playerID, pass); });
}

void FightPassDecoder::OnMove(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(MovePass::Type, playerID, MovePass::Read(frame),
            [&](const MovePass& pass) { handler_.OnMove(playerID, pass); });
}

void FightPassDecoder::OnBattleEnd(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(BattleEndPass::Type, playerID, BattleEndPass::Read(frame),
            [&](const BattleEndPass& pass) { handler_.OnBattleEnd(playerID, pass); });
}

// This type has its own reader, ReadSkillNew, but yields the same SkillPass as OnSkillPos, so both
// end in the handler's OnSkill. Swapping the two readers would still compile, as their results
// have the same type.
void FightPassDecoder::OnSkillNew(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(FightPassType::SkillNew, playerID, SkillPass::ReadSkillNew(frame),
            [&](const SkillPass& pass) { handler_.OnSkill(playerID, pass); });
}

void FightPassDecoder::OnSkillPos(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(FightPassType::SkillPos, playerID, SkillPass::Read(frame),
            [&](const SkillPass& pass) { handler_.OnSkill(playerID, pass); });
}

// A refused purchase shows the path: buy index 13 lies above the rent slot 12, so Read returns no
// pass, Deliver logs the reader's error with the player id, and the handler is not called.
void FightPassDecoder::OnBuyWeapon(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(BuyWeaponPass::Type, playerID, BuyWeaponPass::Read(frame),
            [&](const BuyWeaponPass& pass) { handler_.OnBuyWeapon(playerID, pass); });
}

void FightPassDecoder::OnAttackNew(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(AttackNewPass::Type, playerID, AttackNewPass::Read(frame),
            [&](const AttackNewPass& pass) { handler_.OnAttackNew(playerID, pass); });
}

void FightPassDecoder::OnThrowWeapon(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(ThrowWeaponPass::Type, playerID, ThrowWeaponPass::Read(frame),
            [&](const ThrowWeaponPass& pass) { handler_.OnThrowWeapon(playerID, pass); });
}

void FightPassDecoder::OnSurrender(std::uint32_t playerID, FlashResponseBase& frame)
{
    Deliver(SurrenderPass::Type, playerID, SurrenderPass::Read(frame),
            [&](const SurrenderPass& pass) { handler_.OnSurrender(playerID, pass); });
}

} // namespace game
