#pragma once

#include <cstdint>

namespace game {

class FlashResponseBase;

// The decoding handlers of the fight passes: the battle scene implements
// them. Each is given the sender's player id (0 for the server) and the
// frame reader positioned at the payload; the payload comes from a peer and
// is checked before use.
class FightPassReceiver {
public:
    virtual ~FightPassReceiver() = default;

    virtual void OnHeroSet(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnSwitch(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnAIThink(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnPlayerState(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnMove(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnBattleEnd(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnSkillNew(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnSkillPos(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnBuyWeapon(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnAttackNew(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnThrowWeapon(std::uint32_t playerID, FlashResponseBase& frame) = 0;
    virtual void OnSurrender(std::uint32_t playerID, FlashResponseBase& frame) = 0;
};

} // namespace game
