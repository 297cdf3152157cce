// Join, break, revert and refine on the item detail screen, and the commit
// of what is held back when the screen closes.

#include "ui/hero/detail/PanelShowWeapon.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneServices.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"

#include <algorithm>

namespace game {

namespace {

constexpr int FunctionJoin = 11;
constexpr int FunctionRefine = 13;
constexpr int FunctionBreak = 16;
constexpr int RewardCrafting = 5;
constexpr int RewardUpgradeStone = 6;
// The first byte of a CMD_WEAPON or CMD_RUNE request, which tells the server what to do with the
// item.
constexpr std::uint8_t OpJoin = 1, OpBreak = 2, OpRefine = 3;
constexpr int RefineWithoutRecord = 255;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

bool Unlocked(int function) { return FunctionStateManager::Instance().CheckFunctionState(function); }

// Both coCommit and coRefine send through here, so a send function set in requests sees every
// request of theirs. Without one the request goes to NetManager.
void SendRequest(const std::shared_ptr<FlashAsyncRequest>& request, const PanelShowWeapon::Requests& requests) {
    if (requests.send)
        requests.send(request);
    else
        NetManager::Instance().SendAsync(request);
}

} // namespace

// Reached through a function so that tests can hand in their own.
PanelShowWeapon::Requests& ShowWeaponRequests();

// What one join takes from m_craft. A missing record gives 0, which would read as a free join, so
// coClickJoin and BreakAck make sure of the record before they ask.
int PanelShowWeapon::JoinCost() const {
    if (ItemType == eShowItemType::RUNE) {
        const SingleRune* rune = ManagerRune::Instance().GetItem(ItemId);
        return rune ? rune->Fusion() : 0;
    }
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(ItemId);
    return weapon ? weapon->Fusion() : 0;
}

// What breaking one copy adds to m_craft. RevertBreakInPlace takes the same figure off again, so a
// break and its revert must ask for the same item or the balance drifts.
int PanelShowWeapon::BreakGain() const {
    if (ItemType == eShowItemType::RUNE) {
        const SingleRune* rune = ManagerRune::Instance().GetItem(ItemId);
        return rune ? rune->Division() : 0;
    }
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(ItemId);
    return weapon ? weapon->Division() : 0;
}

// ItemType is looked at first, since a rune's id must not be searched for among the weapons.
bool PanelShowWeapon::IsUniqueWeapon() const {
    const SingleWeapon* weapon = ItemType == eShowItemType::WEAPON ? ManagerWeapon::Instance().GetItem(ItemId) : nullptr;
    return weapon && weapon->IsUnique();
}

// The copies in the player's own record. Count() is the number on the screen, and the two differ
// while a join or break is held back.
int PanelShowWeapon::OwnedCount() const {
    if (ItemType == eShowItemType::RUNE) {
        const SingleRune* rune = ManagerRune::Instance().GetItem(ItemId);
        return rune ? rune->Count : 0;
    }
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(ItemId);
    return weapon ? weapon->Count() : 0;
}

// Drops the screen's own figures and takes crafting and count from the player's data again, after
// a commit that was refused or got no answer. ShowType goes back to EQUIP so that coClickClose
// finds nothing held and sends nothing.
void PanelShowWeapon::BackToPlayerData() {
    m_craft = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Crafting() : 0;
    Count(OwnedCount());
    ShowType = eShowType::EQUIP;
    MarkUIDirty();
}

// Undoes a held break on the screen alone, as nothing has been sent for it yet. With m_craft at
// 100 and a gain of 20, the break showed 120 and one copy less; this brings back 100 and the copy.
// The caller sees to the effect or the redraw.
void PanelShowWeapon::RevertBreakInPlace() {
    m_craft -= BreakGain();
    PlaySound(seCardBreakRecover);
    Count(Count() + 1);
    ShowType = eShowType::EQUIP;
}

// The join button either takes back a held break or makes a new join. A join changes the numbers
// on the screen at once but is held back: it is sent when the next join is made or when the screen
// closes. Three joins in a row thus send two requests, and the close sends the third.
Task PanelShowWeapon::coClickJoin(engine::GameObject&) {
    if (isPlayingFx) co_return;
    if (!Unlocked(FunctionJoin)) {
        co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(FunctionJoin), ""));
        co_return;
    }
    const bool rune = ItemType == eShowItemType::RUNE;
    const SingleRune* runeRecord = rune ? ManagerRune::Instance().GetItem(ItemId) : nullptr;
    const SingleWeapon* weapon = rune ? nullptr : ManagerWeapon::Instance().GetItem(ItemId);
    if (rune ? !runeRecord : !weapon) co_return;
    // The revert stands ahead of the limit and the cost, because giving back a copy just broken
    // must work even when m_craft could not pay for a join.
    if (ShowType == eShowType::DESTORY_RECOVER) {
        RevertBreakInPlace();
        PlayEffectRevert(rune ? fxRevertBreakRn.Get() : fxRevertBreakWp.Get());
        co_return;
    }
    const int count = Count();
    // A rune of rarity 4 may be held once, other runes four times, a plain weapon twice. For a
    // unique weapon the total count decides, with the held part of the shown count added. A total
    // of 97 with 3 shown and 2 on record gives 98 and passes; a total of 98 gives 99 and is
    // refused.
    bool refused;
    if (rune)
        refused = runeRecord->Rarity() == 4 ? count >= 1 : count >= 4;
    else if (weapon->IsUnique())
        refused = weapon->GetTotalCount() + count - weapon->Count() > 98;
    else
        refused = count >= 2;
    if (refused) {
        co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(GameData::GetCommonString(JoinLimitString), ""));
        co_return;
    }
    const int cost = JoinCost();
    if (m_craft < cost) {
        co_yield SceneServices::Global().coRewardNotEnough(RewardCrafting);
        co_return;
    }
    // Price and count move before any request goes out, so the player sees the join at once.
    m_craft -= cost;
    PlaySound(rune ? seRuneCraft : seWeaponCraft);
    Count(count + 1);
    if (ShowType == eShowType::COMPOSE_RECOVER) {
        // The join held back goes now; the new one is held in its place.
        co_yield coCommit(OpJoin);
        // After a refusal or a lost answer BackToPlayerData has already reset the numbers, the new
        // join's included, so there is nothing to play an effect for.
        if (!lastCommitOk_) co_return;
    } else {
        ShowType = eShowType::COMPOSE_RECOVER;
    }
    PlayEffectJoin(rune ? fxJoinRn.Get() : fxJoinWp.Get(), rune ? fxJoinRn_itemMaker.Get() : fxJoinWp_itemMaker.Get());
}

// Collects the heroes with a page that would run short if a copy went. The box that asks before a
// break or a refine gets their ids.
std::vector<int> PanelShowWeapon::AffectedHeroes() const {
    std::vector<int> ids;
    for (SingleHero* hero : ManagerHero::Instance().GetSortHeros(0, true, false))
        if (hero && !CheckEquipCanBreak(hero)) ids.push_back(hero->ID());
    return ids;
}

// False as soon as one page uses at least as many copies as are shown, because it could not do
// without one. With two copies shown, a page that uses both gives false and a page that uses one
// does not. No hero, or an item that is neither weapon nor rune, gives true.
bool PanelShowWeapon::CheckEquipCanBreak(const SingleHero* hero) const {
    if (!hero) return true;
    if (ItemType == eShowItemType::WEAPON) {
        const int shown = WeaponPage ? WeaponPage->GetWeaponCount() : Count();
        for (int i = 0; i < hero->GetWeaponPageCount(); ++i) {
            if (hero->ID() == HeroID && i == EquipID) continue;
            const SingleEquipWeapon* page = hero->GetWeaponPage(i);
            if (page && page->GetEquippedCount(ItemId) >= shown) return false;
        }
    } else if (ItemType == eShowItemType::RUNE) {
        const int shown = RunePage ? RunePage->RuneCount() : Count();
        for (int i = 0; i < hero->RunePageCount(); ++i) {
            const SingleEquipRune* page = hero->GetRunePage(i);
            if (page && page->GetEquipCountByRuneID(ItemId, 13) >= shown) return false;
        }
    }
    return true;
}

// Asks the player where needed and leaves the work to BreakAck. With a join held no question
// comes, since the press then only takes that join back and costs no copy.
Task PanelShowWeapon::coClickBreak(engine::GameObject&) {
    if (isPlayingFx) co_return;
    if (!Unlocked(FunctionBreak)) {
        co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(FunctionBreak), ""));
        co_return;
    }
    const std::vector<int> affected = AffectedHeroes();
    if (!ClientPrefs::NotificationWeapon() && ShowType != eShowType::COMPOSE_RECOVER) {
        auto box = SceneServices::Global().RequestMsgbox_Disassemble(1, affected);
        co_yield RoutinePtr(box);
        co_yield BreakAck(box->ack);
    } else {
        co_yield BreakAck(MsgboxAck::Yes);
    }
}

// Takes back a held join or breaks one copy. Breaks are held back the way joins are in
// coClickJoin: the first sets DESTORY_RECOVER, and each further one sends the break before it and
// is held in its place.
Task PanelShowWeapon::BreakAck(MsgboxAck ack) {
    if (ack != MsgboxAck::Yes) co_return;
    const bool rune = ItemType == eShowItemType::RUNE;
    if (rune ? !ManagerRune::Instance().GetItem(ItemId) : !ManagerWeapon::Instance().GetItem(ItemId)) co_return;
    // The last copy of the support weapon has to stay. With two copies shown one may still go.
    if (!rune && ItemId == ManagerWeapon::Instance().SupportWeaponID() && Count() == 1) {
        co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(GetUIString(OnlySupportWeaponString), ""));
        co_return;
    }
    // The held join has not been sent, so taking it back is a matter of figures: the cost returns,
    // the copy goes, and EQUIP marks that nothing is held any more.
    if (ShowType == eShowType::COMPOSE_RECOVER) {
        m_craft += JoinCost();
        PlaySound(rune ? seRuneCraftRecover : seWeaponCraftRecover);
        Count(Count() - 1);
        ShowType = eShowType::EQUIP;
        PlayEffectRevert(rune ? fxRevertJoinRn.Get() : fxRevertJoinWp.Get());
        co_return;
    }
    m_craft += BreakGain();
    PlaySound(seCardBreak);
    Count(Count() - 1);
    if (ShowType == eShowType::DESTORY_RECOVER) {
        co_yield coCommit(OpBreak);
        if (!lastCommitOk_) co_return;
    } else {
        ShowType = eShowType::DESTORY_RECOVER;
    }
    PlayEffectBreak(rune ? fxBreakRn.Get() : fxBreakWp.Get());
}

Task PanelShowWeapon::coJoin() { co_yield coCommit(OpJoin); }
Task PanelShowWeapon::coBreak() { co_yield coCommit(OpBreak); }

// Sends one join or break for the shown item and waits for the answer. The outcome is left in
// lastCommitOk_, which starts as false and turns true only on answer code 0. Callers have to read
// it right after their co_yield, before another commit writes it.
Task PanelShowWeapon::coCommit(std::uint8_t operation) {
    lastCommitOk_ = false;
    const std::uint16_t command = ItemType == eShowItemType::WEAPON ? CMD_WEAPON : ItemType == eShowItemType::RUNE ? CMD_RUNE : 0;
    if (command == 0) co_return;
    Requests& requests = ShowWeaponRequests();
    const auto blocking = [&requests] { return requests.isBlocking ? requests.isBlocking() : NetManager::Instance().IsBlocking(); };
    // A commit never goes while another request waits (the server answers
    // one at a time): it waits its turn instead of being dropped, which
    // would leave the change shown but never made.
    while (blocking()) co_yield nullptr;
    // Taken once, so that the request and the log line name the same item even if OnSetUpdate puts
    // another one on the screen during the wait for the answer.
    const int itemId = ItemId;
    auto request = std::make_shared<FlashAsyncRequest>(command);
    request->WriteUInt8(operation);
    request->WriteUInt32(static_cast<std::uint32_t>(itemId));
    request->WriteUInt8(1);
    SendRequest(request, requests);
    while (!request->isDone()) co_yield nullptr;
    if (!request->response()) {
        Log::Warn("Panel_show_weapon: operation {0} on item {1} got no answer; the numbers go back to the player's",
                  int(operation), itemId);
        BackToPlayerData();
        co_return;
    }
    // An empty answer reads as 0, as the server's pushes then carry the result.
    const int code = request->response()->ReadUInt8();
    if (code != 0) {
        co_yield SceneServices::Global().coShowMsgBoxAck(code);
        BackToPlayerData();
        co_return;
    }
    lastCommitOk_ = true;
}

// Settles what is held back, then plays the way out and hides the screen. A held join is waited
// for before the animation starts. While isPlayingFx is set the press does nothing.
Task PanelShowWeapon::coClickClose(engine::GameObject&) {
    if (isPlayingFx) co_return;
    if (ShowType == eShowType::COMPOSE_RECOVER) {
        co_yield coCommit(OpJoin);
    } else if (ShowType == eShowType::DESTORY_RECOVER) {
        // The last copy of a unique weapon other than the first variant
        // (id ending in 1) is asked about again: the player loses it for good.
        if (IsUniqueWeapon() && ItemId % 10 != 1 && Count() == 0) {
            auto box = SceneServices::Global().RequestMsgbox_YesNo(GetUIString(LastUniqueQuestionString), false);
            co_yield RoutinePtr(box);
            // Nothing has been sent at this point, so a no only needs the figures put back, and
            // the screen stays open.
            if (box->ack != MsgboxAck::Yes) {
                RevertBreakInPlace();
                MarkUIDirty();
                co_return;
            }
            co_yield coCommit(OpBreak);
        } else {
            // The break goes while the screen closes.
            GetWorker() + RoutinePtr(coCommit(OpBreak));
        }
    }
    if (useAnim) {
        // Join, break, refine and close all return at once while this is set, so no press can
        // change the item while it moves away.
        isPlayingFx = true;
        Show(goRefresh, false);
        for (aFuncButton* button : Buttons()) button->SetActive(false);
        for (auto* label : {txtChip.Get(), txtRefineStone.Get(), txtDiamon.Get()})
            if (label) label->GetGameObject().SetActive(false);
        Show(btnBack, false);
        if (engine::GameObject* item = ShownItem()) {
            engine::ObjectTweens::Move(item->GetTransform(), oPos, ANIM_DURATION)->SetEase(engine::Ease::InOutSine);
            engine::ObjectTweens::Scale(item->GetTransform(), oScale, ANIM_DURATION)->SetEase(engine::Ease::InOutSine);
        }
        // The fade runs on its own and may still step when the panel is gone, so its callback
        // holds a Ref and checks it each time.
        engine::Ref<PanelShowWeapon> self(this);
        engine::TweenManager::Default()
            .To(GetBackgroundAlpha(), 0.0001f, ANIM_DURATION, [self](const float& v) {
                if (PanelShowWeapon* panel = self.Get()) panel->SetBackgroundAlpha(v);
            })
            ->SetTarget(this);
        co_yield QxWaitForSeconds(ANIM_DURATION);
        isPlayingFx = false;
    }
    co_yield nullptr;
    SetActive(false);
    ResetAnim();
}

// True when the page can spare a copy of the shown weapon. coRefine passes such pages over, and
// because a missing page also gives true, it can use the pages that are left without a null check.
bool PanelShowWeapon::CheckWeaponCanBreak(const SingleEquipWeapon* page) const {
    if (!page || ItemType == eShowItemType::RUNE) return true;
    const int shown = WeaponPage ? WeaponPage->GetWeaponCount() : Count();
    return page->GetEquippedCount(ItemId) < shown;
}

// All conditions are checked before the player is asked: the unlock, the record, the last support
// weapon, a unique weapon with a copy left, and the stones or points. The server's answer in
// coRefine still has the last word.
Task PanelShowWeapon::coClickRefine(engine::GameObject& btn) {
    if (isPlayingFx) co_return;
    if (!Unlocked(FunctionRefine)) {
        co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(FunctionRefine), ""));
        co_return;
    }
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(ItemId);
    if (!weapon) co_return;
    if (ItemId == ManagerWeapon::Instance().SupportWeaponID() && Count() == 1) {
        co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(GetUIString(OnlySupportWeaponString), ""));
        co_return;
    }
    if (!weapon->IsUnique() || Count() == 0) co_return;
    // The stone button's name holds a "0", the gold button's a "1".
    const bool stones = btn.Name().find('0') != std::string::npos;
    const int stoneCost = GameData::GetUseNumValue(28, 0);
    const int goldCost = GameData::GetUseNumValue(29, 0);
    const int haveStones = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->UpgradeStone() : 0;
    if (stones && haveStones < stoneCost) {
        co_yield SceneServices::Global().coRewardNotEnough(RewardUpgradeStone);
        co_return;
    }
    if (!stones && btn.Name().find('1') != std::string::npos && ManagerPayStore::Instance().nTotalPoint() < goldCost) {
        co_yield SceneServices::Global().coGoldNotEnough();
        co_return;
    }
    const std::vector<int> affected = AffectedHeroes();
    if (!ClientPrefs::NotificationWeapon()) {
        auto box = SceneServices::Global().RequestMsgbox_Disassemble(2, affected);
        co_yield RoutinePtr(box);
        if (box->ack != MsgboxAck::Yes) co_return;
    }
    // The stone button sends 1, the other 2; coRefine passes the number to the server and also
    // picks the effect by it.
    co_yield coRefine(stones ? 1 : 2);
}

// Has the server turn the shown weapon into another one and puts the new id into the pages that
// relied on the old one. Unlike coCommit it does not wait its turn: with another request under way
// it returns and nothing is sent.
Task PanelShowWeapon::coRefine(std::uint8_t refineAck) {
    Requests& requests = ShowWeaponRequests();
    const bool blocking = requests.isBlocking ? requests.isBlocking() : NetManager::Instance().IsBlocking();
    if (blocking || ItemType != eShowItemType::WEAPON) co_return;
    // A place is kept as ids and positions, not as pointers, since heroes and pages may change
    // while the answer is awaited.
    struct PageRecord {
        std::int32_t heroID, pageIndex, index;
    };
    std::vector<PageRecord> records;
    // The places are noted before the request goes out. Once the answer is in, the old weapon may
    // have left the lists and could no longer be found.
    for (SingleHero* hero : ManagerHero::Instance().GetSortHeros(0, true, false)) {
        if (!hero) continue;
        for (int i = 0; i < hero->GetWeaponPageCount(); ++i) {
            const SingleEquipWeapon* page = hero->GetWeaponPage(i);
            if (CheckWeaponCanBreak(page)) continue;
            const auto& list = page->EquipList;
            const auto at = std::find(list.begin(), list.end(), ItemId);
            // For an id that is not in the list, at is the end and the index equals the list's
            // size, so the new weapon is appended later if the list is still the same.
            records.push_back({hero->ID(), i, static_cast<std::int32_t>(at - list.begin())});
        }
    }
    const int oldId = ItemId;
    // Blocks the screen's buttons while the server works. Each failing way out below has to clear
    // it before it returns.
    isPlayingFx = true;
    auto request = std::make_shared<FlashAsyncRequest>(CMD_WEAPON);
    request->WriteUInt8(OpRefine);
    request->WriteUInt32(static_cast<std::uint32_t>(oldId));
    request->WriteUInt8(refineAck);
    SendRequest(request, requests);
    while (!request->isDone()) co_yield nullptr;
    // A refused or lost refine gives the screen back at once: the busy mark
    // would otherwise stay until the screen is hidden.
    if (!request->response()) {
        isPlayingFx = false;
        co_return;
    }
    FlashAsyncResponse& reply = *request->response();
    const int code = reply.ReadAnswerCode();
    if (code != 0) {
        isPlayingFx = false;
        co_yield SceneServices::Global().coShowMsgBoxAck(code);
        co_return;
    }
    const std::int32_t newId = reply.ReadInt32();
    // Checked before a page is touched, so an id without a record does not get into a hero's
    // equipment.
    const SingleWeapon* made = ManagerWeapon::Instance().GetItem(newId);
    if (!made) {
        Log::Error("Panel_show_weapon: the refine of {0} answered weapon {1}, which has no record; the pages keep {0}",
                   oldId, newId);
        isPlayingFx = false;
        // No server code names this; the standard box of an unknown code says so.
        co_yield SceneServices::Global().coShowMsgBoxAck(RefineWithoutRecord);
        co_return;
    }
    for (const PageRecord& record : records) {
        SingleHero* hero = ManagerHero::Instance().GetItem(record.heroID);
        SingleEquipWeapon* page = hero ? hero->GetWeaponPage(record.pageIndex) : nullptr;
        if (!page) continue;  // the page went meanwhile
        auto& list = page->EquipList;
        const std::size_t index = static_cast<std::size_t>(std::max(0, record.index));
        // With {7, 8, 10}, old id 10 and index 2, the 10 is still in its place and is overwritten.
        // If the list has shrunk to {7, 8} meanwhile, min(2, 2) puts the new id at the end and
        // CheckSlotLimit looks at the result.
        if (index < list.size() && list[index] == oldId) {
            list[index] = newId;
        } else {
            // Never past the end of the list, and never past the page's slots.
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), newId);
            page->CheckSlotLimit();
        }
    }
    // From here on the screen is about the new weapon, and later joins, breaks and checks use its
    // id and count.
    ItemId = newId;
    Count(made->Count());
    PlaySound(seRefine);
    PlayEffectRefine(refineAck == 2 ? fxRefine1.Get() : fxRefine0.Get());
}

} // namespace game
