#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Routine.h"

namespace game {

// What the paid revival needs of the game around the battle: the scenes'
// message boxes, the cash shop, the player's premium points and revive
// request, whether this client only watches, and the revives recorded in
// the match's player slots (which the replay file keeps). The client
// registers its implementation for the life of a battle.
class PayRebornServices {
public:
    // The answer a message box closes with.
    enum class MsgboxAck { Yes = 0, No = 1, Close = 2, MoneyBuy = 3, GoldBuy = 4 };

    virtual ~PayRebornServices() = default;

    static PayRebornServices* Instance();
    static void SetInstance(PayRebornServices* services);

    // A Yes/No box (not in buy style) and a Confirm box with the default
    // caption. Each routine ends when its box is closed, with the MsgboxAck as
    // an int result.
    virtual RoutinePtr RequestMsgbox_YesNo(const std::string& text) = 0;
    virtual RoutinePtr RequestMsgbox_Confirm(const std::string& text) = 0;
    // The cash shop opened in battle mode; ends with true when the player
    // bought something, false when the shop was left without a purchase.
    virtual RoutinePtr ShowBattleShop() = 0;
    // Store points plus free points; they change when a purchase's reply arrives.
    virtual int nTotalPoint() const = 0;
    // Sends the revive request for the n-th paid revive of a unit in a stage;
    // ends with the server's answer code as an int result, or with no result
    // when no reply came (a lost connection, a cancelled request).
    virtual RoutinePtr coPayReborn(int stageID, int forMonsterID, int rebornTime) = 0;
    // This client watches (a replay or a live battle) and decides nothing.
    virtual bool isNotMainPlayer() const = 0;
    // The paid revives recorded in a player's match slot for one hero (by
    // unit data id) or for the side's towers; none when the slot or the
    // hero's entry is missing.
    virtual std::optional<int> GetRebornCount(std::uint32_t playerID, bool tower, int heroID) const = 0;
    virtual void SetRebornCount(std::uint32_t playerID, bool tower, int heroID, int count) = 0;

private:
    static PayRebornServices* instance_;
};

} // namespace game
