/*
 * Connects a paid revive with the scenes and the match data: message boxes, premium points, the
 * battle shop, the revive request and the revive counts. Points and shop come from two replaceable
 * functions, looked up at each call, with a fallback while one is empty. Boxes, shop and request
 * hand back routines that the caller waits on for a result, while counts are read and written at
 * once in the match's player records. One shared object serves as the registered instance.
 */
#include "player/profile/PlayerPayRebornServices.h"

#include "battle/ManagerReplay.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "design/SkinDataPacket.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/StageManager.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"

#include <memory>

namespace game {

namespace {

// The setter assigns through this reference; being a local static, the holder exists from its
// first use, whatever order other statics start in.
std::function<int()>& TotalPoints()
{
    static std::function<int()> points;
    return points;
}

// The box's answer as the paid revive reads it: an int result.
Task coAnswerOf(ISceneGlobal::MsgboxPtr box)
{
    // Waits for the box first, since ack holds the player's choice only once the box has ended.
    co_yield RoutinePtr(box);
    co_yield QxCoroutine::Return(static_cast<int>(box->ack));
}

std::function<RoutinePtr()>& BattleShop()
{
    static std::function<RoutinePtr()> shop;
    return shop;
}

// Ends with false, the same result type an installed shop gives, so the caller needs no separate
// case for a missing shop.
Task coShopWithoutPurchase()
{
    Log::Warn("no cash shop opens in this battle: nothing was bought");
    co_yield QxCoroutine::Return(false);
}

// The answer code of request 48 as the result; none when it got no reply.
Task coRebornAnswer(std::shared_ptr<FlashAsyncRequest> request)
{
    // Checks again at each resume, so waiting for the server does not block the frame.
    while (!request->isDone())
        co_yield nullptr;
    if (request->response()) co_yield QxCoroutine::Return(static_cast<int>(request->response()->ReadAnswerCode()));
}

// The record of the player of that id, or null.
std::shared_ptr<MatchPlayer> PlayerOf(std::uint32_t playerID)
{
    for (const auto& player : ManagerMatch::Instance()->PlayerList()) {
        if (player->PlayerID == playerID)
            return player;
    }
    return nullptr;
}

// The hero slot whose skin puts that unit on the board, or -1.
int SlotOf(const MatchPlayer& player, int unitDataID)
{
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    for (std::size_t slot = 0; slot < player.HeroID.size(); ++slot) {
        // An empty slot is passed over but keeps its index: with HeroID {0, 7} a match on hero 7
        // gives slot 1, which also indexes SkinIndex and RebornCount.
        if (player.HeroID[slot] <= 0)
            continue;
        // Without skin data no slot can match, and the result is -1.
        const SkinGameData* skin = skins ? skins->GetHeroSkin(player.HeroID[slot], player.SkinIndex[slot]) : nullptr;
        if (skin != nullptr && skin->MonsterID == unitDataID)
            return static_cast<int>(slot);
    }
    return -1;
}

PlayerPayRebornServices& Services()
{
    static PlayerPayRebornServices services;
    return services;
}

} // namespace

RoutinePtr PlayerPayRebornServices::RequestMsgbox_YesNo(const std::string& text)
{
    return coAnswerOf(SceneServices::Global().RequestMsgbox_YesNo(text, false));
}

RoutinePtr PlayerPayRebornServices::RequestMsgbox_Confirm(const std::string& text)
{
    return coAnswerOf(SceneServices::Global().RequestMsgbox_Confirm(text, ""));
}

RoutinePtr PlayerPayRebornServices::ShowBattleShop()
{
    const auto& shop = BattleShop();
    return shop ? shop() : RoutinePtr(coShopWithoutPurchase());
}

int PlayerPayRebornServices::nTotalPoint() const
{
    const auto& points = TotalPoints();
    return points ? points() : 0;
}

RoutinePtr PlayerPayRebornServices::coPayReborn(int stageID, int forMonsterID, int rebornTime)
{
    return coRebornAnswer(StageManager::coPayReborn(stageID, forMonsterID, rebornTime));
}

bool PlayerPayRebornServices::isNotMainPlayer() const
{
    return ManagerReplay::Instance().ReplayMode || ManagerMatch::Instance()->isViewMode();
}

// No value means the player or the unit is unknown, which differs from a known count of 0. Despite
// its name, heroID is compared with the skin's MonsterID, not with the ids in HeroID.
std::optional<int> PlayerPayRebornServices::GetRebornCount(std::uint32_t playerID, bool tower, int heroID) const
{
    const std::shared_ptr<MatchPlayer> player = PlayerOf(playerID);
    if (!player)
        return std::nullopt;
    // A tower has one count per player, so heroID is not looked at.
    if (tower)
        return player->TowerRebornCount;
    const int slot = SlotOf(*player, heroID);
    if (slot < 0)
        return std::nullopt;
    return player->RebornCount[static_cast<std::size_t>(slot)];
}

// Finds the count the same way as GetRebornCount; an unknown player or unit leaves every record
// unchanged.
void PlayerPayRebornServices::SetRebornCount(std::uint32_t playerID, bool tower, int heroID, int count)
{
    const std::shared_ptr<MatchPlayer> player = PlayerOf(playerID);
    if (!player)
        return;
    if (tower) {
        player->TowerRebornCount = count;
        return;
    }
    const int slot = SlotOf(*player, heroID);
    if (slot >= 0)
        player->RebornCount[static_cast<std::size_t>(slot)] = count;
}

void PlayerPayRebornServices::SetTotalPoints(std::function<int()> points) { TotalPoints() = std::move(points); }

void PlayerPayRebornServices::SetBattleShop(std::function<RoutinePtr()> shop) { BattleShop() = std::move(shop); }

void PlayerPayRebornServices::Install() { PayRebornServices::SetInstance(&Services()); }

void PlayerPayRebornServices::Uninstall()
{
    // Clears the registration only while it is still this object, so services registered later by
    // someone else stay in place.
    if (PayRebornServices::Instance() == &Services())
        PayRebornServices::SetInstance(nullptr);
}

} // namespace game
