/*
 * Shows one weapon or rune in detail with buttons to join, break and refine it. OnSetActive takes
 * a ShowWeaponPram, copies it into the fields and asks for a redraw; OnPanelDirty then draws the
 * top counts and calls UpdateWeaponInfo or UpdateRuneInfo by ItemType. ShowType decides what the
 * join and break buttons mean, including their revert forms, and INFO hides them. OnPanelDisable
 * puts the cards, the alpha and the effect flag back for the next opening.
 */
#include "ui/hero/detail/PanelShowWeapon.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/ListRowBases.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"

namespace game {

namespace {

// Ids given to CheckFunctionState; they decide whether the join, refine and break buttons show a
// lock.
constexpr int FunctionJoin = 11;
constexpr int FunctionRefine = 13;
constexpr int FunctionBreak = 16;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

template <class T>
void ShowPart(const engine::Ref<T>& part, bool shown) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(shown);
}

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

bool Unlocked(int function) { return FunctionStateManager::Instance().CheckFunctionState(function); }

// Instance() is not asked for until IsTouched() holds; before that the chips and the stones below
// count as 0.
int PlayerCrafting() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Crafting() : 0; }
int PlayerStones() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->UpgradeStone() : 0; }

} // namespace

// The static is made on the first call, so installing requests does not depend on the order in
// which other statics are set up. Callers get a reference to the one shared set.
PanelShowWeapon::Requests& ShowWeaponRequests() {
    static PanelShowWeapon::Requests requests;
    return requests;
}

// Replaces the whole set, so handlers the new set leaves empty do not keep their earlier ones.
void PanelShowWeapon::InstallRequests(Requests requests) { ShowWeaponRequests() = std::move(requests); }

// The function button.

void PanelShowWeapon::aFuncButton::SetActive(bool active) {
    // The blocker is switched together with the button, so a hidden button leaves no blocker
    // behind.
    Show(gameObject, active);
    Show(actionBlocker, active);
}

// Reads the button's own active flag. The answer decides whether goRefresh is shown, so it must
// not depend on what is visible around the button.
bool PanelShowWeapon::aFuncButton::Shown() const { return gameObject && gameObject->ActiveSelf(); }

void PanelShowWeapon::aFuncButton::SetButtonText(const std::string& caption) { Text(lbName, caption); }

void PanelShowWeapon::aFuncButton::SetCountText(int count, const std::string& prefix) {
    Text(lbCount, prefix + std::to_string(count));
}

void PanelShowWeapon::aFuncButton::SetCountTextEnable(bool enable) {
    if (engine::UILabel* label = lbCount.Get()) label->SetEnabled(enable);
}

// Separates being pressable from looking active. With enable false and the function unlocked, the
// button is dull and dead; with the function locked it is dull but pressable, whatever enable
// says.
void PanelShowWeapon::aFuncButton::SetEnable(bool enable, bool functionState) {
    // A locked function stays pressable: the press explains the lock.
    clickable = enable || !functionState;
    looksActive = enable && functionState;
    if (engine::UILabel* name = lbName.Get()) name->SetColor(looksActive ? lbNameColor : disabledColor);
    if (engine::UILabel* count = lbCount.Get()) count->SetColor(looksActive ? lbCountColor : disabledColor);
    if (engine::UISprite* icon = spIcon.Get()) {
        icon->SetColor(looksActive ? engine::Color::White() : disabledColor);
        // Icon and lock take opposite states, so one replaces the other when the function is
        // unlocked.
        icon->GetGameObject().SetActive(functionState);
    }
    if (engine::UISprite* lock = spLock.Get()) lock->GetGameObject().SetActive(!functionState);
    Show(effect, looksActive);
}

void PanelShowWeapon::aFuncButton::SetEffectState(bool enable) {
    if (engine::GameObject* glow = effect.Get()) {
        glow->SetActive(enable);
        // The scale is set along with the active flag: 1 when shown and 0 when hidden. SetEnable
        // switches the flag alone, so the scale left here stays in force until the next call.
        glow->GetTransform().SetLocalScale(enable ? glm::vec3(1.0f) : glm::vec3(0.0f));
    }
}

// The screen.

const engine::TemplateParts<PanelShowWeapon>& PanelShowWeapon::Parts()
{
    // Inside a button's group the labels, sprites and effect may be absent, which is why the
    // button's methods test each Ref before using it.
    constexpr auto optional = engine::PartNeed::Optional;
    // The four function buttons are alike: the screen needs each button itself.
    static const auto funcButton = engine::TemplateParts<aFuncButton>(optional)
                                       .Object("gameObject", &aFuncButton::gameObject, engine::PartNeed::Required)
                                       .Component("lbName", &aFuncButton::lbName)
                                       .Component("lbCount", &aFuncButton::lbCount)
                                       .Component("spIcon", &aFuncButton::spIcon)
                                       .Component("spLock", &aFuncButton::spLock)
                                       .Object("effect", &aFuncButton::effect)
                                       .Object("actionBlocker", &aFuncButton::actionBlocker)
                                       .Value("lbNameColor", &aFuncButton::lbNameColor)
                                       .Value("lbCountColor", &aFuncButton::lbCountColor);
    // Both tables are built once, on the first call. funcButton has to come first, because the
    // four button groups refer to it.
    static const auto parts = engine::TemplateParts<PanelShowWeapon>()
                                  .Component("RunePage", &PanelShowWeapon::RunePage)
                                  .Component("WeaponPage", &PanelShowWeapon::WeaponPage)
                                  .Object("goRefresh", &PanelShowWeapon::goRefresh)
                                  .Object("btnClose", &PanelShowWeapon::btnClose)
                                  .Object("btnCloseDrag", &PanelShowWeapon::btnCloseDrag, optional)
                                  .Object("btnBack", &PanelShowWeapon::btnBack)
                                  .Object("MainPage", &PanelShowWeapon::MainPage)
                                  .Group("btnFuncJoin", &PanelShowWeapon::btnFuncJoin, funcButton)
                                  .Group("btnFuncBreak", &PanelShowWeapon::btnFuncBreak, funcButton)
                                  .Group("btnFuncRefine0", &PanelShowWeapon::btnFuncRefine0, funcButton)
                                  .Group("btnFuncRefine1", &PanelShowWeapon::btnFuncRefine1, funcButton)
                                  .Component("txtChip", &PanelShowWeapon::txtChip)
                                  .Component("txtRefineStone", &PanelShowWeapon::txtRefineStone)
                                  .Component("txtDiamon", &PanelShowWeapon::txtDiamon)
                                  .Object("BtnPopInfo", &PanelShowWeapon::BtnPopInfo, optional)
                                  .Object("effectBlocker", &PanelShowWeapon::effectBlocker, optional)
                                  .Object("itemMakeDefault", &PanelShowWeapon::itemMakeDefault, optional)
                                  .Object("fxJoinWp", &PanelShowWeapon::fxJoinWp)
                                  .Object("fxJoinWp_itemMaker", &PanelShowWeapon::fxJoinWp_itemMaker, optional)
                                  .Object("fxJoinRn", &PanelShowWeapon::fxJoinRn)
                                  .Object("fxJoinRn_itemMaker", &PanelShowWeapon::fxJoinRn_itemMaker, optional)
                                  .Object("fxBreakWp", &PanelShowWeapon::fxBreakWp)
                                  .Object("fxBreakRn", &PanelShowWeapon::fxBreakRn)
                                  .Object("fxRefine0", &PanelShowWeapon::fxRefine0)
                                  .Object("fxRefine1", &PanelShowWeapon::fxRefine1)
                                  .Object("fxRevertJoinWp", &PanelShowWeapon::fxRevertJoinWp)
                                  .Object("fxRevertJoinRn", &PanelShowWeapon::fxRevertJoinRn)
                                  .Object("fxRevertBreakWp", &PanelShowWeapon::fxRevertBreakWp)
                                  .Object("fxRevertBreakRn", &PanelShowWeapon::fxRevertBreakRn)
                                  .Object("fxDustBtnJoin", &PanelShowWeapon::fxDustBtnJoin, optional)
                                  .Object("fxDustBtnBreak", &PanelShowWeapon::fxDustBtnBreak, optional)
                                  .Object("fxDustBtnRefine0", &PanelShowWeapon::fxDustBtnRefine0, optional)
                                  .Object("fxDustBtnRefine1", &PanelShowWeapon::fxDustBtnRefine1, optional)
                                  .Component("seWeaponCraft", &PanelShowWeapon::seWeaponCraft, optional)
                                  .Component("seWeaponCraftRecover", &PanelShowWeapon::seWeaponCraftRecover, optional)
                                  .Component("seRuneCraft", &PanelShowWeapon::seRuneCraft, optional)
                                  .Component("seRuneCraftRecover", &PanelShowWeapon::seRuneCraftRecover, optional)
                                  .Component("seCrafting", &PanelShowWeapon::seCrafting, optional)
                                  .Component("seCardBreak", &PanelShowWeapon::seCardBreak, optional)
                                  .Component("seCardBreakRecover", &PanelShowWeapon::seCardBreakRecover, optional)
                                  .Component("seRefine", &PanelShowWeapon::seRefine, optional)
                                  .Objects("wpCountRibbons", &PanelShowWeapon::wpCountRibbons, optional)
                                  .Components("wpCountLbs", &PanelShowWeapon::wpCountLbs, optional)
                                  .Components("wpAttrLbs", &PanelShowWeapon::wpAttrLbs, optional)
                                  .Component("rnCountLb", &PanelShowWeapon::rnCountLb, optional)
                                  .Object("BtnClosePop", &PanelShowWeapon::BtnClosePop, optional)
                                  .Object("InfoPage", &PanelShowWeapon::InfoPage, optional)
                                  .Object("TutorialPage", &PanelShowWeapon::TutorialPage, optional)
                                  .Object("TutorialtextPage", &PanelShowWeapon::TutorialtextPage, optional)
                                  .Components("btnTUT", &PanelShowWeapon::btnTUT, optional)
                                  .Objects("TutorialText", &PanelShowWeapon::TutorialText, optional)
                                  .Object("btnDiamon", &PanelShowWeapon::btnDiamon, optional);
    return parts;
}

std::vector<std::string> PanelShowWeapon::MissingParts() const {
    return Parts().Missing(*this);
}

// The pointers lead to the screen's own members, so they must not be kept longer than the screen.
// The loops that show or hide the buttons go through this list.
std::vector<PanelShowWeapon::aFuncButton*> PanelShowWeapon::Buttons() {
    return {&btnFuncJoin, &btnFuncBreak, &btnFuncRefine0, &btnFuncRefine1};
}

void PanelShowWeapon::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_SHOW_WEAPON);
    // The three ways of closing share one routine. The null test covers parts the template may
    // lack, such as btnCloseDrag.
    for (engine::GameObject* close : {btnClose.Get(), btnCloseDrag.Get(), btnBack.Get()})
        if (close) UIEvent(*close)->runClick = [this](engine::GameObject& b) { return RoutinePtr(coClickClose(b)); };
    if (engine::GameObject* join = btnFuncJoin.gameObject.Get())
        UIEvent(*join)->runClick = [this](engine::GameObject& b) { return RoutinePtr(coClickJoin(b)); };
    if (engine::GameObject* brk = btnFuncBreak.gameObject.Get())
        UIEvent(*brk)->runClick = [this](engine::GameObject& b) { return RoutinePtr(coClickBreak(b)); };
    // Both refine buttons start the same routine, which receives the pressed object and can tell
    // them apart by it.
    for (aFuncButton* refine : {&btnFuncRefine0, &btnFuncRefine1})
        if (engine::GameObject* button = refine->gameObject.Get())
            UIEvent(*button)->runClick = [this](engine::GameObject& b) { return RoutinePtr(coClickRefine(b)); };
    BindHelpAndShop();
}

void PanelShowWeapon::OnPanelStart() {
    // The refine captions are the same in each ShowType, so they are set once here. The join and
    // break captions change with it and are written on redraw.
    btnFuncRefine0.SetButtonText(GetUIString(RefineString));
    btnFuncRefine1.SetButtonText(GetUIString(RefineString));
    InitEffect();
}

// Leaves the screen as a fresh opening expects it: no rune animation, no buttons, no running
// effect, and the cards at home.
void PanelShowWeapon::OnPanelDisable() {
    if (RuneListHandler* rune = RunePage.Get()) rune->ShowRuneAnime(false);
    HideInfo();
    // A flag left set could make OnSetActive skip the redraw on the next opening, and the screen
    // would keep its old content.
    isPlayingFx = false;
    ResetAnim();
    // Not asking again before a break or refine lasts while the screen is open.
    ClientPrefs::SetNotificationWeapon(false);
}

void PanelShowWeapon::OnSetActive(bool active, const std::any& value) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so such calls, like those that close the screen, change nothing here.
    const auto* pram = std::any_cast<ShowWeaponPram>(&value);
    if (!active || !pram) return;
    // The chips are copied when the screen opens. The top line and the weapon's display mode use
    // this copy, while the stones are read afresh on each redraw.
    m_craft = PlayerCrafting();
    ItemId = pram->ItemId;
    ShowType = pram->ShowType;
    ItemType = pram->ItemType;
    HeroID = pram->HeroID;
    EquipID = pram->EquipID;
    useAnim = pram->useAnim;
    oPos = pram->oPos;
    oScale = pram->oScale;
    if (useAnim) {
        // Set before the tween starts, or the panel could be seen at its old alpha until the first
        // step.
        SetBackgroundAlpha(0.0001f);
        // The fade may still be running when the screen goes away; the Ref turns its later steps
        // into nothing.
        engine::Ref<PanelShowWeapon> self(this);
        engine::TweenManager::Default()
            .To(0.0001f, 1.0f, ANIM_DURATION, [self](const float& v) {
                if (PanelShowWeapon* panel = self.Get()) panel->SetBackgroundAlpha(v);
            })
            ->SetTarget(this);
    }
    const bool rune = ItemType == eShowItemType::RUNE;
    // A count in the parameter wins, then the record's count, then 0. With five copies owned, a
    // parameter count of 1 shows 1, as the rent slot asks, and a count of 0 shows 5.
    if (rune) {
        const SingleRune* record = ManagerRune::Instance().GetItem(ItemId);
        Count(pram->count != 0 ? pram->count : record ? record->Count : 0);
    } else {
        const SingleWeapon* record = ManagerWeapon::Instance().GetItem(ItemId);
        Count(pram->count != 0 ? pram->count : record ? record->Count() : 0);
    }
    engine::GameObject* item = rune ? (RunePage ? &RunePage->GetGameObject() : nullptr)
                                    : (WeaponPage ? &WeaponPage->GetGameObject() : nullptr);
    // The item flies from where it was clicked to its home. oPos is a world position while the
    // home is local to the item's parent, hence the two kinds of setter. The move and the scaling
    // share duration and ease, so they end together.
    if (useAnim && item) {
        engine::Transform& t = item->GetTransform();
        t.SetPosition(oPos);
        t.SetLocalScale(oScale);
        engine::ObjectTweens::LocalMove(t, rune ? RuneHome : WeaponHome, ANIM_DURATION)->SetEase(engine::Ease::InOutSine);
        engine::ObjectTweens::Scale(t, glm::vec3(1.0f), ANIM_DURATION)->SetEase(engine::Ease::InOutSine);
    }
    // While an effect plays on the open screen, new content does not cut into it with a redraw. In
    // the other three cases the redraw is requested.
    if (!(isPlayingFx && IsActive())) MarkUIDirty();
}

// Without a panel component the screen counts as fully opaque.
float PanelShowWeapon::GetBackgroundAlpha() const {
    const auto* panel = GetGameObject().GetComponent<engine::UIPanel>();
    return panel ? panel->Alpha() : 1.0f;
}

void PanelShowWeapon::SetBackgroundAlpha(float val) {
    // The close button's sprite is the dark backdrop, held to nine tenths of the value: 1 gives
    // 0.9 and 0.5 gives 0.45. The panel itself takes the full value.
    if (engine::GameObject* close = btnClose.Get())
        if (auto* background = close->GetComponent<engine::UISprite>()) background->SetAlpha(0.9f * val);
    if (auto* panel = GetGameObject().GetComponent<engine::UIPanel>()) panel->SetAlpha(val);
}

// Besides drawing itself, this marks the inventory and the equip screen of the same item type,
// since their lists show the counts that joining and breaking change.
void PanelShowWeapon::OnPanelDirty() {
    UpdateTopInfo();
    PanelManager* panels = PanelManager::Instance();
    if (ItemType == eShowItemType::RUNE) {
        if (panels) {
            panels->MarkPanelDirty("Panel_rune");
            panels->MarkPanelDirty("Panel_equip_rune");
        }
        UpdateRuneInfo();
    } else {
        if (panels) {
            panels->MarkPanelDirty("Panel_weapon");
            panels->MarkPanelDirty("Panel_equip_weapon");
        }
        UpdateWeaponInfo();
    }
}

void PanelShowWeapon::UpdateTopInfo() {
    Text(txtChip, std::to_string(m_craft));
    Text(txtRefineStone, std::to_string(PlayerStones()));
    Text(txtDiamon, std::to_string(ManagerPayStore::Instance().nTotalPoint()));
    // INFO is for looking alone, so the player's chips, stones and points are hidden. For a rune
    // only the chips are shown, as refining belongs to weapons.
    const bool info = ShowType == eShowType::INFO;
    const bool weapon = ItemType == eShowItemType::WEAPON;
    ShowPart(txtChip, !info);
    ShowPart(txtRefineStone, !info && weapon);
    ShowPart(txtDiamon, !info && weapon);
    // Without the row of buttons the body sits 130 units lower.
    if (engine::GameObject* body = MainPage.Get())
        body->GetTransform().SetLocalPosition(info ? glm::vec3(0.0f, -130.0f, -5100.0f) : glm::vec3(0.0f, 0.0f, -5100.0f));
}

// Turns on all four buttons, the refine ones too. The update methods call it first and then take
// away what does not fit the item, so the order matters.
void PanelShowWeapon::ShowInfo() {
    Show(goRefresh, true);
    for (aFuncButton* button : Buttons()) button->SetActive(true);
}

void PanelShowWeapon::HideInfo() {
    Show(goRefresh, false);
    for (aFuncButton* button : Buttons()) button->SetActive(false);
}

bool PanelShowWeapon::IsAnyFuncBtnShown() const {
    return btnFuncJoin.Shown() || btnFuncBreak.Shown() || btnFuncRefine0.Shown() || btnFuncRefine1.Shown();
}

// Tests just that the item has a record; neither chips nor copies are compared here. An item type
// other than rune and weapon passes.
bool PanelShowWeapon::ChecKJoinlimit() const {
    if (ItemType == eShowItemType::RUNE) return ManagerRune::Instance().GetItem(ItemId) != nullptr;
    if (ItemType == eShowItemType::WEAPON) return ManagerWeapon::Instance().GetItem(ItemId) != nullptr;
    return true;
}

void PanelShowWeapon::UpdateWeaponInfo() {
    // The rune page is hidden before the record is looked up, so it goes away even for an unknown
    // weapon id.
    ShowPart(RunePage, false);
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(ItemId);
    if (!weapon) return;
    const int count = Count();
    EnumWeaponDisplayMode mode;
    // Owned weapons come out Normal on both branches; the chips matter for unowned ones. With a
    // cost of 400 and no copy, 300 chips give Disabled and 400 give Enabled. A weapon that cannot
    // be fused is Disabled without a copy, whatever the chips.
    if (!weapon->isFusible() || weapon->Fusion() > m_craft)
        mode = count > 0 ? EnumWeaponDisplayMode::Normal : EnumWeaponDisplayMode::Disabled;
    else
        mode = count < 1 ? EnumWeaponDisplayMode::Enabled : EnumWeaponDisplayMode::Normal;
    if (WeaponCardHandler* card = WeaponPage.Get()) {
        card->SetActive(true);
        card->SetInfo(ItemId, count, mode, eShowType::EQUIP);
    }
    // Minus marks what a press costs and plus what it brings. Take Fusion 400 and Division 100:
    // normally joining shows -400 and breaking +100.
    switch (ShowType) {
    case eShowType::EQUIP:
        ShowInfo();
        btnFuncJoin.SetButtonText(GetUIString(JoinString));
        btnFuncJoin.SetCountText(weapon->Fusion(), "-");
        btnFuncBreak.SetButtonText(GetUIString(BreakString));
        btnFuncBreak.SetCountText(weapon->Division(), "+");
        break;
    case eShowType::COMPOSE_RECOVER:
        ShowInfo();
        btnFuncJoin.SetButtonText(GetUIString(JoinString));
        btnFuncJoin.SetCountText(weapon->Fusion(), "-");
        // Right after a join the break button takes it back for the full price: +400 in the
        // example above, not the +100 of a normal break.
        btnFuncBreak.SetButtonText(GetUIString(RevertString));
        btnFuncBreak.SetCountText(weapon->Fusion(), "+");
        break;
    case eShowType::DESTORY_RECOVER:
        ShowInfo();
        // Right after a break the join button takes it back for what the break paid, -100 in the
        // example, instead of the full fusion cost.
        btnFuncJoin.SetButtonText(GetUIString(RevertString));
        btnFuncJoin.SetCountText(weapon->Division(), "-");
        btnFuncBreak.SetButtonText(GetUIString(BreakString));
        btnFuncBreak.SetCountText(weapon->Division(), "+");
        break;
    case eShowType::INFO:
        HideInfo();
        break;
    }
    Show(BtnPopInfo, ShowType != eShowType::INFO);
    if (ShowType != eShowType::INFO) {
        btnFuncJoin.SetEnable(ChecKJoinlimit(), Unlocked(FunctionJoin));
        btnFuncJoin.SetCountTextEnable(ChecKJoinlimit());
        // Breaking needs a copy. At count 0 the button goes dull and its amount is switched off,
        // but if the function is locked it can still be pressed.
        btnFuncBreak.SetEnable(count > 0, Unlocked(FunctionBreak));
        btnFuncBreak.SetCountTextEnable(count > 0);
    }
    // Refining is offered for an owned unique weapon in the plain EQUIP view. In the two recover
    // views the buttons disappear, although ShowInfo turned them on above.
    const bool refine = ShowType == eShowType::EQUIP && weapon->IsUnique() && count != 0;
    for (aFuncButton* button : {&btnFuncRefine0, &btnFuncRefine1}) {
        button->SetActive(refine);
        if (refine) button->SetEnable(true, Unlocked(FunctionRefine));
    }
    btnFuncRefine0.SetCountText(GameData::GetUseNumValue(28, 0), "-");
    btnFuncRefine1.SetCountText(GameData::GetUseNumValue(29, 0), "-");
    // Asked last, when the state of all four buttons is settled. In INFO none is left, so the area
    // around them is hidden too.
    Show(goRefresh, IsAnyFuncBtnShown());
}

void PanelShowWeapon::UpdateRuneInfo() {
    // Comes before the switch, whose INFO case hides the buttons again.
    ShowInfo();
    ShowPart(WeaponPage, false);
    RuneListHandler* item = RunePage.Get();
    if (item) {
        item->SetActive(true);
        item->ShowRuneAnime(true);
    }
    const SingleRune* rune = ManagerRune::Instance().GetItem(ItemId);
    if (!rune || !item) return;
    const int count = Count();
    // An unowned rune is drawn Enabled without looking at the chips, unlike the weapon card above.
    item->SetRuneID(ItemId, count, count < 1 ? EnumRuneDisplayMode::Enabled : EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    item->SetNameShow(false);
    item->SetDescriptionShow(true);
    if (count > 0) item->SetCountShow(ShowType != eShowType::INFO);
    // The same scheme of captions and amounts as for weapons: a revert uses the amount of the step
    // it undoes, Fusion after a join and Division after a break.
    switch (ShowType) {
    case eShowType::EQUIP:
        btnFuncJoin.SetButtonText(GetUIString(JoinString));
        btnFuncJoin.SetCountText(rune->Fusion(), "-");
        btnFuncBreak.SetButtonText(GetUIString(BreakString));
        btnFuncBreak.SetCountText(rune->Division(), "+");
        break;
    case eShowType::COMPOSE_RECOVER:
        btnFuncJoin.SetButtonText(GetUIString(JoinString));
        btnFuncJoin.SetCountText(rune->Fusion(), "-");
        btnFuncBreak.SetButtonText(GetUIString(RevertString));
        btnFuncBreak.SetCountText(rune->Fusion(), "+");
        break;
    case eShowType::DESTORY_RECOVER:
        btnFuncJoin.SetButtonText(GetUIString(RevertString));
        btnFuncJoin.SetCountText(rune->Division(), "-");
        btnFuncBreak.SetButtonText(GetUIString(BreakString));
        btnFuncBreak.SetCountText(rune->Division(), "+");
        break;
    case eShowType::INFO:
        HideInfo();
        break;
    }
    if (ShowType != eShowType::INFO) {
        btnFuncJoin.SetEnable(ChecKJoinlimit() || ShowType == eShowType::DESTORY_RECOVER, Unlocked(FunctionJoin));
        btnFuncBreak.SetEnable(count > 0, Unlocked(FunctionBreak));
        btnFuncBreak.SetCountTextEnable(count > 0);
    }
    // Runes have no refining, and ShowInfo has shown these two buttons. They must be off before
    // IsAnyFuncBtnShown is asked, or they would keep goRefresh visible by themselves.
    btnFuncRefine0.SetActive(false);
    btnFuncRefine1.SetActive(false);
    Show(goRefresh, IsAnyFuncBtnShown());
}

// Picks the page by ItemType, as the opening does, and returns null when that page's Ref is empty.
engine::GameObject* PanelShowWeapon::ShownItem() const {
    if (ItemType == eShowItemType::RUNE) return RunePage ? &RunePage->GetGameObject() : nullptr;
    return WeaponPage ? &WeaponPage->GetGameObject() : nullptr;
}

// Resets both pages, since the next opening may show the other item type. A flight broken off by
// closing would otherwise leave its card shifted or scaled, and an opening without useAnim does
// not place it again.
void PanelShowWeapon::ResetAnim() {
    useAnim = false;
    if (WeaponCardHandler* card = WeaponPage.Get()) {
        card->GetTransform().SetLocalPosition(WeaponHome);
        card->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Both pages end hidden; the redraw of the next opening shows the one that fits.
        card->SetActive(false);
    }
    if (RuneListHandler* rune = RunePage.Get()) {
        rune->GetTransform().SetLocalPosition(RuneHome);
        rune->GetTransform().SetLocalScale(glm::vec3(1.0f));
        rune->SetActive(false);
    }
    Show(btnBack, true);
    // An opening without useAnim leaves the alpha alone, so a fade broken off halfway has to be
    // completed here.
    SetBackgroundAlpha(1.0f);
}

// The sounds are optional parts of the template; an empty Ref simply stays silent.
void PanelShowWeapon::PlaySound(const engine::Ref<QXUIPlaysound>& sound) {
    if (QXUIPlaysound* found = sound.Get()) found->Play();
}

} // namespace game
