/*
 * Shows the battle store of the hero whose turn it is and sends that hero's purchases and throws.
 * One number, _curSelectIndex, ties it together: it names a store offer, the rented weapon or,
 * from EquipSelection on, an equipment slot. Clicks and drag starts set it, and the drop handlers
 * read it to know what is being moved. A redraw runs from OnPanelDirty through UpdateStore to
 * UpdateWeaponSelect, which drops a selection that no longer holds. Purchases pass through Buy,
 * and questions to the player run as coroutines that check the state again after the answer.
 */
#include "ui/battle/store/PanelBattleStore.h"

#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "rules/board/WeaponCatalog.h"
#include "battle/SceneBattle.h"
#include "battle/TutorialState.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UILabel.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "panels/QxEventListener.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr int ThrowQuestion = 1;
constexpr int ReplaceQuestion = 3;
constexpr int NoFreeSlot = 8;
// Both the number of equipment icons the template must have and the bound for indexing
// equipWeapon, so the two have to change together.
constexpr int EquipSlots = 6;

// Needs both the tutorial match and the lesson's flag. The flag alone, left set in an ordinary
// match, restricts nothing.
bool InTutorialBuyMode()
{
    const MatchServices* match = MatchServices::Instance();
    return match && match->isTutorial() && PanelBattleTutorial::isBuyMode;
}

// Without a battle scene the store counts as closed, so nothing is bought.
bool StoreOpen()
{
    const SceneBattle* scene = SceneBattle::Instance();
    return scene && scene->CanUseBattleStore();
}

void SetParameter(engine::GameObject& icon, int parameter)
{
    QxEventListener::Get(icon)->parameter = parameter;
}

int ContainerSlot(const engine::UIDragDropContainer* container)
{
    if (!container)
        return -1;
    // The pointer form of any_cast gives null for an empty or differently typed parameter, where
    // the reference form would throw. Both cases become -1, meaning no particular slot.
    const int* slot = std::any_cast<int>(&container->parameter);
    return slot ? *slot : -1;
}

// The offer of a selection 0 to 12, or null.
const CharObject::BattleStoreItem* OfferOf(const CharObject& hero, int selection)
{
    if (selection == PanelBattleStore::RentSelection)
        return &hero.rentWeapon;
    if (selection >= 0 && selection < CharObject::StoreSlots)
        return &hero.storeWeapon[static_cast<std::size_t>(selection)];
    return nullptr;
}

} // namespace

// Reads back the selection an icon stands for, or -1 if it has none. The stored type has to be
// exactly int: a std::size_t put there would read as -1, which is why the slot numbers are cast
// before they are stored.
int PanelBattleStore::ParameterOf(engine::GameObject& icon)
{
    const int* parameter = std::any_cast<int>(&QxEventListener::Get(icon)->parameter);
    return parameter ? *parameter : -1;
}

const engine::TemplateParts<PanelBattleStore>& PanelBattleStore::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and the panels share one list.
    static const auto parts =
        engine::TemplateParts<PanelBattleStore>()
            .Object("btnBack", &PanelBattleStore::btnBack)
            .Object("BlockBuy", &PanelBattleStore::BlockBuy, optional)
            .Component("lbCountDown", &PanelBattleStore::lbCountDown, optional)
            .Component("lbMoney", &PanelBattleStore::lbMoney)
            .Object("fxSelectWeapon", &PanelBattleStore::fxSelectWeapon)
            .Value("handlerTemplate", &PanelBattleStore::handlerTemplate)
            .Components("equipHandler", &PanelBattleStore::equipHandler, engine::PartCount::Exactly(EquipSlots))
            .Component("equipContainer", &PanelBattleStore::equipContainer)
            // A slot for each weapon the store sells, at the least.
            .Objects("rootsWeaponNormalHandler", &PanelBattleStore::rootsWeaponNormalHandler,
                     engine::PartCount::AtLeast(CharObject::StoreSlots))
            .Component("weaponContainer", &PanelBattleStore::weaponContainer)
            .Component("rentWeaponHandler", &PanelBattleStore::rentWeaponHandler)
            .Object("fxFriendRentSmall", &PanelBattleStore::fxFriendRentSmall, optional)
            .Component("WeaponPage", &PanelBattleStore::WeaponPage);
    return parts;
}

std::vector<std::string> PanelBattleStore::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelBattleStore::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_BATTLE_STORE);
}

void PanelBattleStore::OnPanelStart()
{
    InitEventListener();
}

void PanelBattleStore::OnPanelEnable()
{
    _currMaxPage = -1;
    GetWorker() + RoutinePtr(coUpdateCountDown());
}

void PanelBattleStore::OnSetActive(bool active, const std::any& value)
{
    if (!active)
        return;
    const SceneBattle* scene = SceneBattle::Instance();
    // Taken here as well as in OnPanelDirty because the preselection below already needs the
    // hero's offers.
    _curPlayer = scene ? scene->CurrentPlayer() : nullptr;
    if (!_curPlayer)
        return;
    // The opener may pass a weapon ID to preselect. With another value, or none, the earlier
    // selection stays and UpdateStore decides whether it still holds.
    if (const int* weaponID = std::any_cast<int>(&value)) {
        if (_curPlayer->rentWeapon.weaponID == *weaponID && !_curPlayer->rentWeapon.isBuy)
            _curSelectIndex = RentSelection;
        // The first open store offer of that weapon wins, and it also replaces a rented weapon
        // with the same ID chosen just above.
        for (int i = 0; i < CharObject::StoreSlots; ++i) {
            const CharObject::BattleStoreItem& item = _curPlayer->storeWeapon[static_cast<std::size_t>(i)];
            if (item.weaponID == *weaponID && !item.isBuy) {
                _curSelectIndex = i;
                break;
            }
        }
    }
    MarkUIDirty();
}

void PanelBattleStore::InitEventListener()
{
    weaponNormalHandler.clear();
    for (engine::Ref<engine::GameObject>& anchor : rootsWeaponNormalHandler) {
        engine::GameObject* root = anchor.Get();
        engine::GameObject* icon =
            root ? engine::TemplateLibrary::Shared().Instantiate(handlerTemplate, &root->GetTransform()) : nullptr;
        // An anchor without an icon is skipped, so weaponNormalHandler can be shorter than the
        // list of anchors. Later code goes by the length of weaponNormalHandler for that reason.
        if (!icon) {
            Log::Warn("Panel_battle_store: no store icon from \"{0}\"", handlerTemplate);
            continue;
        }
        engine::TransformExtension::AddChild(root->GetTransform(), icon->GetTransform());
        weaponNormalHandler.emplace_back(icon->GetComponent<WeaponSmallHandler>());
    }
    // Store offers and the rented weapon behave alike: they can be clicked and dragged, and
    // equipment dropped on one counts as dropped on the store.
    auto bindOffer = [this](engine::GameObject& icon, int parameter) {
        QxEventListener* events = UIEvent(icon);
        events->parameter = parameter;
        events->onDragStart = [this](engine::GameObject& dragged) { OnDragWeapon(dragged); };
        events->onClick = [this](engine::GameObject& clicked) { OnClickWeapon(clicked); };
        engine::UIDragDropContainer::Get(icon)->onDropped = [this](engine::GameObject& dropped) { OnDropEquip(dropped); };
    };
    for (std::size_t k = 0; k < equipHandler.size(); ++k) {
        WeaponSmallHandler* handler = equipHandler[k].Get();
        if (!handler)
            continue;
        engine::GameObject& icon = handler->GetGameObject();
        QxEventListener* events = UIEvent(icon);
        // The icon carries two numbers. The listener's is the selection, offset by EquipSelection,
        // and the container's below is the bare slot that OnDropBuyEquip reads. For the third icon
        // these are EquipSelection + 2 and 2.
        events->parameter = static_cast<int>(k) + EquipSelection;
        events->onClick = [this](engine::GameObject& clicked) { OnSelectWeapon(clicked); };
        events->onDragStart = [this](engine::GameObject& dragged) { OnDragWeapon(dragged); };
        engine::UIDragDropContainer* slot = engine::UIDragDropContainer::Get(icon);
        slot->parameter = static_cast<int>(k);
        slot->onDropped = [this](engine::GameObject& dropped) { OnDropBuyEquip(dropped); };
        slot->onDragged = [this](engine::GameObject& dragged) { OnDragWeapon(dragged); };
    }
    if (engine::UIDragDropContainer* store = weaponContainer.Get())
        store->onDropped = [this](engine::GameObject& dropped) { OnDropEquip(dropped); };
    if (engine::UIDragDropContainer* equipment = equipContainer.Get()) {
        // A drop on the equipment area beside the icons names no slot, and the purchase is then
        // sent with -1 as its slot.
        equipment->parameter = -1;
        equipment->onDropped = [this](engine::GameObject& dropped) { OnDropBuyEquip(dropped); };
    }
    if (WeaponSmallHandler* rent = rentWeaponHandler.Get())
        bindOffer(rent->GetGameObject(), RentSelection);
    // These icons stand for no offer until UpdateStore gives them one. With -1, clicks on them are
    // ignored and drags are stopped.
    for (engine::Ref<WeaponSmallHandler>& handler : weaponNormalHandler)
        if (WeaponSmallHandler* icon = handler.Get())
            bindOffer(icon->GetGameObject(), -1);
    if (engine::GameObject* back = btnBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject& clicked) { OnClickBack(clicked); };
}

void PanelBattleStore::OnPanelDirty()
{
    // The hero is fetched again on each redraw, since the turn may have passed to another one
    // since the last.
    const SceneBattle* scene = SceneBattle::Instance();
    _curPlayer = scene ? scene->CurrentPlayer() : nullptr;
    if (!_curPlayer) {
        Log::Error("curPlayer is null");
        return;
    }
    DrawStoreOf(*_curPlayer);
}

// Sets the hero before drawing because UpdateStore uses _curPlayer without testing it.
void PanelBattleStore::DrawStoreOf(CharObject& hero)
{
    _curPlayer = &hero;
    UpdateStore();
}

void PanelBattleStore::UpdateStore()
{
    CharObject& hero = *_curPlayer;
    // A unit without a store (a hero of a stage without one) shows nothing.
    if (!hero.hasStore)
        return;
    if (engine::UILabel* money = lbMoney.Get())
        money->SetText(std::to_string(hero.Money()));
    std::vector<int> selectable;
    // Counts icons while i counts offers. Bought and empty offers leave no gap: if offer 0 is
    // bought and offer 1 is open, the first icon shows offer 1 and stores 1 as its parameter.
    std::size_t next = 0;
    for (int i = 0; i < CharObject::StoreSlots; ++i) {
        const CharObject::BattleStoreItem& item = hero.storeWeapon[static_cast<std::size_t>(i)];
        if (item.weaponID <= 0 || item.isBuy)
            continue;
        if (next >= weaponNormalHandler.size())
            break;
        WeaponSmallHandler* icon = weaponNormalHandler[next++].Get();
        if (!icon)
            continue;
        const WeaponRecord* weapon = WeaponCatalog::Find(item.weaponID);
        // A crafted weapon is judged by CheckCraftWeapon, others by price against money. A weapon
        // without a record counts as not affordable.
        const bool enough = weapon && (weapon->IsCrafting() ? hero.CheckCraftWeapon(item.weaponID)
                                                            : hero.Money() >= weapon->Price);
        icon->SetEnoughMoney(enough);
        icon->SetInfo(item.weaponID, true);
        icon->SetActive(true);
        SetParameter(icon->GetGameObject(), i);
        selectable.push_back(i);
    }
    // Icons left over from a longer list are hidden and lose their offer number, so that the
    // search in UpdateWeaponSelect cannot match one by an old index.
    for (; next < weaponNormalHandler.size(); ++next) {
        if (WeaponSmallHandler* icon = weaponNormalHandler[next].Get()) {
            icon->SetActive(false);
            SetParameter(icon->GetGameObject(), -1);
        }
    }
    const bool rentListed = hero.rentWeapon.weaponID >= 1 && !hero.rentWeapon.isBuy;
    if (WeaponSmallHandler* rent = rentWeaponHandler.Get()) {
        if (rentListed) {
            const WeaponRecord* weapon = WeaponCatalog::Find(hero.rentWeapon.weaponID);
            rent->SetEnoughMoney(weapon && hero.Money() >= weapon->Price);
            rent->SetInfo(hero.rentWeapon.weaponID, true);
        }
        rent->SetActive(rentListed);
    }
    if (engine::GameObject* fx = fxFriendRentSmall.Get())
        fx->SetActive(rentListed);
    // The order of this list decides the fallback below: store offers come first, then the rented
    // weapon, then the equipment.
    if (rentListed)
        selectable.push_back(RentSelection);
    for (std::size_t k = 0; k < equipHandler.size(); ++k) {
        WeaponSmallHandler* icon = equipHandler[k].Get();
        if (!icon)
            continue;
        if (k < hero.equipWeapon.size()) {
            icon->SetInfo(hero.equipWeapon[k], true);
            icon->SetActive(true);
            // An empty slot is still drawn but cannot be selected.
            if (hero.equipWeapon[k] != 0)
                selectable.push_back(static_cast<int>(k) + EquipSelection);
        } else {
            icon->SetActive(false);
        }
    }
    // A selection that has gone, such as an offer just bought, moves to the first entry of the
    // list. If offer 3 was bought and 1 and 5 remain, offer 1 is selected; with an empty list the
    // selection is -1.
    if (std::find(selectable.begin(), selectable.end(), _curSelectIndex) == selectable.end())
        _curSelectIndex = selectable.empty() ? -1 : selectable.front();
    UpdateWeaponSelect();
}

// Finds the weapon and icon behind the selection, then shows the weapon's card and moves the
// marker. It changes the selection only to clear it.
void PanelBattleStore::UpdateWeaponSelect()
{
    WeaponSmallHandler* icon = nullptr;
    int weaponID = 0;
    if (_curPlayer && _curSelectIndex >= EquipSelection && _curSelectIndex < EquipSelection + EquipSlots) {
        const auto slot = static_cast<std::size_t>(_curSelectIndex - EquipSelection);
        weaponID = _curPlayer->equipWeapon[slot];
        icon = slot < equipHandler.size() ? equipHandler[slot].Get() : nullptr;
    } else if (_curPlayer && _curSelectIndex == RentSelection) {
        weaponID = _curPlayer->rentWeapon.weaponID;
        icon = rentWeaponHandler.Get();
    } else if (_curPlayer && _curSelectIndex >= 0 && _curSelectIndex < CharObject::StoreSlots) {
        weaponID = _curPlayer->storeWeapon[static_cast<std::size_t>(_curSelectIndex)].weaponID;
        for (engine::Ref<WeaponSmallHandler>& handler : weaponNormalHandler) {
            WeaponSmallHandler* candidate = handler.Get();
            // The weapon ID alone would not do, as two offers may sell the same weapon. The offer
            // number stored in the icon tells them apart.
            if (candidate && candidate->GetWeaponID() == weaponID &&
                ParameterOf(candidate->GetGameObject()) == _curSelectIndex) {
                icon = candidate;
                break;
            }
        }
    }
    // Reached with no hero, a selection outside the three ranges, an empty slot or a missing icon.
    // The selection is cleared so that later clicks and drops do not act on it.
    if (weaponID <= 0 || !icon) {
        _curSelectIndex = -1;
        if (WeaponCardHandler* page = WeaponPage.Get())
            page->SetActive(false);
        if (engine::GameObject* fx = fxSelectWeapon.Get())
            fx->SetActive(false);
        return;
    }
    if (WeaponCardHandler* page = WeaponPage.Get()) {
        page->SetInfo(weaponID, -1, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
        page->SetActive(true);
    }
    if (engine::GameObject* fx = fxSelectWeapon.Get()) {
        // The single marker object is hung under the selected icon, so it moves along with it and
        // needs no position of its own.
        engine::TransformExtension::AddChild(icon->GetTransform(), fx->GetTransform());
        fx->SetActive(true);
    }
}

void PanelBattleStore::SetSelectEquip(int slot)
{
    // Slot 2 becomes EquipSelection + 2, while a negative slot passes unchanged and means no
    // selection. The redraw then checks whether the slot holds a weapon.
    const int selection = slot < 0 ? slot : slot + EquipSelection;
    if (selection != _curSelectIndex) {
        _curSelectIndex = selection;
        MarkUIDirty();
    }
}

void PanelBattleStore::OnSelectWeapon(engine::GameObject& icon)
{
    const int p = ParameterOf(icon);
    if (p < 0 || !_curPlayer)
        return;
    // A filled slot or an open offer is taken. In other cases the old selection stays, and the
    // card and marker are drawn for it again.
    if (p >= EquipSelection) {
        const int slot = p - EquipSelection;
        if (slot < EquipSlots && _curPlayer->equipWeapon[static_cast<std::size_t>(slot)] != 0)
            _curSelectIndex = p;
    } else if (const CharObject::BattleStoreItem* offer = OfferOf(*_curPlayer, p)) {
        if (offer->weaponID > 0 && !offer->isBuy)
            _curSelectIndex = p;
    }
    UpdateWeaponSelect();
}

bool PanelBattleStore::TutorialRefuses(int selection) const
{
    // During the buying lesson offer 0 is the one selection that passes. Outside the lesson
    // nothing is refused here.
    return InTutorialBuyMode() && selection != 0;
}

// The common end of clicks, drops and confirmed replacements, so the tutorial's rule holds for all
// three. An equipIndex of -1 names no slot. The result tells whether the hero took the request.
bool PanelBattleStore::Buy(int weaponID, int selection, int equipIndex)
{
    if (!_curPlayer || TutorialRefuses(selection))
        return false;
    const bool sent = _curPlayer->RequestBuyWeapon(weaponID, selection, equipIndex);
    // The lesson moves on only after a request that went through, so a refused purchase can be
    // tried again.
    if (sent && InTutorialBuyMode())
        PanelBattleTutorial::stepClear();
    return sent;
}

void PanelBattleStore::OnClickWeapon(engine::GameObject& icon)
{
    const int p = ParameterOf(icon);
    if (p < 0 || !_curPlayer)
        return;
    // The first click on an offer selects it and shows its card; a further click on the same offer
    // buys it.
    if (p != _curSelectIndex) {
        OnSelectWeapon(icon);
        return;
    }
    if (!StoreOpen() || TutorialRefuses(p))
        return;
    const CharObject::BattleStoreItem* offer = OfferOf(*_curPlayer, p);
    if (!offer)
        return;
    const WeaponRecord* weapon = WeaponCatalog::Find(offer->weaponID);
    if (!weapon) {
        Log::Warn("Panel_battle_store: weapon {0} has no record; nothing bought", offer->weaponID);
        return;
    }
    // Consumables are let through without a free slot. For other weapons a negative answer from
    // CanBuyEquipWeapon brings up the warning instead of a request.
    if (!weapon->IsConsumable && _curPlayer->CanBuyEquipWeapon() < 0) {
        SceneServices::Global().RequestMsgbox_Warning(GetUIString(NoFreeSlot), 3);
        return;
    }
    Buy(offer->weaponID, p, -1);
}

void PanelBattleStore::OnDragWeapon(engine::GameObject& icon)
{
    const WeaponSmallHandler* handler = icon.GetComponent<WeaponSmallHandler>();
    const int p = ParameterOf(icon);
    // An icon without a weapon or a selection number has nothing to move, so its drag is ended at
    // once and the selection stays as it was.
    if (!handler || handler->GetWeaponID() < 1 || p < 0) {
        if (auto* drag = icon.GetComponent<engine::UIDragDropItem>())
            drag->StopDragging(nullptr);
        return;
    }
    // The drop handlers are told which object was dropped but take its origin from here, so this
    // has to be set before the drop.
    _curSelectIndex = p;
    UpdateWeaponSelect();
}

void PanelBattleStore::OnDropBuyEquip(engine::GameObject& dropped)
{
    // Only offers go on from here. A selection above RentSelection means that equipment was
    // dropped on equipment, which does nothing.
    if (!_curPlayer || _curSelectIndex < 0 || _curSelectIndex > RentSelection || !StoreOpen() ||
        TutorialRefuses(_curSelectIndex))
        return;
    const WeaponSmallHandler* handler = dropped.GetComponent<WeaponSmallHandler>();
    const int weaponID = handler ? handler->GetWeaponID() : 0;
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    if (!weapon) {
        Log::Warn("Panel_battle_store: weapon {0} has no record; nothing bought", weaponID);
        return;
    }
    // The same handler serves the six slots and the area around them. The container that took the
    // drop tells which one it was: 0 to 5 for a slot, -1 for the area.
    const int slot = ContainerSlot(engine::UIDragDropContainer::current);
    if (slot >= EquipSlots)
        return;
    if (slot >= 0 && !weapon->IsConsumable) {
        const int replaced = _curPlayer->equipWeapon[static_cast<std::size_t>(slot)];
        if (replaced != 0) {
            const WeaponRecord* inSlot = WeaponCatalog::Find(replaced);
            const int base = inSlot ? inSlot->GetOrignalID() : replaced;
            // When the weapon in the slot is one of the parts the new one is crafted from, the
            // purchase goes ahead without a question. A weapon without a record is compared by its
            // own ID.
            if (weapon->IsCrafting() && std::find(weapon->Units.begin(), weapon->Units.end(), base) != weapon->Units.end()) {
                Buy(weaponID, _curSelectIndex, slot);
                return;
            }
            GetWorker() + RoutinePtr(coConfirmReplace(weaponID, _curSelectIndex, slot, replaced));
            return;
        }
    }
    // Matters for a drop on the open area alone: a drop on an empty slot has already found its
    // place, and one on a filled slot was handled above.
    if (slot < 0 && !weapon->IsConsumable && _curPlayer->CanBuyEquipWeapon() < 0) {
        SceneServices::Global().RequestMsgbox_Warning(GetUIString(NoFreeSlot), 3);
        return;
    }
    Buy(weaponID, _curSelectIndex, slot);
}

// Asks before a filled slot is replaced. The arguments record what the question was about, because
// the panel's selection and hero can change while the box is open.
Task PanelBattleStore::coConfirmReplace(int weaponID, int selection, int slot, int replaced)
{
    const CharObject* askedFor = _curPlayer;
    auto box = SceneServices::Global().RequestMsgbox_YesNo(GetUIString(ReplaceQuestion), true);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes)
        co_return;
    // The answer may come after the turn, the offer or the slot changed:
    // only the purchase the player was asked about is sent.
    const CharObject::BattleStoreItem* offer = _curPlayer ? OfferOf(*_curPlayer, selection) : nullptr;
    // The test for a missing offer also covers a missing hero, as offer is null in that case. It
    // stands before the slot is read, so _curPlayer is not dereferenced when null.
    if (_curPlayer != askedFor || !StoreOpen() || !offer || offer->weaponID != weaponID || offer->isBuy ||
        _curPlayer->equipWeapon[static_cast<std::size_t>(slot)] != replaced) {
        Log::Warn("Panel_battle_store: the store changed while the replace was asked; nothing bought");
        co_return;
    }
    Buy(weaponID, selection, slot);
}

void PanelBattleStore::OnDropEquip(engine::GameObject&)
{
    // The counterpart of OnDropBuyEquip: only an equipment selection passes. An offer dragged and
    // let go over the store again falls below EquipSelection and nothing happens.
    if (!_curPlayer || _curSelectIndex < EquipSelection || _curSelectIndex >= EquipSelection + EquipSlots)
        return;
    const int slot = _curSelectIndex - EquipSelection;
    const int weaponID = _curPlayer->equipWeapon[static_cast<std::size_t>(slot)];
    if (weaponID == 0)
        return;
    GetWorker() + RoutinePtr(coConfirmThrow(slot, weaponID));
}

Task PanelBattleStore::coConfirmThrow(int slot, int weaponID)
{
    const CharObject* askedFor = _curPlayer;
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(weaponID);
    // A weapon that ManagerWeapon does not know is named by its number, so the question can still
    // be asked.
    const std::string name = weapon ? weapon->Name() : std::to_string(weaponID);
    auto box = SceneServices::Global().RequestMsgbox_YesNo(GetUIString(ThrowQuestion, name), false);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes)
        co_return;
    // The slot must still hold the weapon named in the question. Without this check, a change made
    // while the box was open could throw away a different one.
    if (_curPlayer != askedFor || !StoreOpen() || _curPlayer->equipWeapon[static_cast<std::size_t>(slot)] != weaponID) {
        Log::Warn("Panel_battle_store: the equipment changed while the throw was asked; nothing thrown");
        co_return;
    }
    _curPlayer->RequestThrowWeapon(slot);
}

void PanelBattleStore::OnClickBack(engine::GameObject&)
{
    if (InTutorialBuyMode()) {
        // The lesson keeps the store open until its closing step.
        if (TutorialState::Instance().eMessageStep != TutorialStep::T2Buy03)
            return;
        PanelBattleTutorial::stepClear();
        // Ends the limit to offer 0 and lets later clicks on the back button close the store
        // directly.
        PanelBattleTutorial::isBuyMode = false;
    }
    HideUI();
}

void PanelBattleStore::UpdateCountDown()
{
    const SceneBattle* scene = SceneBattle::Instance();
    const int seconds = scene ? scene->GetTurnRemainSeconds() : -1;
    if (engine::UILabel* label = lbCountDown.Get()) {
        // No scene gives -1, which hides the label, and so does a value of 999. A remaining time
        // of 0 is still shown.
        const bool shown = seconds >= 0 && seconds != 999;
        label->GetGameObject().SetActive(shown);
        if (shown)
            label->SetText(fmt::format("{0}", seconds));
    }
    // The cover over the purchases shows exactly while StoreOpen says no. The handlers ask
    // StoreOpen themselves as well, since this object is optional and is refreshed only at
    // intervals.
    if (engine::GameObject* block = BlockBuy.Get())
        block->SetActive(!StoreOpen());
}

Task PanelBattleStore::coUpdateCountDown()
{
    // Has no end of its own. It updates before it waits, so the label and the cover are right as
    // soon as the loop starts, then again every half second.
    for (;;) {
        UpdateCountDown();
        co_yield QxWaitForSeconds(0.5f);
    }
}

} // namespace game
