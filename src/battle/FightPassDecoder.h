#pragma once

#include "battle/FightPassReceiver.h"

namespace game {

class FightPassHandler;

// The receiver the battle scene gives its battle queue: each pass the
// queue dispatches is decoded and checked here and handed on as data. A
// payload that does not decode is dropped with a warning that names the
// pass, the sender and the fault; every client drops the same pass, so they
// stay in step.
class FightPassDecoder : public FightPassReceiver {
public:
    explicit FightPassDecoder(FightPassHandler& handler) : handler_(handler) {}

    void OnHeroSet(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnSwitch(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnAIThink(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnPlayerState(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnMove(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnBattleEnd(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnSkillNew(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnSkillPos(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnBuyWeapon(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnAttackNew(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnThrowWeapon(std::uint32_t playerID, FlashResponseBase& frame) override;
    void OnSurrender(std::uint32_t playerID, FlashResponseBase& frame) override;

private:
    FightPassHandler& handler_;
};

} // namespace game
