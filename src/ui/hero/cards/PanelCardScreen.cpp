// The card screens' filters, magnifier, pop-up, paging and mode switch; the
// show's animations are in PanelCardScreenShow.cpp.

#include "ui/hero/cards/PanelCardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "design/GameData.h"
#include "design/RunesDataPacket.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "panels/ItemFilter.h"
#include "panels/PanelManager.h"
#include "panels/ListRowBases.h"
#include "panels/UIDragDropItems.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UIPageView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace game {

namespace {

// Drives a paged card grid whose contents depend on filter switches, search words and a special
// mode. Switch clicks and typed text update the shared selection and page markers, then mark the
// UI dirty. ListedWeapons and ListedRunes turn that state into ids, and ApplyPaging turns a list's
// length into a last page and leads to OnPageChanged, which has the screen fill its cards. The
// pop-up and the mode switch run on tweens that hold a checked reference to the screen, so a step
// after its end does nothing. BindSharedControls has to run before clicks, text and page turns
// reach these handlers.
constexpr const char* MagnifierAtlas = "art/atlas/shop.json#";
// The rarity switches take the lowest bits: four switches give (1 << 4) - 1 = 15, so bits 0 to 3.
constexpr std::uint64_t RarityBits = (std::uint64_t{1} << CardScreenSearch::RaritySwitches) - 1;

// Fades a whole object through its UIPanel if it has one, otherwise through its own UIWidget. An
// object with neither, or an empty reference, is left as it is.
void SetLayerAlpha(const engine::Ref<engine::GameObject>& object, float alpha) {
    engine::GameObject* found = object.Get();
    if (!found) return;
    if (auto* layer = found->GetComponent<engine::UIPanel>())
        layer->SetAlpha(alpha);
    else if (auto* widget = found->GetComponent<engine::UIWidget>())
        widget->SetAlpha(alpha);
}

// Lets a component reference fade the object it sits on. The inner call passes a GameObject
// reference, for which the plain overload above is the better match, so this does not call itself.
template <class T>
void SetLayerAlpha(const engine::Ref<T>& component, float alpha) {
    if (T* found = component.Get()) SetLayerAlpha(engine::Ref<engine::GameObject>(&found->GetGameObject()), alpha);
}

// Builds a button state from an atlas sprite name. A name the art library does not find yields a
// default Look, not a failure.
engine::UIButton::Look LookOf(const std::string& name) {
    engine::UIButton::Look look;
    if (const engine::Sprite* found = engine::ArtLibrary::Shared().GetSprite(std::string(MagnifierAtlas) + name)) {
        look.texture = found->texture;
        look.frame = engine::UISprite::FrameOf(*found);
        look.name = found->name;
    }
    return look;
}

} // namespace

void PanelCardScreen::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

void PanelCardScreen::Play(const engine::Ref<QXUIPlaysound>& sound) {
    if (QXUIPlaysound* found = sound.Get()) found->Play();
}

// A null random_ means the shared generator, so SetRandomSource(nullptr) returns to it.
engine::RandomSource& PanelCardScreen::Random() const {
    return random_ ? *random_ : engine::RandomSource::Shared();
}

// Sets how many switches the hidden-filter test covers: 17 on the weapon screens, 16 on the rune
// screens.
int PanelCardScreen::SwitchCount() const {
    return IsWeaponScreen() ? CardScreenSearch::WeaponSwitches : CardScreenSearch::RuneSwitches;
}

std::string PanelCardScreen::SearchText() const {
    const engine::UIInput* input = searchInput.Get();
    return input ? input->Value() : std::string();
}

// Judged by the full filter's active flag alone, so this is already true while the pop-up slides
// in and stays true until EndPopup has finished the slide out.
bool PanelCardScreen::PopupOpen() const {
    const ItemFilter* full = itemFilterFull.Get();
    return full && full->GetGameObject().ActiveSelf();
}

// The listener passes the clicked object, which is dropped here because the handlers take no
// argument. A missing control is skipped, so a template may lack it.
void PanelCardScreen::BindClick(const engine::Ref<engine::GameObject>& control, std::function<void()> action) {
    if (engine::GameObject* found = control.Get())
        engine::UIEventListener::Get(*found)->onClick.Add([action = std::move(action)](engine::GameObject&) { action(); });
}

// The result has one entry per holder, null where the holder or the part is missing, so index i in
// it still matches holder i. With `flies` set the nulls join `cards` as well, which keeps the slot
// numbers aligned there too.
std::vector<engine::GameObject*> PanelCardScreen::MakeCards(const char* part,
                                                           const std::vector<engine::Ref<engine::GameObject>>& holders,
                                                           const std::string& name, bool flies) {
    std::vector<engine::GameObject*> made;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        engine::GameObject* holder = holders[i].Get();
        engine::GameObject* card =
            holder ? engine::TemplateLibrary::Shared().Instantiate(part, &holder->GetTransform()) : nullptr;
        // A card exists only if its holder did, so the holder can be read here without another
        // check.
        if (card) {
            card->SetLayer(holder->Layer());
            card->SetName(name + std::to_string(i));
            card->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        made.push_back(card);
        if (flies) cards.emplace_back(card);
    }
    return made;
}

// The clone comes back inactive and the caller has to activate it. Its widgets lose their
// colliders so that a picture in flight cannot catch touches meant for the real cards.
engine::GameObject* PanelCardScreen::MakeClone(const char* part, engine::Transform& parent) {
    engine::GameObject* clone = engine::TemplateLibrary::Shared().Instantiate(part, &parent);
    if (!clone) return nullptr;
    clone->SetLayer(parent.GetGameObject().Layer());
    clone->SetActive(false);
    for (auto* widget : clone->GetComponentsInChildren<engine::UIWidget>(true)) widget->SetCollider(false);
    return clone;
}

// The drag component is added only if the part lacks one, so a prepared part does not get a
// second. The result is also null when the copy has no WeaponCardHandler.
WeaponCardHandler* PanelCardScreen::ReadyWeaponCard(engine::GameObject* made) {
    if (!made) return nullptr;
    if (!made->GetComponent<UIDragDropWeapon>()) made->AddComponent<UIDragDropWeapon>();
    WeaponCardHandler* card = made->GetComponent<WeaponCardHandler>();
    if (card) card->InitClickEvent();
    return card;
}

// The clone copies the source's id, count and display mode, so a greyed card flies off grey. The
// handler is disabled after SetInfo has filled it.
void PanelCardScreen::ShowAsClone(engine::GameObject& clone, const WeaponCardHandler& source) {
    if (auto* look = clone.GetComponent<WeaponCardHandler>()) {
        look->SetInfo(source.GetWeaponID(), source.GetWeaponCount(), source.GetDisplayMode(), eShowType::EQUIP);
        look->SetEnabled(false);
    }
}

// Unlike the weapon version this ignores the source's display mode and uses Normal.
void PanelCardScreen::ShowAsClone(engine::GameObject& clone, const RuneListHandler& source) {
    if (auto* look = clone.GetComponent<RuneListHandler>()) {
        look->SetRuneID(source.RuneID(), source.RuneCount(), EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        look->SetEnabled(false);
    }
}

SceneBase* PanelCardScreen::CurrentScene() {
    SceneController* controller = SceneController::Instance();
    return controller ? controller->CurScene() : nullptr;
}

// An empty material list has to return early, as there would be no valid index to draw. The draw
// is used directly as an index, so with three materials it must fall in 0 to 2. Items without a
// flow picture consume no draw, so they do not shift the random sequence for the others.
void PanelCardScreen::RandomizeFlows(const std::vector<engine::Ref<RuneListHandler>>& items,
                                     const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if (materials.empty()) return;
    const int count = static_cast<int>(materials.size());
    for (const auto& item : items) {
        const RuneListHandler* rune = item.Get();
        engine::GameObject* flow = rune ? rune->RuneFlow() : nullptr;
        engine::UIWidget* picture = flow ? flow->GetComponent<engine::UIWidget>() : nullptr;
        if (picture) picture->SetMaterial(materials[static_cast<std::size_t>(Random().Range(0, count))]);
    }
}

// The frame's mode has to follow the sub-scene: the previous mode if there was a page to return
// to, the home mode if BackLastSubScene reports none. Without a current scene neither changes.
void PanelCardScreen::BackToLastPage() {
    SceneBase* scene = CurrentScene();
    if (!scene) return;
    if (scene->BackLastSubScene(false)) {
        PanelFrame::BackPreviousMode();
        return;
    }
    scene->SwitchSubScene("home", {}, false, false);
    PanelFrame::BackHomeMode();
}

// The callbacks capture a reference that is checked on each call, not a bare pointer, because the
// controls may outlive the screen.
void PanelCardScreen::BindSharedControls() {
    engine::Ref<PanelCardScreen> self(this);
    BindClick(btnPopSearch, &PanelCardScreen::OnPressMagnifier);
    BindClick(btnNextPage, &PanelCardScreen::OnNextPage);
    BindClick(btnBackPage, &PanelCardScreen::OnPrevPage);
    BindClick(btnCraft, &PanelCardScreen::OnSwitchMode);
    if (UIPageView* pages = pageView.Get())
        pages->onPageChanged = [self](int page) {
            if (PanelCardScreen* screen = self.Get()) screen->OnPageChanged(page);
        };
    if (engine::UIInput* input = searchInput.Get()) {
        input->onChange.Add([self](const std::string&) {
            if (PanelCardScreen* screen = self.Get()) screen->OnSearchInputChange();
        });
    }
    // Both filters share one handler, which receives the clicked filter so that it can tell which
    // one is the other to update.
    for (const engine::Ref<ItemFilter>& filter : {itemFilterCompact, itemFilterFull}) {
        if (ItemFilter* found = filter.Get())
            found->onMultiSelect = [self](ItemFilter& clicked, int index, std::uint64_t flags) {
                if (PanelCardScreen* screen = self.Get()) screen->OnItemFilterSelect(clicked, index, flags);
            };
    }
}

// Keeps both filters and selection_ equal after a click on either. Rarity switches (index 0 to 3)
// first pass through AfterSwitchClick, which makes them exclusive: with rarity 0 selected, a click
// on rarity 2 arrives as flags 5 and leaves 4. The clicked filter then needs the corrected flags
// written back, while for other switches it already shows them.
void PanelCardScreen::OnItemFilterSelect(ItemFilter& filter, int index, std::uint64_t flags) {
    if (index >= 0 && index < CardScreenSearch::RaritySwitches) {
        flags = CardScreenSearch::AfterSwitchClick(index, flags);
        filter.SetFlags(flags);
    }
    ItemFilter* other = &filter == itemFilterFull.Get() ? itemFilterCompact.Get() : itemFilterFull.Get();
    if (other && other != &filter) other->SetFlags(flags);
    selection_ = flags;
    // Flags a tutorial added last only until the next click, so they are dropped here.
    extraRuneFlat_ = 0;
    // Both branches send the list back to its first page, in the way ApplyPaging expects: weapon
    // screens read lastPage_ == -1 as a request for page 0, rune screens pass currentPage_ on.
    if (IsWeaponScreen())
        lastPage_ = -1;
    else
        currentPage_ = 0;
    MarkUIDirty();
}

// Adds to the selection without clearing the other rarities and without touching the page markers.
// The index is a bit position and must be between 0 and 63.
void PanelCardScreen::SelectWithoutCallback(int index) {
    selection_ |= std::uint64_t{1} << index;
    for (const engine::Ref<ItemFilter>& filter : {itemFilterCompact, itemFilterFull})
        if (ItemFilter* found = filter.Get()) found->SetFlags(selection_);
    MarkUIDirty();
}

// Weapon screens and the rune inventory return to the first page when the text changes. The rune
// editor keeps its page number and is only refreshed.
void PanelCardScreen::OnSearchInputChange() {
    if (IsWeaponScreen())
        lastPage_ = -1;
    else if (kind_ == Kind::RuneInventory)
        currentPage_ = 0;
    MarkUIDirty();
}

// The compact filter's own flags decide, with selection_ as the stand-by when there is no such
// filter. For example, flags 16 (switch 4) count as hidden, while flags 2 (a rarity) without
// search text do not.
bool PanelCardScreen::IsFilteredSwitchHidden() const {
    const ItemFilter* compact = itemFilterCompact.Get();
    const std::uint64_t flags = compact ? compact->Flags() : selection_;
    return CardScreenSearch::IsFilteredSwitchHidden(flags, SwitchCount(), SearchText());
}

// Works out the look from the current flags and search text, so callers that change either must do
// so before calling this. `show` is the pop-up state being entered, not the present one. The back
// button gives way to the pop-up on the inventories only.
void PanelCardScreen::SetPopSearchButton(bool show) {
    const bool hidden = IsFilteredSwitchHidden();
    const CardScreenSearch::MagnifierLook look = CardScreenSearch::Magnifier(show, hidden);
    if (engine::GameObject* magnifier = btnPopSearch.Get()) {
        if (auto* sprite = magnifier->GetComponent<engine::UISprite>())
            sprite->SetSprite(std::string_view(std::string(MagnifierAtlas) + std::string(look.normal)));
        if (auto* button = magnifier->GetComponent<engine::UIButton>()) {
            // The button's own looks are replaced along with the sprite, so that a later press or
            // release does not bring back the old picture.
            button->normalSprite = LookOf(std::string(look.normal));
            button->pressedSprite = LookOf(std::string(look.pressed));
        }
    }
    Show(fxFilteredHiddenTip, look.hiddenTip);
    Show(fxPopSearch, show);
    if (IsInventory()) Show(btnBack, !show);
}

// The compact filter being shown means the pop-up is closed, so its state is also the direction to
// go: shown opens, hidden closes.
void PanelCardScreen::OnPressMagnifier() {
    ItemFilter* compact = itemFilterCompact.Get();
    ItemFilter* full = itemFilterFull.Get();
    if (!compact || !full) return;
    const bool compactShown = compact->GetGameObject().ActiveSelf();
    const bool fullShown = full->GetGameObject().ActiveSelf();
    // Both are shown while the pop-up slides.
    if (compactShown == fullShown) return;
    showPopSearch(compactShown);
}

// Opens or closes the full filter in two stages. The immediate part swaps buttons and labels,
// activates both filters and copies the rarity choice across; a tween of PopupSeconds then
// cross-fades them, and EndPopup deactivates the one that faded out. The mode is read once at the
// start and used throughout the slide.
void PanelCardScreen::showPopSearch(bool show) {
    const bool special = SpecialMode();
    // Cards on the weapon screens can be dragged, so their drag handlers are switched off while
    // the pop-up is open.
    if (IsWeaponScreen()) {
        for (const auto& card : cards)
            if (engine::GameObject* found = card.Get())
                for (auto* drag : found->GetComponentsInChildren<UIDragDropEquipItem>(true)) drag->SetEnabled(!show);
    }
    SetPopSearchButton(show);
    if (IsInventory()) {
        if (engine::UILabel* title = pageTitle.Get()) title->GetGameObject().SetActive(!show);
        PanelFrame::bannerBottomMode(show ? PanelFrame::eFrameBottom::Hide : PanelFrame::eFrameBottom::Show);
    } else {
        Show(BtnGroup, !show);
        // The equipment group must be active for its fade in either direction; EndPopup hides it
        // once the pop-up is fully open.
        Show(equipsGroup, true);
    }
    ItemFilter* compact = itemFilterCompact.Get();
    ItemFilter* full = itemFilterFull.Get();
    if (compact) compact->GetGameObject().SetActive(true);
    if (full) full->GetGameObject().SetActive(true);
    // Only the rarity bits travel to the filter coming in; its other switches stay. If it holds 33
    // and the outgoing one 4, the result is (33 & ~15) | 4 = 36.
    if (compact && full) {
        ItemFilter* from = show ? compact : full;
        ItemFilter* to = show ? full : compact;
        to->SetFlags((to->Flags() & ~RarityBits) | (from->Flags() & RarityBits));
    }
    if (engine::GameObject* group = BtnGroup.Get())
        for (ButtonHandler* button : group->GetComponentsInChildren<ButtonHandler>(true)) button->setEnable(!show);
    // Sets the button effects and the title or label colour for the start of the slide. The
    // inventories begin with both effects off, and the tween step turns the right one on again
    // when closing.
    switch (kind_) {
    case Kind::WeaponInventory:
    case Kind::WeaponEditor:
        if (kind_ == Kind::WeaponInventory) {
            Show(craftOffBtnFx, false);
            Show(craftOnBtnFx, false);
        } else {
            SetModeButtonEffects(special);
        }
        if (engine::UILabel* label = lbCraft.Get()) label->SetColor(special ? textYellowColor : engine::Color::White());
        break;
    case Kind::RuneInventory:
        Show(craftOffBtnFx, false);
        Show(craftOnBtnFx, false);
        break;
    case Kind::RuneEditor:
        SetModeButtonEffects(special);
        if (engine::UILabel* title = pageTitle.Get()) title->SetColor(special ? textYellowColor : engine::Color::White());
        break;
    }
    engine::Ref<PanelCardScreen> self(this);
    // The tween value is the openness of the pop-up: 0 is the compact view, 1 the full one.
    // Closing runs the same step backwards from 1 to 0.
    const float from = show ? 0.0f : 1.0f;
    const float to = show ? 1.0f : 0.0f;
    auto step = [self, show, special](float v) {
        PanelCardScreen* screen = self.Get();
        if (!screen) return;
        screen->SetFilterAlpha(v);
        switch (screen->kind_) {
        case Kind::WeaponInventory:
        case Kind::RuneInventory:
            // The sheet rises by up to 48 units as the pop-up opens; at v = 0.25 it stands at 12.
            if (engine::GameObject* paper = screen->paperRoot.Get())
                paper->GetTransform().SetLocalPosition(glm::mix(glm::vec3(0.0f), glm::vec3(0.0f, 48.0f, 0.0f), v));
            if (show) {
                Show(screen->craftOffBtnFx, false);
                Show(screen->craftOnBtnFx, false);
            } else {
                screen->SetModeButtonEffects(special);
            }
            break;
        case Kind::WeaponEditor:
            screen->SetModeButtonEffects(special);
            SetLayerAlpha(screen->equipsGroup, 1.0f - v);
            SetLayerAlpha(screen->returnGroup, 1.0f - v);
            // BtnGroup was deactivated at once when opening, so this fade is seen only when
            // closing.
            SetLayerAlpha(screen->BtnGroup, 1.0f - v);
            break;
        case Kind::RuneEditor:
            // The rune slots move down 240 units in all, from 75 to -165, to make room; at v =
            // 0.25 they are at 15.
            if (engine::GameObject* root = screen->runeSlotRoot.Get())
                root->GetTransform().SetLocalPosition(
                    glm::mix(glm::vec3(0.0f, 75.0f, 0.0f), glm::vec3(0.0f, -165.0f, 0.0f), v));
            screen->SetModeButtonEffects(special);
            SetLayerAlpha(screen->equipsGroup, 1.0f - v);
            SetLayerAlpha(screen->returnGroup, 1.0f - v);
            break;
        }
    };
    auto tween = engine::TweenManager::Default().To(from, to, PopupSeconds, step);
    tween->SetEase(engine::Ease::OutSine);
    // The guard ties the tween to the screen's life, besides the checks inside the callbacks.
    tween->SetGuard([self] { return self.IsAlive(); });
    tween->OnComplete([self, show, special] {
        if (PanelCardScreen* screen = self.Get()) screen->EndPopup(show, special);
    });
}

// FirstPart fades together with the compact filter and against the full one: at v = 0.25 they have
// alpha 0.75 and the full filter 0.25.
void PanelCardScreen::SetFilterAlpha(float v) {
    SetLayerAlpha(FirstPart, 1.0f - v);
    SetLayerAlpha(itemFilterCompact, 1.0f - v);
    SetLayerAlpha(itemFilterFull, v);
}

// Leaves exactly one of the two filters active, given that both exist. OnPressMagnifier depends on
// this, as it ignores presses while both are active.
void PanelCardScreen::EndPopup(bool show, bool special) {
    if (ItemFilter* compact = itemFilterCompact.Get()) compact->GetGameObject().SetActive(!show);
    if (ItemFilter* full = itemFilterFull.Get()) full->GetGameObject().SetActive(show);
    if (IsInventory())
        SetModeButtonEffects(special);
    else
        Show(equipsGroup, !show);
}

// Returns to the closed, unfiltered state at once, without the slide. The page markers are not
// reset here and no refresh is requested, so the caller decides about both.
void PanelCardScreen::ClearSearchFlag() {
    selection_ = 0;
    extraRuneFlat_ = 0;
    if (ItemFilter* compact = itemFilterCompact.Get()) {
        compact->GetGameObject().SetActive(true);
        compact->SetFlags(0);
    }
    if (ItemFilter* full = itemFilterFull.Get()) {
        full->GetGameObject().SetActive(false);
        full->SetFlags(0);
    }
    // Emptying an empty text would raise a change that turns back the page.
    if (engine::UIInput* input = searchInput.Get(); input && !input->Value().empty()) input->SetValue("");
    // Comes last because the magnifier's look is computed from the flags and the text cleared
    // above.
    SetPopSearchButton(false);
}

void PanelCardScreen::OnNextPage() {
    if (UIPageView* pages = pageView.Get()) pages->GoNextPage();
}

void PanelCardScreen::OnPrevPage() {
    if (UIPageView* pages = pageView.Get()) pages->GoPrevPage();
}

// Turns a list length into paging and hands it to the page view. With 16 entries at 8 a page the
// weapon screens get last page 1 and the rune screens 2, the latter being the trailing empty page.
void PanelCardScreen::ApplyPaging(int count, int perPage) {
    const bool weapons = IsWeaponScreen();
    const int last = weapons ? CardScreenSearch::WeaponLastPage(count, perPage)
                             : CardScreenSearch::RuneLastPage(count, perPage);
    // Weapon screens ask for page 0 after a reset (lastPage_ still -1) and otherwise pass -1,
    // which names no page; the fallback below reads a negative as the current page. Rune screens
    // name their current page each time.
    const int page = weapons ? (lastPage_ == -1 ? 0 : -1) : currentPage_;
    // Stored before the page is set, since OnPageChanged compares against lastPage_ to show the
    // next button. It also uses up the reset mark, so this must follow the line that reads it.
    lastPage_ = last;
    if (UIPageView* pages = pageView.Get())
        pages->SetPage(last, page);
    else
        OnPageChanged(std::clamp(page < 0 ? currentPage_ : page, 0, last));
}

// Shows a page: sound, arrows, then cards. The flip sound is held back during a mode switch and on
// the first page after ResetShowState. The inventories also stay silent when the page is the one
// already shown, as happens on a plain refresh; the editors do not make that distinction.
void PanelCardScreen::OnPageChanged(int page) {
    const bool newPage = !IsInventory() || page != currentPage_;
    if (!isSwitchingMode && isPanelReady && newPage) Play(SpecialMode() ? seFlipPageCraft : seFlipPage);
    // Must follow the comparison above, which needs the old page.
    currentPage_ = page;
    isPanelReady = true;
    Show(btnNextPage, page < lastPage_);
    Show(btnBackPage, page > 0);
    FillCards(page);
}

// Clearing isPanelReady makes the next OnPageChanged silent, so filling the panel for a new show
// does not sound like a page turn. Clearing the other flag lifts the mode lock.
void PanelCardScreen::ResetShowState() {
    isSwitchingMode = false;
    isPanelReady = false;
}

void PanelCardScreen::SetModeButtonEffects(bool special) {
    Show(craftOffBtnFx, !special);
    Show(craftOnBtnFx, special);
}

void PanelCardScreen::SetGlow(const engine::Color& color) {
    for (const auto& glow : glowSprites)
        if (engine::UISprite* sprite = glow.Get()) sprite->SetColor(color);
}

// On the inventories the special mode depends on a player function being available; if it is not,
// its comment is shown in a message box and the mode stays. The page editors skip this test.
void PanelCardScreen::OnSwitchMode() {
    if (IsInventory() && !FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_MARK)) {
        SceneServices::Global().RequestMsgbox_Confirm(
            FunctionStateManager::Instance().GetFunctionComment(FunctionStateManager::FUNCTION_TYPE_MARK), "");
        return;
    }
    ChangeSpecialMode(!SpecialMode());
}

// Switches the mode and starts its show. Further calls are ignored until the lock ends after
// ModeLockSeconds (0.75 s), which is a fixed time and does not wait for the animations: the
// backdrop alone takes a full second on the way in.
void PanelCardScreen::ChangeSpecialMode(bool special) {
    if (isSwitchingMode) return;
    isSwitchingMode = true;
    engine::Ref<PanelCardScreen> self(this);
    auto unlock = engine::TweenManager::Default().Call(ModeLockSeconds, [self] {
        if (PanelCardScreen* screen = self.Get()) screen->isSwitchingMode = false;
    });
    unlock->SetGuard([self] { return self.IsAlive(); });
    // The new mode is set before the effects and the refresh, so code that asks SpecialMode() from
    // here on gets the new answer.
    SetSpecialMode(special);

    // Weapon screens change the button effects before the animations are started, rune screens
    // after them.
    const bool effectsFirst = IsWeaponScreen();
    Play(special ? seCraft : seCraftRecover);
    if (effectsFirst) SetModeButtonEffects(special);
    const engine::Color specialColor = kind_ == Kind::RuneInventory ? RuneSpecialColor : textYellowColor;
    const engine::Color normal = glowColorNormal;
    const engine::Color compose = glowColorCompose;
    // The glow runs between the same two colours both ways; leaving the mode swaps the ends, so v
    // still grows from start to target.
    auto glow = [self, special, normal, compose](float v) {
        if (PanelCardScreen* screen = self.Get())
            screen->SetGlow(special ? engine::Color::Lerp(normal, compose, v) : engine::Color::Lerp(compose, normal, v));
    };
    if (kind_ == Kind::RuneEditor)
        if (engine::UILabel* title = pageTitle.Get()) title->SetText(ModeTitle(special));
    if (IsInventory())
        if (engine::UILabel* title = pageTitle.Get()) title->SetApplyGradient(special);
    if (kind_ == Kind::RuneInventory)
        if (engine::UILabel* title = pageTitle.Get()) title->SetColor(special ? engine::Color::White() : TitleGold);
    OnSpecialTitle(special);
    ChangeModeTextAnimation(ModeTitle(special), ModeLabel(special),
                            special ? engine::Color::White() : textYellowColor,
                            special ? specialColor : engine::Color::White(), glow);

    const float backFrom = special ? 0.0f : 1.0f;
    const float backTo = special ? 1.0f : 0.0f;
    // The backdrop goes from clear to black in 1 s when entering and back in 0.3 s when leaving.
    // The cubic ease on entry holds the darkness back: at half time v is 0.5 cubed, or 0.125.
    auto backdrop = engine::TweenManager::Default().To(backFrom, backTo, special ? 1.0f : 0.3f, [self](float v) {
        if (PanelCardScreen* screen = self.Get())
            if (engine::UISprite* back = screen->craftModeBack.Get())
                back->SetColor(engine::Color::Lerp(engine::Color::Clear(), engine::Color::Black(), v));
    });
    if (special) backdrop->SetEase(engine::Ease::InCubic);
    backdrop->SetGuard([self] { return self.IsAlive(); });
    // Entering burns the sheet and sends the cards off; leaving has no burn and starts the fly-in
    // right here. Both are started ahead of OnModeChanged and the refresh request.
    if (special) {
        PaperBurnAnimation();
        CardsFlyoutAnimation();
    } else {
        CardsFlyoutAnimation();
        CardsFlyinAnimation();
    }
    if (!effectsFirst) SetModeButtonEffects(special);
    OnModeChanged();
    MarkUIDirty();
}

// The player instance is asked for only once it is in use; until then the count is 0, so no fusion
// with a positive cost looks affordable.
int PanelCardScreen::Chips() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Crafting() : 0; }

int PanelCardScreen::RefineStones() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->UpgradeStone() : 0; }

// Search words and mask are prepared once, then each weapon is tested in the manager's order. In
// the fusion mode a weapon must be fusible with a count below 1, otherwise the count must be at
// least 1.
std::vector<std::int32_t> PanelCardScreen::ListedWeapons(bool fusion, std::optional<int> hero) const {
    const std::vector<std::string> words = CardScreenSearch::Words(SearchText());
    const std::uint32_t mask = WeaponMask();
    std::vector<std::int32_t> listed;
    for (const SingleWeapon& weapon : ManagerWeapon::Instance().GetItems()) {
        if (!CardScreenSearch::WeaponListed(weapon, mask, words)) continue;
        // Only rarity 4 is bound to a hero, and hero 0 means unbound. For hero 7, a rarity 4
        // weapon of hero 3 is dropped, while one of hero 0 or 7 stays, as does a rarity 3 weapon
        // whatever its hero.
        if (hero && weapon.Rarity() == 4 && weapon.Hero() != 0 && weapon.Hero() != *hero) continue;
        if (fusion ? weapon.isFusible() && weapon.Count() < 1 : weapon.Count() >= 1) listed.push_back(weapon.ID());
    }
    return listed;
}

// Keeps the order of `candidates`, including repeated ids, and skips ids the manager does not
// know. In the compose mode the count is not looked at, so owned and unowned runes are both
// listed.
std::vector<std::int32_t> PanelCardScreen::ListedRunes(const std::vector<std::int32_t>& candidates, bool compose,
                                                       std::optional<int> hero) const {
    const ManagerRune& runes = ManagerRune::Instance();
    const std::vector<std::string> words = CardScreenSearch::Words(SearchText());
    const CardScreenSearch::RuneMasks masks = RuneMasks();
    std::vector<std::int32_t> listed;
    for (std::int32_t id : candidates) {
        const SingleRune* rune = runes.GetItem(id);
        if (!rune || !CardScreenSearch::RuneListed(*rune, masks, words)) continue;
        if (!compose && rune->Count <= 0) continue;
        if (hero && rune->Rarity() == 4) {
            // The hero comes from the design data, not from the rune. A rune without a row there
            // is kept, as nothing ties it to another hero.
            const RunesGameData* row = GameData::Instance().GetRunesData(id);
            if (row && row->HeroID != 0 && row->HeroID != *hero) continue;
        }
        listed.push_back(id);
    }
    return listed;
}

// The count of -1 is passed in place of an owned number. Reaching the cost exactly is enough: with
// a cost of 50, 50 chips enable the card and 49 do not. A weapon that cannot be fused is disabled
// whatever the chips.
void PanelCardScreen::ShowUnownedWeapon(WeaponCardHandler& card, const SingleWeapon& weapon, int chips) {
    const bool enough = weapon.isFusible() && chips >= weapon.Fusion();
    card.SetInfo(weapon.ID(), -1, enough ? EnumWeaponDisplayMode::Enabled : EnumWeaponDisplayMode::Disabled,
                 eShowType::EQUIP);
}

// An open item panel is closed first so that it is activated anew with this rune's parameters.
// Without a panel manager nothing happens.
void PanelCardScreen::ShowLessonRune(int rune) {
    PanelManager* panels = PanelManager::Instance();
    if (!panels) return;
    if (panels->PanelIsActive(ShowWeaponPram::PanelName)) panels->SetPanelActive(ShowWeaponPram::PanelName, false);
    ShowWeaponPram pram;
    pram.ItemId = rune;
    pram.ItemType = eShowItemType::RUNE;
    pram.ShowType = eShowType::EQUIP;
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

} // namespace game
