/*
 * Plays the opening of a list of packs as a state machine. SetPlayPackList takes the list and
 * resets the counters, and OnPanelDirty then runs the entry of the current state, which sets up
 * the screen for it; taps and finished animations choose the next state. A pack goes from the
 * closed box through its face-down cards to the offer to refine them, after which the index moves
 * on and the machine starts again at Init. GoBack ends a list, either with the next queued one or
 * by leaving the screen. The pack index, the material count of the current pack and the open flags
 * are shared by nearly all steps.
 */
#include "ui/shop/PanelItemPack.h"

#include "player/platform/ManagerOrvoGame.h"

#include "core/Log.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEnergyWater.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/shop/ItemPackBoxHandler.h"
#include "ui/shop/ItemPackRewardCardsHandler.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopParts.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using State = PanelItemPack::eCardPackAnimState;
using Card = RewardItemHandler;

// The audio numbers come from the template, and this value there means that the step has no sound.
constexpr int AudioNone = 0;

// Where the slots of a pack of four and of five stand.
constexpr glm::vec3 FivePlaces[] = {{-250, 175, 0}, {0, -11, 0}, {250, 175, 0}, {-250, -175, 0}, {250, -175, 0}};
// The four corners of the places above without the middle one. The order is that of the slots, and
// so of the pack's entries.
constexpr glm::vec3 FourPlaces[] = {{-250, 175, 0}, {250, 175, 0}, {-250, -175, 0}, {250, -175, 0}};

engine::TweenManager& Tweens() { return engine::TweenManager::Default(); }

void PlaySound(int audio) {
    if (audio != AudioNone) PanelBase::PlayAudio(audio);
}

// Anything but a rune list, None included, gets the weapon back.
Card::CardBackSprite BackOf(PanelItemPack::BuyType type) {
    return type == PanelItemPack::BuyType::Rune ? Card::CardBackSprite::Rune : Card::CardBackSprite::Weapon;
}

} // namespace

// The first entry of the first pack decides for the whole list, as box and card backs are chosen
// once per list. None is returned when there is no such entry.
PanelItemPack::BuyType PanelItemPack::BuyTypeOf(const ManagerGashapon::Packs& packs) {
    if (packs.empty() || packs.front().empty()) return BuyType::None;
    return packs.front().front().nType == ManagerGashapon::RewardTypeRune ? BuyType::Rune : BuyType::Weapon;
}

const engine::TemplateParts<PanelItemPack>& PanelItemPack::Parts()
{
    // Parts marked with this may be absent from the template, so code that uses them tests the
    // reference first. m_uniqueCards is not marked but may have no entries, and its loops then do
    // nothing.
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts =
        engine::TemplateParts<PanelItemPack>()
            .Object("btnBack", &PanelItemPack::btnBack, optional)
            .Object("_cardGroupObj", &PanelItemPack::_cardGroupObj)
            .Object("_transCrafingIcon", &PanelItemPack::_transCrafingIcon)
            .Component("_lbCrafingNum", &PanelItemPack::_lbCrafingNum)
            .Object("_btnPackBox", &PanelItemPack::_btnPackBox)
            .Component("_lbPackNum", &PanelItemPack::_lbPackNum, optional)
            .Components("m_cards", &PanelItemPack::m_cards)
            .Components("m_uniqueCards", &PanelItemPack::m_uniqueCards, engine::PartCount::AtLeast(0))
            .Component("_lbText", &PanelItemPack::_lbText)
            .Component("_lbDecomp", &PanelItemPack::_lbDecomp)
            .Object("_lbLimitWarn", &PanelItemPack::_lbLimitWarn, optional)
            .Component("_grid_btn", &PanelItemPack::_grid_btn, optional)
            .Component("_grid_card", &PanelItemPack::_grid_card, optional)
            .Component("_lbResult", &PanelItemPack::_lbResult, optional)
            .Components("_uiResultWaters", &PanelItemPack::_uiResultWaters, optional)
            .Object("_uniqueCardObj", &PanelItemPack::_uniqueCardObj, optional)
            .Object("btnOrvoTimeline", &PanelItemPack::btnOrvoTimeline, optional)
            .Value("openAllCards", &PanelItemPack::openAllCards)
            .Value("ipbox_weapon", &PanelItemPack::ipbox_weapon)
            .Value("ipbox_rune", &PanelItemPack::ipbox_rune)
            .Value("wpcrdOpAllFx_mobile", &PanelItemPack::wpcrdOpAllFx_mobile)
            .Value("runeOpAllFx_mobile", &PanelItemPack::runeOpAllFx_mobile)
            .Value("decompFx", &PanelItemPack::decompFx)
            .Value("decompFxRune", &PanelItemPack::decompFxRune)
            .Value("decompAllFx", &PanelItemPack::decompAllFx)
            .Value("decompAllFxRune", &PanelItemPack::decompAllFxRune)
            .Value("cardRarityFx", &PanelItemPack::cardRarityFx)
            .Value("cardRarityFx_rune", &PanelItemPack::cardRarityFx_rune)
            .Value("cardRarityOpenFx", &PanelItemPack::cardRarityOpenFx)
            .Value("cardRarityOpenFx_rune", &PanelItemPack::cardRarityOpenFx_rune)
            .Value("audioPackClick", &PanelItemPack::audioPackClick)
            .Value("audioPackOpen", &PanelItemPack::audioPackOpen)
            .Value("audioPackRefine", &PanelItemPack::audioPackRefine)
            .Value("audioPackTen", &PanelItemPack::audioPackTen)
            .Value("audioPackTenRefine", &PanelItemPack::audioPackTenRefine)
            .Value("audioAfterOpenPack", &PanelItemPack::audioAfterOpenPack)
            .Value("cardFlyingEase", &PanelItemPack::cardFlyingEase)
            .Value("cardFlyingInTime", &PanelItemPack::cardFlyingInTime)
            .Value("cardFlyingInOffset", &PanelItemPack::cardFlyingInOffset)
            .Value("cardFlyingInDuration", &PanelItemPack::cardFlyingInDuration);
    return parts;
}

std::vector<std::string> PanelItemPack::MissingParts() const {
    return Parts().Missing(*this);
}

const ManagerGashapon::Pack* PanelItemPack::CurrentPack() const {
    // An empty list is covered too, since index 0 is not below a count of 0. The pointer goes into
    // _packlist and must not be kept past a SetPlayPackList, which refills that vector.
    if (_curPackIndex < 0 || _curPackIndex >= PackCount()) return nullptr;
    return &_packlist[std::size_t(_curPackIndex)];
}

// The label sits on the button's own object, so showing or hiding _lbText shows or hides the whole
// button. The same holds for _lbDecomp below.
engine::GameObject* PanelItemPack::TextButton() const {
    return _lbText ? &_lbText->GetGameObject() : nullptr;
}

engine::GameObject* PanelItemPack::DecompButton() const {
    return _lbDecomp ? &_lbDecomp->GetGameObject() : nullptr;
}

void PanelItemPack::SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

void PanelItemPack::After(float seconds, std::function<void()> action) {
    // Guards the delayed action: if the panel is gone when the time is up, the action is dropped.
    // Actions passed in may therefore capture the panel itself.
    engine::Ref<PanelItemPack> self(this);
    auto guarded = [self, action = std::move(action)] {
        if (self.Get()) action();
    };
    GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(seconds, std::move(guarded)));
}

// ---- panel hooks -----------------------------------------------------------

void PanelItemPack::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_ITEM_PACK);
    auto bind = [this](engine::GameObject* object, std::function<void()> action) {
        if (object) UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    bind(btnBack.Get(), [this] { OnBack(); });
    bind(TextButton(), [this] { OnClickBtnText(); });
    bind(DecompButton(), [this] { OnClickBtnDecomp(); });
    bind(_btnPackBox.Get(), [this] { OnClickBox(); });
    // The slot number is captured by value, so each card keeps its own. It indexes m_cards,
    // _openState and the pack's entries alike.
    for (int i = 0; i < int(m_cards.size()); ++i)
        if (Card* card = m_cards[std::size_t(i)].Get()) bind(&card->GetGameObject(), [this, i] { OnClickCard(i); });
    for (int i = 0; i < int(m_uniqueCards.size()); ++i)
        if (Card* card = m_uniqueCards[std::size_t(i)].Get())
            bind(&card->GetGameObject(), [this, i] { OnClickUniqueWeaponCard(i); });
    if (engine::GameObject* timeline = btnOrvoTimeline.Get()) {
        bind(timeline, [this] { OnSendTimeline(); });
        // Hidden until OnWaitDestory finds a rare card.
        timeline->SetActive(false);
    }
}

void PanelItemPack::OnPanelStart() {
    ShowPart(_btnPackBox, false);
    ShowPart(_lbText, false);
    ShowPart(_lbDecomp, false);
    ShowPart(_lbLimitWarn, false);
    SetText(_lbDecomp, GetUIString(DecomposeString));
    isInitialBoxAnimation = false;
    engine::TemplateLibrary& library = engine::TemplateLibrary::Shared();
    auto make = [&](const std::string& name) -> engine::GameObject* {
        // An empty name means that the template sets no such effect, which is not an error; a name
        // that the library cannot find is logged. Both give null.
        if (name.empty()) return nullptr;
        engine::GameObject* made = library.Instantiate(name, &GetGameObject().GetTransform());
        if (!made) {
            Log::Error("The pack opening's template {0} is missing", name);
            return nullptr;
        }
        // Puts the new object at the panel's origin, without rotation and at scale 1, whatever
        // pose the template was saved with.
        made->GetTransform().SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f));
        return made;
    };
    // The references are kept, so a box or fan that already exists is not created a second time.
    if (!ins_openAllCards)
        if (engine::GameObject* fan = make(openAllCards)) {
            ins_openAllCards = fan->GetComponent<ItemPackRewardCardsHandler>();
            if (ItemPackRewardCardsHandler* cards = ins_openAllCards.Get()) cards->Initialize();
        }
    if (!ins_ipbox_weapon)
        if (engine::GameObject* box = make(ipbox_weapon)) ins_ipbox_weapon = box->GetComponent<ItemPackBoxHandler>();
    if (!ins_ipbox_rune)
        if (engine::GameObject* box = make(ipbox_rune)) ins_ipbox_rune = box->GetComponent<ItemPackBoxHandler>();
    // Both boxes stay hidden here; OnWaitOpenPack shows the one that fits the list.
    HideBoxes();
}

void PanelItemPack::OnSetActive(bool, const std::any& value) {
    // Only a value that holds packs starts a playback. The active flag is not looked at, so a call
    // with any other value leaves the current list alone.
    if (const auto* packs = std::any_cast<ManagerGashapon::Packs>(&value)) SetPlayPackList(*packs);
}

void PanelItemPack::OnPanelEnable() {
    // Holds back mission notes, and in the lobby its side events, while packs are opened.
    // OnPanelDisable releases the same two locks, so a lock added here needs its release there.
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::ITEM_PACK);
    PanelFrame::bannerTopActive(false);
    if (SceneController::IsTouched())
        if (auto* lobby = dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene())) lobby->SetSideEventLock(true);
}

void PanelItemPack::OnPanelDisable() {
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::ITEM_PACK);
    if (SceneController::IsTouched())
        if (auto* lobby = dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene()))
            lobby->SetSideEventLock(false);
}

void PanelItemPack::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    // The first number names the moment waited for: 1 the face-down cards ready to be turned, 2
    // the offer to refine. Any other number never completes the step.
    const bool complete = (parm[0] == 1 && _curAnimState == State::WaitOpenCard) ||
                          (parm[0] == 2 && _curAnimState == State::WaitDestory);
    if (!complete) return;
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(PanelManager::Instance()->GetPanel(TutorialPanelName)))
        tutorial->OnSetComplete();
}

void PanelItemPack::OnPanelDirty() {
    // Each dirty mark runs the entry of the current state, also when the state has not changed. An
    // entry that starts something once needs a guard of its own, as OnWaitOpenPack has for the
    // box.
    switch (_curAnimState) {
    case State::Init:
        // UpdateContent ends by setting WaitOpenPack, so Init lasts for one pass as long as there
        // is a pack to show.
        InitPackInfo();
        UpdateContent();
        break;
    case State::WaitOpenPack: OnWaitOpenPack(); break;
    case State::OnOpenPackAnim: OnOpenPackAnim(); break;
    case State::WaitOpenCard: OnWaitOpenCard(); break;
    case State::WaitDestory: OnWaitDestory(); break;
    case State::OnDestoryAnim: PlayCardDestoryAnim(); break;
    case State::OnOpenAllCardAnim: break;
    case State::ShowAllCard: OnShowAllCard(); break;
    case State::WaitShowAllDestory: OnWaitShowAllDestory(); break;
    case State::OnShowAllDestoryAnim: GetWorker() + RoutinePtr(PlayAllPackDestoryAnim()); break;
    case State::WaitNext: OnWaitNext(); break;
    case State::WaitClose: OnWaitClose(); break;
    }
}

// Changes the state and asks for its entry to run. Code that assigns _curAnimState directly has to
// see to the dirty mark itself.
void PanelItemPack::SetCurAnimState(eCardPackAnimState state) {
    _curAnimState = state;
    MarkUIDirty();
}

// ---- the list and its packs ----------------------------------------------

void PanelItemPack::SetPlayPackList(const ManagerGashapon::Packs& packs) {
    // A pack without entries would leave nothing to tap: it is not played.
    _packlist.clear();
    for (const ManagerGashapon::Pack& pack : packs)
        if (!pack.empty()) _packlist.push_back(pack);
    if (_packlist.size() != packs.size())
        Log::Warn("The pack opening skips {0} empty pack(s)", packs.size() - _packlist.size());
    // Read from the filtered list, and before InitPanel, which already puts on the card backs by
    // this type.
    buyType = BuyTypeOf(_packlist);
    Log::Info("Panel_item_pack: {0} pack(s) of {1} to open", _packlist.size(),
              buyType == BuyType::Rune ? "runes" : "weapons");
    HideBoxes();
    InitPanel();
    // With nothing left to play the panel does not wait for a tap: GoBack starts the next queued
    // list or leaves the screen.
    if (_packlist.empty()) {
        _curAnimState = State::WaitClose;
        GoBack();
        return;
    }
    // InitPanel has left the state at Init, so this mark makes OnPanelDirty fill the first pack.
    MarkUIDirty();
}

void PanelItemPack::InitPanel() {
    ShowPart(_uniqueCardObj, false);
    ShowPart(_lbResult, false);
    ShowPart(_lbPackNum, false);
    SetText(_lbCrafingNum, "0");
    // Must be set before InitPackInfo, which adds up the material from this index on.
    _curPackIndex = 0;
    _totalGetRarityNum = {};
    _destoryRarityNum = {};
    _uniqueBuyDataList.clear();
    InitPackInfo();
}

void PanelItemPack::ShowCardBacks() {
    for (const auto& slot : m_cards)
        if (Card* card = slot.Get()) card->ShowCardBack(BackOf(buyType));
}

void PanelItemPack::InitPackInfo() {
    ShowPart(_cardGroupObj, false);
    ShowCardBacks();
    // The layout follows the size of the list's first pack and is used for each of its packs.
    const std::size_t first = _packlist.empty() ? 0 : _packlist.front().size();
    engine::UIGrid* grid = _grid_card.Get();
    auto place = [this](const glm::vec3* places, std::size_t count) {
        for (std::size_t i = 0; i < count && i < m_cards.size(); ++i)
            if (Card* card = m_cards[i].Get()) card->GetTransform().SetLocalPosition(places[i]);
    };
    // For the hand-placed layouts the grid is switched off, since it would otherwise arrange the
    // cards by its own rule and undo their places.
    auto layOut = [&](bool enable) {
        if (!grid) return;
        grid->SetEnabled(enable);
        if (enable) grid->Reposition();
    };
    if (first > 5) {
        if (grid) grid->GetTransform().SetLocalPosition({0.0f, -50.0f, 0.0f});
        layOut(true);
    } else if (first == 5 || first == 4) {
        if (grid) grid->GetTransform().SetLocalPosition({0.0f, -125.0f, 0.0f});
        layOut(false);
        if (first == 5) place(FivePlaces, 5);
        else place(FourPlaces, 4);
    } else if (first == 1) {
        layOut(false);
        // One card needs no table: place reads a single position through the pointer, so the count
        // has to stay 1.
        const glm::vec3 single{0.0f, 30.0f, 0.0f};
        place(&single, 1);
    } else if (first > 1) {
        if (grid) grid->hideInactive = true;
        // The grid lays out the shown slots only: those of the first pack.
        for (std::size_t i = 0; i < m_cards.size(); ++i) ShowPart(m_cards[i], i < first);
        layOut(true);
    }
    // The counter starts below the material of this and every later pack.
    int remaining = 0;
    // With a balance of 500 and two packs worth 30 and 20, the counter starts at 500 - 50 = 450
    // for the first pack and at 500 - 20 = 480 for the second. The balance already includes the
    // material, which is why it is taken off for display.
    for (int p = _curPackIndex; p < PackCount(); ++p)
        for (const GashaBuyData& entry : _packlist[std::size_t(p)]) remaining += entry.RewardReCount;
    // A balance below the material (the server's numbers disagree) starts at 0, never below.
    _oldCraftingNum = std::max(0, PlayerGlobal::Instance()->Crafting() - remaining);
    _curPackGetCraftNum = 0;
    // Assigned without a dirty mark: InitPanel's caller marks the panel itself, and OnPanelDirty
    // goes straight on to UpdateContent.
    _curAnimState = State::Init;
    // One flag per slot, not per entry, all closed again for the new pack.
    _openState.assign(m_cards.size(), false);
}

void PanelItemPack::UpdateContent() {
    _curPackGetCraftNum = 0;
    // Counts the current pack as well: with three packs and index 1 it reads x2.
    SetText(_lbPackNum, "x" + std::to_string(PackCount() - _curPackIndex));
    SetText(_lbCrafingNum, std::to_string(_oldCraftingNum));
    const ManagerGashapon::Pack* pack = CurrentPack();
    // Without a pack to show the state stays at Init.
    if (!pack || pack->empty()) return;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i].Get();
        if (!card) continue;
        if (i < pack->size()) {
            const GashaBuyData& entry = (*pack)[i];
            card->GetGameObject().SetActive(true);
            card->SetInfo(entry.nType, entry.nID, entry.nCount, IRewardItemHandler::LayoutSize::Big, false);
            // Comes after SetInfo, so the card is already filled when it is turned but shows its
            // back until then.
            card->ShowCardBack(BackOf(buyType));
            _curPackGetCraftNum += entry.RewardReCount;
        } else {
            card->GetGameObject().SetActive(false);
        }
    }
    // Entries past the slots show no card, but the server gave their material
    // too: counting it keeps the counter ending at the player's full amount.
    for (std::size_t i = m_cards.size(); i < pack->size(); ++i) _curPackGetCraftNum += (*pack)[i].RewardReCount;
    // Lets OnWaitOpenPack play the box's entrance once for this pack.
    isInitialBoxAnimation = false;
    SetText(_lbResult, "");
    SetCurAnimState(State::WaitOpenPack);
}

bool PanelItemPack::IsOpenFinish() const {
    const int opened = int(std::count(_openState.begin(), _openState.end(), true));
    const ManagerGashapon::Pack* pack = CurrentPack();
    const int entries = pack ? int(pack->size()) : 0;
    // Finished when all slots or all entries are open, whichever is fewer. With ten slots a pack
    // of 4 ends at 4 open cards, and a pack of 12 at 10, because the last two have no card to tap.
    // Without a pack the answer is true.
    return opened >= SlotCount() || opened >= entries;
}

ItemPackBoxHandler* PanelItemPack::GetItemPackBox(BuyType type) const {
    // None falls to the weapon box. The result is null when that box could not be created.
    return type == BuyType::Rune ? ins_ipbox_rune.Get() : ins_ipbox_weapon.Get();
}

void PanelItemPack::HideBoxes() {
    if (ItemPackBoxHandler* box = ins_ipbox_weapon.Get()) box->SetActive(false);
    if (ItemPackBoxHandler* box = ins_ipbox_rune.Get()) box->SetActive(false);
}

void PanelItemPack::GoBack() {
    // A queued list is played in the same panel, without leaving the sub-scene; the scene is
    // touched only when none is left.
    ManagerGashapon::Packs next = ManagerGashapon::Instance().NextPlayPack();
    if (!next.empty()) {
        SetPlayPackList(next);
        return;
    }
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    if (!scene) return;
    // When the scene has no earlier sub-scene to return to, the player is sent to the shop.
    if (!scene->BackLastSubScene(false))
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_SHOP), std::vector<int>{1}, false, true);
}

// ---- state entries ---------------------------------------------------------

void PanelItemPack::OnWaitOpenPack() {
    // The pack count and the button that opens everything appear only for more than one pack; a
    // single pack is opened by tapping the box.
    const bool several = PackCount() > 1;
    ShowPart(_lbPackNum, several);
    ShowPart(_cardGroupObj, false);
    ShowPart(_btnPackBox, true);
    if (ItemPackBoxHandler* box = GetItemPackBox(buyType)) box->SetActive(true);
    ResetBoxAnimation();
    SetText(_lbText, GetUIString(OpenAllString));
    ShowPart(_lbText, several);
    // Brings every widget of the button back to full opacity, inactive ones too, whatever an
    // earlier fade has left behind.
    if (engine::UILabel* text = _lbText.Get())
        for (engine::UIWidget* widget : text->GetGameObject().GetComponentsInChildren<engine::UIWidget>(true))
            widget->SetAlpha(1.0f);
    SetButtonActive(DecompButton(), false);
    ShowPart(_lbLimitWarn, false);
    RepositionButtons(true);
    // Further dirty marks in this state run the entry again; the flag keeps them from replaying
    // the entrance. UpdateContent clears it for the next pack.
    if (!isInitialBoxAnimation) {
        isInitialBoxAnimation = true;
        InitialBoxAnimation(0.5f);
    }
}

void PanelItemPack::OnOpenPackAnim() {
    ShowPart(_cardGroupObj, false);
    // Removes the tap area, not the box itself: that stays visible for its opening and is hidden
    // in OnWaitOpenCard.
    ShowPart(_btnPackBox, false);
    SetCraftingIconActive(false);
    ShowPart(_lbLimitWarn, false);
    ShowPart(_lbPackNum, false);
    ShowPart(btnOrvoTimeline, false);
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
}

void PanelItemPack::OnWaitOpenCard() {
    ShowPart(_cardGroupObj, true);
    ShowPart(_btnPackBox, false);
    SetCraftingIconActive(false);
    ShowPart(btnOrvoTimeline, false);
    // The cards take over from here, so the opened box is no longer needed.
    HideBoxes();
    SetButtonActive(TextButton(), false);
    SetButtonActive(DecompButton(), false);
    ShowPart(_lbLimitWarn, false);
    ShowPart(_lbPackNum, false);
}

void PanelItemPack::OnWaitDestory() {
    // A pack that gives no material has nothing to refine. The offer is skipped, and haveDestroy
    // tells OnWaitNext to wait for a tap or close instead of moving on by itself.
    if (_curPackGetCraftNum < 1) {
        haveDestroy = false;
        SetCurAnimState(State::WaitNext);
        return;
    }
    haveDestroy = true;
    SetCraftingIconActive(true);
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), true, false, reposition);
    ShowPart(_lbLimitWarn, true);
    SetText(_lbText, GetUIString(_curPackIndex + 1 < PackCount() ? NextPackString : CloseString));
    SetText(_lbDecomp, GetUIString(DecomposeString));
    if (engine::UIGrid* grid = _grid_btn.Get()) grid->Reposition();
    bool anyRare = false;
    // Slots that this pack does not fill are only hidden and may still hold a card of an earlier
    // pack, so inactive cards are left out. Rare means a rarity above 2.
    for (const auto& slot : m_cards)
        if (Card* card = slot.Get(); card && card->GetGameObject().ActiveSelf() && card->Rarity() > 2) anyRare = true;
    ShowTimelineButton(anyRare);
}

void PanelItemPack::ShowTimelineButton(bool anyRare) {
    // Returns without hiding the button; the entries for opening a pack and for its face-down
    // cards have already done that.
    if (!btnOrvoTimeline || !anyRare) return;
    ShowPart(btnOrvoTimeline, QXOrvoGamePlugin::ownerProviderId == QXOrvoGamePlugin::AuthProviderORVO);
}

void PanelItemPack::OnWaitNext() {
    const bool follows = _curPackIndex + 1 < PackCount();
    auto reposition = [this] { RepositionButtons(false); };
    // After refining there are no cards left to look at, so the panel moves on without a tap: to
    // the next pack, or out through GoBack after the last one.
    if (haveDestroy) {
        SetButtonActive(TextButton(), false, false, reposition);
        if (follows) {
            _curPackGetCraftNum = 0;
            ++_curPackIndex;
            SetCurAnimState(State::Init);
        } else {
            GoBack();
        }
    } else if (!follows) {
        // The button is switched off here and comes back as the close button when OnWaitClose
        // runs.
        SetCurAnimState(State::WaitClose);
        SetButtonActive(TextButton(), false, false, reposition);
    } else {
        // Unrefined cards stay on screen until the player taps for the next pack.
        SetButtonActive(TextButton(), true, false, reposition);
    }
    SetButtonActive(DecompButton(), false, false, reposition);
    ShowPart(_lbLimitWarn, false);
    // Uses the index as it is after a possible step above: with two packs, moving on to index 1
    // gives 1 + 1 < 2, which is false, so the text is already that for closing.
    SetText(_lbText, GetUIString(_curPackIndex + 1 < PackCount() ? NextPackString : CloseString));
    if (engine::UIGrid* grid = _grid_btn.Get()) grid->Reposition();
}

// The text button now closes the list: its tap lets the cards fly out and then calls GoBack.
void PanelItemPack::OnWaitClose() {
    SetText(_lbText, GetUIString(CloseString));
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), true, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
    ShowPart(_lbLimitWarn, false);
    if (engine::UIGrid* grid = _grid_btn.Get()) grid->Reposition();
}

// ---- input -----------------------------------------------------------------

void PanelItemPack::OnClickCard(int slot) {
    if (slot < 0 || slot >= SlotCount()) return;
    Card* card = m_cards[std::size_t(slot)].Get();
    // Taps are ignored while any card is performing its turn or while this one is opening, so
    // turns do not overlap.
    if (!card || Card::IsPeformingCard() || card->opening) return;
    // A card still flying out of the box lands at once.
    Tweens().CompleteTarget(&card->GetTransform());
    const ManagerGashapon::Pack* pack = CurrentPack();
    // Stays null for a slot beyond the pack, which then gets neither a notice nor a details panel.
    const GashaBuyData* entry = pack && std::size_t(slot) < pack->size() ? &(*pack)[std::size_t(slot)] : nullptr;
    switch (_curAnimState) {
    // During these animations a tap does no more than land the card, which has already happened
    // above.
    case State::OnOpenPackAnim:
    case State::OnDestoryAnim:
    case State::OnShowAllDestoryAnim: return;
    case State::WaitOpenCard:
        // A card that is already open ignores taps until the state moves on; after that a tap
        // shows its details.
        if (_openState[std::size_t(slot)]) return;
        PlayOpenCardAnim(slot);
        if (entry && entry->nType == ManagerGashapon::RewardTypeRune) ManagerRune::Instance().RuneNotice(entry->nID);
        else if (entry && entry->nType == ManagerGashapon::RewardTypeWeapon)
            ManagerWeapon::Instance().WeaponNotice(entry->nID);
        return;
    default: break;
    }
    PanelManager& panels = *PanelManager::Instance();
    // Reached in the remaining states. A details panel that is already open is not opened again
    // over itself.
    if (!entry || panels.PanelIsActive(ShowWeaponPanel)) return;
    ShowWeaponPram pram;
    pram.ItemId = entry->nID;
    pram.ItemType = entry->nType == ManagerGashapon::RewardTypeRune ? eShowItemType::RUNE : eShowItemType::WEAPON;
    pram.ShowType = eShowType::INFO;
    panels.SetPanelActive(ShowWeaponPanel, true, pram);
}

void PanelItemPack::OnClickUniqueWeaponCard(int slot) {
    if (slot < 0 || slot >= int(m_uniqueCards.size())) return;
    Card* card = m_uniqueCards[std::size_t(slot)].Get();
    // The id is read from the handler on the card itself, since these slots do not follow the
    // entries of the current pack. It stays -1 when the card has no such handler, and ids below 1
    // open nothing further down.
    int id = -1;
    eShowItemType type = eShowItemType::WEAPON;
    if (card && buyType == BuyType::Rune) {
        type = eShowItemType::RUNE;
        if (auto* rune = card->GetGameObject().GetComponentInChildren<RuneListHandler>(true)) id = rune->RuneID();
    } else if (card && buyType == BuyType::Weapon) {
        if (auto* weapon = card->GetGameObject().GetComponentInChildren<WeaponCardHandler>(true))
            id = weapon->GetWeaponID();
    }
    PanelManager& panels = *PanelManager::Instance();
    if (id < 1 || panels.PanelIsActive(ShowWeaponPanel)) return;
    ShowWeaponPram pram;
    pram.ItemId = id;
    pram.ItemType = type;
    pram.ShowType = eShowType::INFO;
    panels.SetPanelActive(ShowWeaponPanel, true, pram);
}

void PanelItemPack::OnClickBtnText() {
    // One button with a meaning per state: open everything, go on, or close. States not listed
    // ignore it, so a tap during an animation has no effect.
    switch (_curAnimState) {
    case State::WaitOpenPack: PlayOpenAllCardAnimation(); break;
    case State::WaitDestory:
    case State::WaitNext:
        // The state is left as it is until the cards are out; AfterCardsLeft then decides how to
        // go on.
        PlayCardsFlyoutAnim(0.4f, [this] { AfterCardsLeft(); });
        PlaySound(audioAfterOpenPack);
        break;
    case State::WaitShowAllDestory: GoBack(); break;
    case State::WaitClose: PlayCardsFlyoutAnim(0.4f, [this] { GoBack(); }); break;
    default: break;
    }
}

void PanelItemPack::AfterCardsLeft() {
    if (_curPackIndex + 1 < PackCount()) {
        _curPackGetCraftNum = 0;
        ++_curPackIndex;
        // Assigned directly, because the mark at the end of the method serves this branch and the
        // WaitClose one together.
        _curAnimState = State::Init;
    } else if (_curPackGetCraftNum > 0) {
        // The last pack still has material, so its cards were left unrefined, and the list ends
        // without a stop at WaitClose. The return skips the mark below, as GoBack may already have
        // started a new list that sets its own.
        GoBack();
        return;
    } else {
        _curAnimState = State::WaitClose;
    }
    MarkUIDirty();
}

void PanelItemPack::OnClickBtnDecomp() {
    ShowPart(_lbLimitWarn, false);
    auto reposition = [this] { RepositionButtons(false); };
    // Both buttons go before the state changes, so that neither can be tapped while the cards are
    // being refined.
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
    // The same button serves a single pack and the view of all cards; the state tells which
    // refining animation to run. In any other state nothing follows.
    if (_curAnimState == State::WaitShowAllDestory) SetCurAnimState(State::OnShowAllDestoryAnim);
    else if (_curAnimState == State::WaitDestory) SetCurAnimState(State::OnDestoryAnim);
}

void PanelItemPack::OnClickBox() {
    // The state leaves WaitOpenPack before the animation starts, so a second tap on the box stops
    // here and cannot open the pack twice.
    if (_curAnimState != State::WaitOpenPack) return;
    SetCurAnimState(State::OnOpenPackAnim);
    PlayBoxAnimation();
}

void PanelItemPack::RepositionButtons(bool forceCenter) {
    engine::GameObject* decomp = DecompButton();
    engine::GameObject* text = TextButton();
    // Moves just the x of a hidden button, or of both when forced, to either side of the centre;
    // height and depth stay. A visible button keeps its place unless forced.
    if (decomp && (forceCenter || !decomp->ActiveSelf())) {
        glm::vec3 at = decomp->GetTransform().LocalPosition();
        at.x = -1.0f;
        decomp->GetTransform().SetLocalPosition(at);
    }
    if (text && (forceCenter || !text->ActiveSelf())) {
        glm::vec3 at = text->GetTransform().LocalPosition();
        at.x = 1.0f;
        text->GetTransform().SetLocalPosition(at);
    }
    // After forced centring the grid is not laid out, since that would move the buttons away
    // again.
    if (!forceCenter)
        if (engine::UIGrid* grid = _grid_btn.Get()) grid->Reposition();
}

// The rare results go to the messenger's timeline, one post each.
void PanelItemPack::OnSendTimeline() {
    auto title = [](int rarity) {
        // The short rarity titles are numbered from 20 on, so rarity 3 reads string 23.
        return GameData::GetUIString(PanelUiDefine::ABILLITY_TITLE_SHORT, rarity + 20);
    };
    std::vector<std::string> posts;
    // The list of rare results is used when it has entries; otherwise the posts are built from the
    // cards on screen, with the same bound for rarity as in OnWaitDestory.
    if (!_uniqueBuyDataList.empty()) {
        for (const GashaBuyData& entry : _uniqueBuyDataList) {
            if (entry.nType == ManagerGashapon::RewardTypeWeapon) {
                // An item that the manager does not know has no name to post and is left out.
                if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(entry.nID))
                    posts.push_back(title(weapon->Rarity()) + "-" + weapon->FullName());
            } else if (entry.nType == ManagerGashapon::RewardTypeRune) {
                if (const SingleRune* rune = ManagerRune::Instance().GetItem(entry.nID))
                    posts.push_back(title(rune->Rarity()) + "-" + rune->Name());
            }
        }
    } else {
        for (const auto& slot : m_cards)
            if (const Card* card = slot.Get(); card && card->Rarity() > 2)
                posts.push_back(title(card->Rarity()) + "-" + GameData::GetRewardName(card->RewardType(), card->RewardID()));
    }
    // One post each; nothing waits for their outcome.
    for (const std::string& post : posts)
        ManagerOrvoGame::sendTimeline(ManagerOrvoGame::eTimeLineFeedNo::Got_Object_Service, post, "", "");
    // Shown as soon as the posts are handed over, so it confirms the sending and not the arrival.
    SceneServices::Global().RequestMsgbox_Confirm(
        GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, PostedToTimelineString), "");
    // Hidden afterwards so that the same results are not posted again by a second tap.
    ShowPart(btnOrvoTimeline, false);
}

} // namespace game
