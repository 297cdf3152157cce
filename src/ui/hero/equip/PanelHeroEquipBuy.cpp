// The hero equipment screen's purchases: a further weapon or rune page, the
// next slot of a weapon page and a locked rune slot, each the hero simple
// command. The server buys; a bought page or slot shows once its hero
// message has come.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/CallBackSimpleCommand3.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetSenderGlobal.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/WeaponSmallHandler.h"

namespace game {

namespace {

// Asks the player, checks the balance where a price is known, and sends the hero command that buys
// a page or slot. The price buttons go through coPay and the lock through coBuyPageByBox; both end
// in coBuyPage for a page. Awaited purchases run in coHeroCommand, which leaves its result in
// purchaseCode_, so a caller has to read that right after its co_yield. A weapon slot goes out by
// SendOneWay instead, with no answer to wait for. The player can act while a box is open, so Hero
// and the page counts are read again after a wait.
constexpr std::uint32_t HeroCommand = 171;
constexpr int MoneyReward = 7, GoldReward = 8;
// Added to the page count in the value a page purchase sends: with 3 pages owned, paying money
// sends 515 and paying gold sends 259.
constexpr int MoneyOffset = 512, GoldOffset = 256;
constexpr int CommonBuyQuestion = 12;

// Counts 0 until the player data exists, so any price above 0 then reads as not affordable.
int Money() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Money() : 0; }
int Gold() { return ManagerPayStore::Instance().nTotalPoint(); }

std::string PriceText(int rewardType, int price) {
    return GameData::GetRewardName(rewardType, 0) + " x " + std::to_string(price);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

} // namespace

// Sends without waiting: purchaseCode_ stays as it was and no failure is reported here.
void PanelHeroEquip::SendOneWay(int subCommand, int value) {
    if (!Hero) return;
    Log::Info("the hero screen buys: sub-command {0}, hero {1}, {2}", subCommand, Hero->ID(), value);
    NetSenderGlobal::Instance().SendSimpleCommand3(HeroCommand, subCommand, Hero->ID(), value);
}

// Sends one hero command and waits for its answer code. Callers take 0 as bought and anything else
// as not bought.
Task PanelHeroEquip::coHeroCommand(int subCommand, int value) {
    // Reset before any early exit: no hero, a refused send or a missing reply all leave -1, so the
    // 0 of an earlier purchase cannot pass for this one.
    purchaseCode_ = -1;
    if (!Hero) co_return;
    Log::Info("the hero screen asks: sub-command {0}, hero {1}, {2}", subCommand, Hero->ID(), value);
    auto request = std::make_shared<CallBackSimpleCommand3>(HeroCommand, subCommand, Hero->ID(), value);
    // Refused while another request is pending: that request's own box says so.
    if (!request->Send()) co_return;
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply) co_return;
    purchaseCode_ = reply->ReadAnswerCode();
    // The box for a failed purchase is shown here, so callers only have to test for 0.
    if (purchaseCode_ != 0) co_yield SceneServices::Global().coShowMsgBoxAck(purchaseCode_);
}

// Runs after the server has accepted a page. The callers set the page ID to the old page count
// before asking, which is the index of the new page: with 3 pages owned it is 3, and the effect
// plays on the fourth tab.
void PanelHeroEquip::PageBought(bool rune) {
    if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
    showGroupWear(true);
    MarkUIDirty();
    if (rune)
        FxUnlockTab_Rune(RunePageID);
    else
        FxUnlockTab_Weapon(WeaponPageID);
}

Task PanelHeroEquip::coBuyPage(bool rune, int offset) {
    if (!Hero) co_return;
    // Counted at sending time, not when the box was opened, because the hero message may have
    // changed the count meanwhile.
    const int count = rune ? Hero->RunePageCount() : Hero->GetWeaponPageCount();
    co_yield RoutinePtr(coHeroCommand(rune ? 4 : 3, count + offset));
    if (purchaseCode_ == 0) PageBought(rune);
}

// Serves both price buttons; what is bought follows from the mode the screen is in. The price is
// the number attached to the button, and a negative one means there is nothing to pay for.
Task PanelHeroEquip::coPay(engine::GameObject& btn, bool gold) {
    const int price = IndexOf(btn);
    if (!Hero || price < 0) co_return;
    const int reward = gold ? GoldReward : MoneyReward;
    // A local check that spares a request; it runs before any question is asked.
    if ((gold ? Gold() : Money()) < price) {
        // Chosen before the co_yield: g++ 12 runs a conditional operand of one twice.
        RoutinePtr flow = gold ? SceneServices::Global().coGoldNotEnough() : SceneServices::Global().coRewardNotEnough(MoneyReward);
        co_yield flow;
        co_return;
    }
    const std::string priceText = PriceText(reward, price);
    // Only builds the box; the caller yields it and then reads ack. The captured price text lives
    // in this task's frame, so it outlasts the wait.
    const auto ask = [&](int item) {
        return SceneServices::Global().RequestMsgbox_YesNo(
            GameData::GetCommonString(CommonBuyQuestion, priceText, GetUIString(item)), true);
    };
    const int offset = gold ? GoldOffset : MoneyOffset;
    if (_heroEqMode == eheroEqMode::Skill) {
        co_yield RoutinePtr(coAskBuySkill(gold, price));
    } else if (_heroEqMode == eheroEqMode::Rune) {
        // Selects the page after the last owned one, the one PageBought will light up.
        RunePageID = Hero->RunePageCount();
        MarkUIDirty();
        auto box = ask(33);
        co_yield RoutinePtr(box);
        if (box->ack != MsgboxAck::Yes) co_return;
        co_yield RoutinePtr(coBuyPage(true, offset));
    } else if (_heroEqMode == eheroEqMode::Weapon) {
        // A selected page at or past the count is not owned yet, so a whole page is bought. The ID
        // is pulled back to the count because pages are bought in order: with 2 owned, a selected
        // 4 becomes 2.
        if (WeaponPageID >= Hero->GetWeaponPageCount()) {
            WeaponPageID = Hero->GetWeaponPageCount();
            MarkUIDirty();
            auto box = ask(32);
            co_yield RoutinePtr(box);
            if (box->ack != MsgboxAck::Yes) co_return;
            co_yield RoutinePtr(coBuyPage(false, offset));
            co_return;
        }
        // The next slot of an owned page: one-way, shown once the hero message comes.
        const int pageIndex = WeaponPageID;
        auto box = ask(15);
        co_yield RoutinePtr(box);
        if (box->ack != MsgboxAck::Yes || !Hero) co_return;
        // Looked up only after the answer, since a page pointer taken before the wait might no
        // longer hold.
        const SingleEquipWeapon* page = pageIndex < Hero->GetWeaponPageCount() ? Hero->GetWeaponPage(pageIndex) : nullptr;
        if (!page) co_return;
        // Packs two numbers into one value: the page in the low 8 bits and its current slot limit
        // above them. Page 2 with a limit of 3 gives 2 + 768 = 770.
        SendOneWay(gold ? 6 : 5, pageIndex + page->SlotLimit() * 256);
        if (BuyingComponet* block = BuyingInfo.Get()) block->SetActive(false);
        showGroupWear(true);
        MarkUIDirty();
    }
}

Task PanelHeroEquip::OnClickPayGold(engine::GameObject& btn) { co_yield RoutinePtr(coPay(btn, true)); }

Task PanelHeroEquip::OnClickPayMoney(engine::GameObject& btn) { co_yield RoutinePtr(coPay(btn, false)); }

// Buys a page from a single box that offers both currencies, so the balance can be checked only
// once the player has picked one.
Task PanelHeroEquip::coBuyPageByBox(bool rune) {
    if (!Hero) co_return;
    const int money = GameData::GetUseNumValue(rune ? 13 : 7, 0);
    const int gold = GameData::GetUseNumValue(rune ? 14 : 8, 0);
    if (rune)
        RunePageID = Hero->RunePageCount();
    else
        WeaponPageID = Hero->GetWeaponPageCount();
    MarkUIDirty();
    auto box = SceneServices::Global().RequestMsgbox_PayMoneyOrDiamond(
        GetUIString(rune ? NewRunePageString : NewWeaponPageString),
        GetUIString(rune ? BuyRunePageQuestionString : BuyWeaponPageQuestionString), money, gold);
    co_yield RoutinePtr(box);
    // Any answer other than the two buy buttons ends the task without a purchase.
    if (box->ack == MsgboxAck::MoneyBuy) {
        if (Money() < money) {
            co_yield SceneServices::Global().coRewardNotEnough(MoneyReward);
            co_return;
        }
        co_yield RoutinePtr(coBuyPage(rune, MoneyOffset));
    } else if (box->ack == MsgboxAck::GoldBuy) {
        if (Gold() < gold) {
            co_yield SceneServices::Global().coGoldNotEnough();
            co_return;
        }
        co_yield RoutinePtr(coBuyPage(rune, GoldOffset));
    }
}

Task PanelHeroEquip::OnClickRuneLock(engine::GameObject&) {
    // An owned page has no lock to open, so only a page at or past the count goes on to the
    // question.
    if (!Hero || RunePageID < Hero->RunePageCount()) co_return;
    co_yield RoutinePtr(coBuyPageByBox(true));
}

Task PanelHeroEquip::coUnlockRuneSlot(int slot) {
    // Each tap starts a task: a tap while a purchase is asked or sent gives up.
    const std::optional<TaskLatch::Hold> buying = buyingRuneSlot_.TryHold();
    if (!buying) co_return;
    ManagerHero& heroes = ManagerHero::Instance();
    // The gold slots 1 and 2 open only after the normal slots before them.
    const bool inOrder = slot == 1   ? heroes.CheckSlotLimit(9) && heroes.CheckSlotLimit(10)
                         : slot == 2 ? heroes.CheckSlotLimit(11) && heroes.CheckSlotLimit(12)
                                     : true;
    // Slot 1 needs both 9 and 10 open, slot 2 both 11 and 12; other slots pass straight on.
    if (!inOrder) {
        SceneServices::Global().RequestMsgbox_Warning(GetUIString(OpenRuneSlotsBelowFirstString), -1);
        co_return;
    }
    const std::string priceText = PriceText(MoneyReward, heroes.GetSlotPrice(slot));
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetCommonString(CommonBuyQuestion, priceText, GetUIString(RuneSlotForEveryHeroString)), true);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    // The server answers a shortfall itself.
    co_yield RoutinePtr(coHeroCommand(8, slot));
}

// Without a tab the moving effect is skipped, but the edge of that index still lights if there is
// one. The two are checked apart because the lists may differ in length.
void PanelHeroEquip::FxUnlockTab(engine::GameObject* tab, int index) {
    Log::Info("the hero screen unlocks hero {0}'s tab {1}", HeroID, index);
    engine::GameObject* effect = fxUnlockTab.Get();
    if (effect && tab) {
        effect->GetTransform().SetPosition(tab->GetTransform().Position());
        effect->SetActive(true);
    }
    if (index >= 0 && index < static_cast<int>(fxUnlockTabEdges.size())) Show(fxUnlockTabEdges[static_cast<std::size_t>(index)], true);
}

// An index outside the tabs is passed on with a null tab instead of being dropped, so the edge can
// still show.
void PanelHeroEquip::FxUnlockTab_Weapon(int index) {
    FxUnlockTab(index >= 0 && index < static_cast<int>(spEditPageWeapon.size()) ? spEditPageWeapon[static_cast<std::size_t>(index)].Get()
                                                                                : nullptr,
                index);
}

void PanelHeroEquip::FxUnlockTab_Rune(int index) {
    FxUnlockTab(index >= 0 && index < static_cast<int>(btnEditPageRune.size()) ? btnEditPageRune[static_cast<std::size_t>(index)].Get()
                                                                               : nullptr,
                index);
}

// Moves the effect onto the slot before switching it on, so it does not appear at its old place. A
// slot outside the list or an empty entry shows nothing.
void PanelHeroEquip::FxUnlockWeaponSlot(int slot) {
    engine::GameObject* effect = fxUnlockWeaponSlot.Get();
    const auto& slots = btnOnWeapon();
    if (!effect || slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(slot)]) return;
    effect->GetTransform().SetPosition(slots[static_cast<std::size_t>(slot)]->GetTransform().Position());
    effect->SetActive(true);
}

} // namespace game
