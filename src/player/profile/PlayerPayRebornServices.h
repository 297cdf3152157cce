#pragma once

#include "rules/skills/PayRebornServices.h"

#include <functional>

namespace game {

// What a paid revive reads of the player data: the premium points (which the
// pay store installs), the revives kept in the match's player records, and
// the scenes' message boxes, and the revive request 48 of the stage entry.
// The cash shop in battle is the screens' (installed as the battle shop);
// without it the shop is left without a purchase.
class PlayerPayRebornServices final : public PayRebornServices {
public:
    RoutinePtr RequestMsgbox_YesNo(const std::string& text) override;
    RoutinePtr RequestMsgbox_Confirm(const std::string& text) override;
    RoutinePtr ShowBattleShop() override;
    int nTotalPoint() const override;
    RoutinePtr coPayReborn(int stageID, int forMonsterID, int rebornTime) override;
    bool isNotMainPlayer() const override;
    std::optional<int> GetRebornCount(std::uint32_t playerID, bool tower, int heroID) const override;
    void SetRebornCount(std::uint32_t playerID, bool tower, int heroID, int count) override;

    // Store points plus free points; 0 until the pay store installs its sum.
    static void SetTotalPoints(std::function<int()> points);
    // The cash shop's battle popup: a routine ending with true when a
    // purchase was settled. Empty restores the shop without a purchase.
    static void SetBattleShop(std::function<RoutinePtr()> shop);
    // Registers one for every battle.
    static void Install();
    static void Uninstall();
};

} // namespace game
