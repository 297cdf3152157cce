/*
 * Runs the skill face of the hero equipment screen: a paged list of skills, two summon slots
 * filled by drag and drop, and the purchase of a skill. BindSkillPage wires the widgets once, and
 * UpdateSkillPage and UpdateSummonSkill redraw them from the managers, while the handlers change
 * state and call MarkUIDirty instead of drawing. _selectSkillID links the parts: a click sets it,
 * the info pop-up shows that skill, and the pop-up's answer buys whatever it holds. A drag out of
 * a slot empties that slot at once and leaves _curDragIndex and dragSkillID_ for the drop, which
 * uses them to exchange the slots.
 */
#include "ui/hero/equip/PanelHeroEquip.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIPageView.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <string>

namespace game {

namespace {

// Reward types of the two currencies. coAskBuySkill uses the same value to name the currency in
// the question and to tell the shop which one to charge, so the two cannot disagree.
constexpr int MoneyReward = 7, GoldReward = 8;
constexpr int TutorialSkill = 9;
constexpr int MissingSkillText = 18;
constexpr int ShopBuyQuestion = 1;

// Reads 0 while PlayerGlobal is not touched, so that a skill with a positive price then takes the
// not-enough path in cbBuySkill.
int Money() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Money() : 0; }
int Gold() { return ManagerPayStore::Instance().nTotalPoint(); }

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// The summon slot of the container that fired the drag or the drop, or -1.
int ContainerSlot() {
    const engine::UIDragDropContainer* container = engine::UIDragDropContainer::current;
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing, so a foreign container ends up as -1 just as no container does.
    const int* slot = container ? std::any_cast<int>(&container->parameter) : nullptr;
    return slot && (*slot == 0 || *slot == 1) ? *slot : -1;
}

} // namespace

// The callbacks keep a plain this, so the widgets must not fire them once the screen is gone.
// Unset references are skipped, and the remaining icons keep their own index.
void PanelHeroEquip::BindSkillPage() {
    for (std::size_t i = 0; i < btnSkill.size(); ++i) {
        SkillListHandler* icon = btnSkill[i].Get();
        if (!icon) continue;
        QxEventListener* listener = UIEvent(*icon);
        listener->parameter = static_cast<int>(i);
        listener->onClick = [this](engine::GameObject& b) { OnClickSkillInfo(b); };
        listener->onDragStart = [this](engine::GameObject& b) { OnDragSkillInfo(b); };
    }
    for (std::size_t i = 0; i < dropSummonSkill.size(); ++i) {
        engine::GameObject* slot = dropSummonSkill[i].Get();
        if (!slot) continue;
        QxEventListener* listener = UIEvent(*slot);
        listener->parameter = static_cast<int>(i);
        listener->onClick = [this](engine::GameObject& b) { OnClickEquipSkill(b); };
        engine::UIDragDropContainer* container = engine::UIDragDropContainer::Get(*slot);
        // Must be stored as an int: ContainerSlot casts to exactly that type, and a std::size_t
        // here would make each drag and drop on the slot read as -1.
        container->parameter = static_cast<int>(i);
        container->onDragged = [this](engine::GameObject& b) { OnDragSkill(b); };
        container->onDropped = [this](engine::GameObject& b) { OnDropSkill(b); };
    }
    if (UIPageView* view = pvSkillPage.Get()) view->onPageChanged = [this](int page) { OnSkillPageChanged(page); };
    if (engine::GameObject* next = BtnNext.Get()) UIEvent(*next)->onClick = [this](engine::GameObject& b) { NextPage(b); };
    if (engine::GameObject* before = BtnBefore.Get())
        UIEvent(*before)->onClick = [this](engine::GameObject& b) { BeforePage(b); };
}

void PanelHeroEquip::UpdateSkillPage() {
    if (!Hero) return;
    for (std::size_t i = 0; i < btnPageCmd.size() && i < 3; ++i)
        changeButton(btnPageCmd[i].Get(), i == 0, i == 0 ? 550 : 450);
    // The strip is switched only when the mode differs from the last one drawn, so a redraw within
    // the same mode leaves it alone.
    if (_heroEqMode != _lastHeroEqMode) SwitchPageStrip(0, 2.0f * pageWidth, skillSlotLight.Get(), -1);

    _curSkillList.clear();
    // Lists the skills whose State is set and those the shop has an item for; a skill with neither
    // is left out. Entries are copied, so paging later works on this snapshot until the next
    // redraw.
    for (const SingleSkill& skill : ManagerSkill::Instance().GetList())
        if (skill.State || ManagerShop::Instance().GetItemBySkill(skill.SkillID)) _curSkillList.push_back(skill);
    const int perPage = static_cast<int>(btnSkill.size());
    // Kept before _curMaxPage is overwritten, because its sign decides what SetPage receives
    // below. With 8 icons and 17 skills the new value is (17 - 1) / 8 = 2, which means pages 0 to
    // 2.
    const int oldMaxPage = _curMaxPage;
    // Integer division toward zero: an empty list has one (empty) page.
    _curMaxPage = perPage > 0 ? (static_cast<int>(_curSkillList.size()) - 1) / perPage : 0;
    // Without a page view nothing would report a page change, so the first page is filled
    // directly.
    if (UIPageView* view = pvSkillPage.Get())
        view->SetPage(_curMaxPage, oldMaxPage >= 0 ? -1 : 0);
    else
        OnSkillPageChanged(0);

    BuyingComponet* price = BuyingInfo.Get();
    const SingleSkill* focused = ManagerSkill::Instance().GetItem(_selectSkillID);
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemBySkill(_selectSkillID);
    // A price is shown just for a skill that has a record and a shop item and whose State is not
    // set yet; in the other cases the price is hidden.
    if (!focused || !item || focused->State) {
        if (price) price->SetActive(false);
        return;
    }
    const int money = item->nMoneyPrice(), gold = item->nGoldPrice();
    // Both prices have to be negative to stop here. With 500 and -1 the code goes on, and both
    // numbers are passed to the price display.
    if (money < 0 && gold < 0) return;
    if (price) {
        price->SetPrice(money, gold);
        price->SetActive(true);
    }
    BindPrices(money, gold);
}

// Fills the icons from _curSkillList, so the list and _curMaxPage must be up to date first. With 8
// icons and 10 skills, page 1 starts at index 8: the first two icons show entries 8 and 9, the
// other six are hidden, and only the button back is shown.
void PanelHeroEquip::OnSkillPageChanged(int page) {
    Show(BtnNext, page < _curMaxPage);
    Show(BtnBefore, page > 0);
    const int perPage = static_cast<int>(btnSkill.size());
    for (int i = 0; i < perPage; ++i) {
        SkillListHandler* icon = btnSkill[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        const int index = page * perPage + i;
        if (index < 0 || index >= static_cast<int>(_curSkillList.size())) {
            icon->SetActive(false);
            continue;
        }
        const SingleSkill& skill = _curSkillList[static_cast<std::size_t>(index)];
        icon->SetActive(true);
        icon->SetInfo(skill.SkillID, skill.State);
        icon->IsSelect(skill.SkillID == _selectSkillID);
    }
}

void PanelHeroEquip::UpdateSummonSkill() {
    if (!Hero) return;
    for (int slot = 0; slot < 2 && slot < static_cast<int>(btnSummonSkill.size()); ++slot) {
        SkillListHandler* icon = btnSummonSkill[static_cast<std::size_t>(slot)].Get();
        if (!icon) continue;
        const SingleSkill* record = ManagerSkill::Instance().GetItem(Hero->GetSummonSkill(slot));
        // A slot whose id has no skill record, as when it was emptied, hides its icon rather than
        // keeping the previous picture.
        icon->SetActive(record != nullptr);
        if (record) icon->SetInfo(record->SkillID, record->State);
    }
}

// The callback passes on only the answer, not the skill, so callers set _selectSkillID to the same
// id before calling this.
void PanelHeroEquip::ShowSkillInfo(int skillID) {
    if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
    ShowSkillParam param;
    param.title = GameData::Instance().GetSkillName(skillID);
    param.content = GameData::Instance().GetSkillFormatDes(skillID, nullptr);
    param.ID = skillID;
    param.showType = SkillShowMode::Equip;
    // Held by reference object rather than by this, since the pop-up may answer after the screen
    // is gone; the callback then finds null and returns no routine.
    engine::Ref<PanelHeroEquip> self(this);
    param.callBack = [self](MsgboxAck ack) -> RoutinePtr {
        PanelHeroEquip* screen = self.Get();
        return screen ? RoutinePtr(screen->cbBuySkill(ack)) : nullptr;
    };
    if (PanelManager* panels = PanelManager::Instance()) panels->SetPanelActive(ShowSkillParam::PanelName, true, param);
}

void PanelHeroEquip::OnClickSkillInfo(engine::GameObject& btn) {
    if (_heroEqMode == eheroEqMode::Skill) {
        const SkillListHandler* icon = btn.GetComponent<SkillListHandler>();
        const int id = icon ? icon->GetSkillID() : 0;
        // An icon without a known skill leaves the selection as it was and skips the redraw too.
        if (!ManagerSkill::Instance().GetItem(id)) return;
        _selectSkillID = id;
        ShowSkillInfo(id);
    }
    MarkUIDirty();
}

// A drag that begins in the list has no source slot; -1 tells OnDropSkill not to move anything
// back into one.
void PanelHeroEquip::OnDragSkillInfo(engine::GameObject&) { _curDragIndex = -1; }

void PanelHeroEquip::OnClickEquipSkill(engine::GameObject& btn) {
    const int slot = IndexOf(btn);
    if (!Hero || slot < 0 || slot > 1) return;
    const SingleSkill* record = ManagerSkill::Instance().GetItem(Hero->GetSummonSkill(slot));
    if (!record) return;
    _selectSkillID = record->SkillID;
    ShowSkillInfo(_selectSkillID);
    MarkUIDirty();
}

void PanelHeroEquip::OnDragSkill(engine::GameObject& btn) {
    const int slot = ContainerSlot();
    if (!Hero || slot < 0) return;
    _selectSkillID = Hero->GetSummonSkill(slot);
    // An empty slot has nothing to carry, so the drag is stopped before the slot or dragSkillID_
    // is touched.
    if (_selectSkillID == 0) {
        _curDragIndex = -1;
        if (auto* drag = btn.GetComponent<engine::UIDragDropItem>()) drag->StopDragging(nullptr);
        return;
    }
    _curDragIndex = slot;
    dragSkillID_ = _selectSkillID;
    // The dragged object carries the id: OnDropSkill reads the skill from this view, not from the
    // slot, which is emptied on the next line.
    if (auto* shown = btn.GetComponent<SkillItemView>()) shown->SetInfo(_selectSkillID, true);
    // The slot is emptied when the drag starts, not when it ends, so a skill that is not dropped
    // on a slot stays taken off.
    Hero->SetSummonSkill(slot, 0);
    MarkUIDirty();
}

void PanelHeroEquip::OnDropSkill(engine::GameObject& btn) {
    const int slot = ContainerSlot();
    const SkillItemView* dropped = btn.GetComponent<SkillItemView>();
    if (!Hero || slot < 0 || !dropped) return;
    const int skill = dropped->GetSkillID();
    const int other = 1 - slot;
    // A drag out of a slot that ended elsewhere leaves its index behind:
    // only the skill it carried counts as coming from that slot.
    const bool fromSlot = _curDragIndex >= 0 && _curDragIndex != slot && dragSkillID_ == skill;
    // Two ways lead to an exchange. With slots 5 and 7, dropping 7 from the list on slot 0 finds
    // it in slot 1, which receives 5. Dragging 5 from slot 0 to slot 1 has already left 0 and 7,
    // so the second branch gives 7 to slot 0. Both end as 7 and 5.
    if (Hero->GetSummonSkill(other) == skill) {
        // The skill the other slot holds: the slots exchange.
        Hero->SetSummonSkill(other, Hero->GetSummonSkill(slot));
    } else if (fromSlot) {
        // From the other slot: it takes what this one held.
        Hero->SetSummonSkill(_curDragIndex, Hero->GetSummonSkill(slot));
    }
    _curDragIndex = -1;
    dragSkillID_ = 0;
    // Written last, because both branches above still read what this slot held before the drop.
    Hero->SetSummonSkill(slot, skill);
    MarkUIDirty();
}

void PanelHeroEquip::NextPage(engine::GameObject&) {
    if (UIPageView* view = pvSkillPage.Get()) view->GoNextPage(-1);
}

void PanelHeroEquip::BeforePage(engine::GameObject&) {
    if (UIPageView* view = pvSkillPage.Get()) view->GoPrevPage(-1);
}

// Runs when the info pop-up is answered; answers other than the two buying ones end it. The skill,
// its shop item and the price are read now, from the current selection.
Task PanelHeroEquip::cbBuySkill(MsgboxAck ack) {
    if (ack != MsgboxAck::MoneyBuy && ack != MsgboxAck::GoldBuy) co_return;
    const bool gold = ack == MsgboxAck::GoldBuy;
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemBySkill(_selectSkillID);
    if (!item || !ManagerSkill::Instance().GetItem(_selectSkillID)) {
        auto box = SceneServices::Global().RequestMsgbox_Confirm(GetUIString(MissingSkillText), "");
        co_yield RoutinePtr(box);
        co_return;
    }
    const int price = gold ? item->nGoldPrice() : item->nMoneyPrice();
    // An amount equal to the price is enough: 300 against a price of 300 goes on to the question,
    // 299 goes to the not-enough flow of that currency.
    if ((gold ? Gold() : Money()) < price) {
        // Chosen before the co_yield: g++ 12 runs a conditional operand of one twice.
        RoutinePtr flow = gold ? SceneServices::Global().coGoldNotEnough() : SceneServices::Global().coRewardNotEnough(MoneyReward);
        co_yield flow;
        co_return;
    }
    co_yield RoutinePtr(coAskBuySkill(gold, price));
}

Task PanelHeroEquip::coAskBuySkill(bool gold, int price) {
    // Copied before the question is shown, since the selection may change while the box is open;
    // the purchase must concern the skill that was asked about.
    const int skillID = _selectSkillID;
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemBySkill(skillID);
    const SingleSkill* record = ManagerSkill::Instance().GetItem(skillID);
    if (!item || !record) {
        auto box = SceneServices::Global().RequestMsgbox_Confirm(GetUIString(MissingSkillText), "");
        co_yield RoutinePtr(box);
        co_return;
    }
    // The item id and the text are taken before the task is suspended, so neither the item nor the
    // record pointer is used after the answer.
    const int itemID = item->nID;
    const int priceType = gold ? GoldReward : MoneyReward;
    const std::string text = GameData::GetUIString(PanelUiDefine::PANEL_SHOP, ShopBuyQuestion,
                                                   GameData::GetRewardName(priceType, 0), std::to_string(price),
                                                   record->SkillName());
    auto box = SceneServices::Global().RequestMsgbox_YesNo(text, true);
    co_yield RoutinePtr(box);
    // The answer is valid only once the co_yield has resumed. Anything but Yes ends the task with
    // nothing bought.
    if (box->ack != MsgboxAck::Yes) co_return;
    Log::Info("the hero screen buys skill {0} as shop item {1} ({2})", skillID, itemID, priceType);
    RoutinePtr purchase = ManagerShop::Instance().coBuyItem(itemID, priceType, nullptr, false);
    co_yield purchase;
}

void PanelHeroEquip::onPanelWaitTutorial(const std::vector<int>& parm) {
    constexpr int WaitForTheSkill = 4;
    if (parm.empty() || parm[0] != WaitForTheSkill || !Hero) return;
    // The step completes with the tutorial's skill in either slot, so it does not matter which one
    // the player dropped it on.
    if (Hero->GetSummonSkill(0) != TutorialSkill && Hero->GetSummonSkill(1) != TutorialSkill) return;
    PanelManager* panels = PanelManager::Instance();
    if (auto* tutorial = panels ? dynamic_cast<ITutorialPanel*>(panels->GetPanel(TutorialPanelName)) : nullptr)
        tutorial->OnSetComplete();
}

void PanelHeroEquip::TutorialShowSkill() {
    // Selected before the pop-up opens, because a purchase from it goes by _selectSkillID.
    _selectSkillID = TutorialSkill;
    _heroEqMode = eheroEqMode::Skill;
    if (!ManagerSkill::Instance().GetItem(TutorialSkill)) return;
    ShowSkillInfo(TutorialSkill);
    MarkUIDirty();
}

} // namespace game
