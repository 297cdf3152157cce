#pragma once

#include <cstdint>

namespace game {

struct AIThinkPass;
struct AttackNewPass;
struct BattleEndPass;
struct BuyWeaponPass;
struct HeroSetPass;
struct MovePass;
struct PlayerStatePass;
struct SkillPass;
struct SurrenderPass;
struct SwitchPass;
struct ThrowWeaponPass;

// The battle commands as the battle scene applies them: one operation per
// pass type, each given the sender's player id (0 for the server) and the
// decoded, range-checked pass. The payload's own checks are done; whether
// the named unit exists, belongs to the sender (UnitCommandOwnership) and
// may act is the scene's to check, alike on every client.
class FightPassHandler {
public:
    virtual ~FightPassHandler() = default;

    virtual void OnHeroSet(std::uint32_t playerID, const HeroSetPass& pass) = 0;
    virtual void OnSwitch(std::uint32_t playerID, const SwitchPass& pass) = 0;
    virtual void OnAIThink(std::uint32_t playerID, const AIThinkPass& pass) = 0;
    virtual void OnPlayerState(std::uint32_t playerID, const PlayerStatePass& pass) = 0;
    virtual void OnSurrender(std::uint32_t playerID, const SurrenderPass& pass) = 0;
    virtual void OnBattleEnd(std::uint32_t playerID, const BattleEndPass& pass) = 0;
    virtual void OnMove(std::uint32_t playerID, const MovePass& pass) = 0;
    // Passes 8 and 16 alike.
    virtual void OnSkill(std::uint32_t playerID, const SkillPass& pass) = 0;
    virtual void OnBuyWeapon(std::uint32_t playerID, const BuyWeaponPass& pass) = 0;
    virtual void OnAttackNew(std::uint32_t playerID, const AttackNewPass& pass) = 0;
    virtual void OnThrowWeapon(std::uint32_t playerID, const ThrowWeaponPass& pass) = 0;
};

} // namespace game
