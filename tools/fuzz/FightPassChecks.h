#pragma once
// What the fight-pass fuzz targets share: a frame's payload handed to the
// route of its pass type in the battle's pass table, as the battle queue
// hands it on, and a handler
// that holds every decoded pass to the rule the battle relies on: what a
// decoder accepts, its writer builds again into bytes that decode to the
// same pass. A pass that does not survive its own bytes would play one way
// here and another on the peer that received what this client sent.
#include "battle/AIThinkPass.h"
#include "battle/AttackNewPass.h"
#include "battle/BattleEndPass.h"
#include "battle/BuyWeaponPass.h"
#include "battle/FightPassHandler.h"
#include "battle/FightPassTable.h"
#include "battle/FightPassType.h"
#include "battle/HeroSetPass.h"
#include "battle/MovePass.h"
#include "battle/PlayerStatePass.h"
#include "battle/SkillPass.h"
#include "battle/SurrenderPass.h"
#include "battle/SwitchPass.h"
#include "battle/ThrowWeaponPass.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace fuzz {

// Writes a pass's payload and reads it back with `read`: it must come back
// equal, or the run stops.
template <class Pass, class Read>
void ExpectRebuilds(const Pass& pass, Read read)
{
    game::FlashBaseRequest request(game::FightPassLayout::CMD_FIGHT_PASS);
    pass.WritePayload(request);
    const auto& written = request.GetBuffer();
    // The reader starts behind a u16 message id, as the queue hands it on.
    std::vector<std::uint8_t> again = {7, 0};
    again.insert(again.end(), written.begin() + 2, written.end());
    game::FlashResponseBase frame(std::move(again));
    const auto decoded = read(frame);
    if (!decoded || !(*decoded.pass == pass)) __builtin_trap();
}

class RebuildingHandler final : public game::FightPassHandler {
public:
    void OnHeroSet(std::uint32_t, const game::HeroSetPass& pass) override { ExpectRebuilds(pass, game::HeroSetPass::Read); }
    void OnSwitch(std::uint32_t, const game::SwitchPass& pass) override { ExpectRebuilds(pass, game::SwitchPass::Read); }
    void OnAIThink(std::uint32_t, const game::AIThinkPass& pass) override { ExpectRebuilds(pass, game::AIThinkPass::Read); }
    void OnPlayerState(std::uint32_t, const game::PlayerStatePass& pass) override
    {
        ExpectRebuilds(pass, game::PlayerStatePass::Read);
    }
    void OnSurrender(std::uint32_t, const game::SurrenderPass& pass) override
    {
        ExpectRebuilds(pass, game::SurrenderPass::Read);
    }
    void OnBattleEnd(std::uint32_t, const game::BattleEndPass& pass) override
    {
        ExpectRebuilds(pass, game::BattleEndPass::Read);
    }
    void OnMove(std::uint32_t, const game::MovePass& pass) override { ExpectRebuilds(pass, game::MovePass::Read); }
    // Pass 16 is written in the layout of pass 8.
    void OnSkill(std::uint32_t, const game::SkillPass& pass) override { ExpectRebuilds(pass, game::SkillPass::Read); }
    void OnBuyWeapon(std::uint32_t, const game::BuyWeaponPass& pass) override
    {
        ExpectRebuilds(pass, game::BuyWeaponPass::Read);
    }
    void OnAttackNew(std::uint32_t, const game::AttackNewPass& pass) override
    {
        ExpectRebuilds(pass, game::AttackNewPass::Read);
    }
    void OnThrowWeapon(std::uint32_t, const game::ThrowWeaponPass& pass) override
    {
        ExpectRebuilds(pass, game::ThrowWeaponPass::Read);
    }
};

// The battle's rows that read a payload (all but the empty pass), in the
// table's order.
inline const game::FightPassTable& Decoders()
{
    static RebuildingHandler handler;
    static const game::FightPassTable decoders = [] {
        game::FightPassTable rows;
        for (game::FightPassRow& row : game::BattleFightPasses(handler))
            if (row.route) rows.push_back(std::move(row));
        return rows;
    }();
    return decoders;
}

// A received frame (u16 7, u32 sender, u16 serial, u16 turn, u16 type,
// payload) to the route of its type; a type without one is skipped, as
// the queue skips it.
inline void DecodeReceivedFrame(const std::vector<std::uint8_t>& bytes)
{
    game::FlashResponseBase frame{std::vector<std::uint8_t>(bytes)};
    const std::uint32_t sender = frame.ReadC_DWORD();
    (void)frame.ReadC_WORD();
    (void)frame.ReadC_WORD();
    const auto type = static_cast<game::FightPassType>(frame.ReadC_WORD());
    for (const game::FightPassRow& row : Decoders())
        if (row.type == type) row.route(row.type, sender, frame);
}

} // namespace fuzz
