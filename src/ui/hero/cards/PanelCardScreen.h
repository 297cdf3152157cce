#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "panels/PanelAnimate.h"
#include "ui/hero/cards/CardScreenSearch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class RandomSource;
class UIInput;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class ItemFilter;
class RuneListHandler;
class SingleWeapon;
class WeaponCardHandler;
class SceneBase;
class QXUIPlaysound;
class UIPageView;

// What the weapon and rune inventories and the two page editors share: a
// paged card grid, the compact and full item filters behind the magnifier,
// and the switch into the fusion or compose mode played as a short show
// (texts fade, the backdrop darkens, the sheet burns, the cards fly off and
// back in). The four copies differ in small ways; each screen names its
// kind and this class follows the kind's column.
//
// Randomness of the show (where the rune cards fall, the items' flow
// pictures) comes from the UI generator, never from the battle's.
class PanelCardScreen : public PanelAnimate {
public:
    enum class Kind { WeaponInventory, RuneInventory, WeaponEditor, RuneEditor };

    static constexpr float ModeLockSeconds = 0.75f;
    static constexpr float PopupSeconds = 0.25f;
    static constexpr float TextStepSeconds = 0.15f;
    static constexpr engine::Color textYellowColor{1.0f, 0.9f, 0.0f, 1.0f};
    static constexpr engine::Color textTransparentWhiteColor{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color TitleGold{0.976f, 0.902f, 0.58f, 1.0f};
    static constexpr engine::Color RuneSpecialColor{0.0f, 0.667f, 1.0f, 1.0f};
    static constexpr engine::Color LabelOrange{1.0f, 0.525f, 0.0f, 1.0f};

    // Widgets of the template (the screens name some of them apart; the
    // readers map both names here).
    engine::Ref<engine::GameObject> FirstPart, SecondPart, BtnGroup, paperRoot;
    engine::Ref<ItemFilter> itemFilterCompact, itemFilterFull;
    engine::Ref<engine::UIInput> searchInput;
    engine::Ref<engine::GameObject> btnPopSearch, fxPopSearch, fxFilteredHiddenTip;
    engine::Ref<engine::GameObject> btnBack, btnNextPage, btnBackPage;
    engine::Ref<UIPageView> pageView;
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Ref<engine::GameObject> cardsGrid, cardsFlyoutParent, originPaper;
    engine::Ref<engine::UIWidget> paperBurn;
    std::vector<engine::Ref<engine::ParticleSystem>> particleBurn;
    engine::Ref<engine::GameObject> particleBurnTrans, paperCorner, paperCornerBack;
    engine::Ref<engine::UISprite> craftModeBack;
    engine::Ref<engine::UILabel> lbCraft, pageTitle;
    std::vector<engine::Ref<engine::UISprite>> glowSprites;
    engine::Color glowColorNormal = engine::Color::White();
    engine::Color glowColorCompose = engine::Color::White();
    engine::Ref<engine::GameObject> craftOffBtnFx, craftOnBtnFx, btnCraft;
    engine::Ref<QXUIPlaysound> seCraft, seCraftRecover, seFlipPage, seFlipPageCraft;
    // The page editors' slot and return groups and the rune slots' root.
    engine::Ref<engine::GameObject> equipsGroup, returnGroup, runeSlotRoot;
    engine::AnimationCurve curvePanelIn = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // A swell: to the target at half time and back at the end.
    engine::AnimationCurve cardScaleCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};

    Kind GetKind() const { return kind_; }
    bool IsSwitchingMode() const { return isSwitchingMode; }
    bool IsPanelReady() const { return isPanelReady; }
    bool PopupOpen() const;
    std::uint64_t Selection() const { return selection_; }
    int LastPage() const { return lastPage_; }
    int CurrentPage() const { return currentPage_; }
    std::string SearchText() const;
    // The weapon screens' mask and the rune screens' two.
    std::uint32_t WeaponMask() const { return CardScreenSearch::WeaponMask(selection_); }
    CardScreenSearch::RuneMasks RuneMasks() const {
        CardScreenSearch::RuneMasks masks = CardScreenSearch::RuneMask(selection_);
        masks.flat |= extraRuneFlat_;
        return masks;
    }
    // The UI generator the show draws from (the shared one unless a test sets its own).
    void SetRandomSource(engine::RandomSource* source) { random_ = source; }

    // The shared operations, bound by each screen.
    void OnItemFilterSelect(ItemFilter& filter, int index, std::uint64_t flags);
    void OnSearchInputChange();
    bool IsFilteredSwitchHidden() const;
    void SetPopSearchButton(bool show);
    void OnPressMagnifier();
    void showPopSearch(bool show);
    void ClearSearchFlag();
    void OnNextPage();
    void OnPrevPage();
    virtual void OnPageChanged(int page);
    // A click on the mode button.
    void OnSwitchMode();
    void ChangeModeTextAnimation(const std::string& titleText, const std::string& btnComposeText,
                                 engine::Color colorFrom, engine::Color colorTo, std::function<void(float)> otherChange);
    void PaperBurnAnimation();
    void ResetPaperBurnAnimation();
    void CardsFlyoutAnimation();
    void CardsFlyinAnimation();

protected:
    explicit PanelCardScreen(Kind kind) : kind_(kind) {}

    bool IsWeaponScreen() const { return kind_ == Kind::WeaponInventory || kind_ == Kind::WeaponEditor; }
    bool IsInventory() const { return kind_ == Kind::WeaponInventory || kind_ == Kind::RuneInventory; }
    int SwitchCount() const;

    // The fusion or compose mode.
    virtual bool SpecialMode() const = 0;
    virtual void SetSpecialMode(bool special) = 0;
    // After a switch, the filter or the mode changed: the list starts again.
    virtual void OnModeChanged() = 0;
    // Fills card slot k with list entry `entry`, or hides it past the list.
    virtual void FillCards(int page) = 0;
    // The texts of the show: the title and the mode button's label.
    virtual std::string ModeTitle(bool special) const = 0;
    virtual std::string ModeLabel(bool special) const = 0;
    // A clone of card i for the fly-out, under `parent` (none: no clone).
    virtual engine::GameObject* CloneCard(std::size_t i, engine::Transform& parent) = 0;
    // The object the fly-in moves for slot i.
    virtual engine::GameObject* FlyinObject(std::size_t i) const;
    // The screen's part of the show's start and end (title effects).
    virtual void OnSpecialTitle(bool special) {}

    // The player's crafting chips and refine stones; none before the player's data came.
    static int Chips();
    static int RefineStones();
    // The weapons the filters and the search words let through, in the weapon
    // list's order: in the fusion mode the fusible ones not owned, otherwise the
    // owned ones. Given a hero (the page editor's), a unique weapon bound to
    // another hero is left out.
    std::vector<std::int32_t> ListedWeapons(bool fusion, std::optional<int> hero) const;
    // The runes of `candidates` the filters and the search words let through,
    // outside the compose mode only those owned. Given a hero (the page
    // editor's), a unique rune of another hero is left out.
    std::vector<std::int32_t> ListedRunes(const std::vector<std::int32_t>& candidates, bool compose,
                                          std::optional<int> hero) const;
    // A card of a weapon not owned: Enabled when the chips reach its fusion cost.
    static void ShowUnownedWeapon(WeaponCardHandler& card, const SingleWeapon& weapon, int chips);
    // A lesson's step: the rune shown in the item screen, closed first if open.
    static void ShowLessonRune(int rune);
    // Binds the shared controls; called once.
    void BindSharedControls();
    // A click on `control` calls the screen's handler while the screen lives.
    template <class Screen>
    void BindClick(const engine::Ref<engine::GameObject>& control, void (Screen::*handler)()) {
        engine::Ref<Screen> self(static_cast<Screen*>(this));
        BindClick(control, [self, handler] {
            if (Screen* screen = self.Get()) (screen->*handler)();
        });
    }
    void BindClick(const engine::Ref<engine::GameObject>& control, std::function<void()> action);
    // The part instantiated into each holder, named `name` and its index;
    // the copies join the card array in holder order.
    std::vector<engine::GameObject*> MakeCards(const char* part, const std::vector<engine::Ref<engine::GameObject>>& holders,
                                               const std::string& name, bool flies = true);
    // A clone of a card for the fly-out: the part under `parent`, hidden,
    // and nothing of it touchable.
    static engine::GameObject* MakeClone(const char* part, engine::Transform& parent);
    // A weapon card copy `made` by MakeCards, readied for a weapon screen:
    // it is picked up and dropped (on the slots, the rent slot) and a tap
    // opens its detail. Null for a missing copy.
    static WeaponCardHandler* ReadyWeaponCard(engine::GameObject* made);
    // A clone shows the card or rune it stands for, at normal display, and
    // takes no touch: it is only a picture.
    static void ShowAsClone(engine::GameObject& clone, const WeaponCardHandler& source);
    static void ShowAsClone(engine::GameObject& clone, const RuneListHandler& source);
    // The inventories' back button: to the page remembered, else home.
    static void BackToLastPage();
    static SceneBase* CurrentScene();
    // Each rune item's flow picture gets a material drawn from the UI generator.
    void RandomizeFlows(const std::vector<engine::Ref<RuneListHandler>>& items,
                        const std::vector<std::shared_ptr<engine::Material>>& materials);
    // Sets the page view's last page index from a list of `count` entries
    // at `perPage` a page, with the page the kind keeps.
    void ApplyPaging(int count, int perPage);
    void ForceFirstPage() { lastPage_ = -1; }
    // A tutorial's switch: selected in both filters without their callbacks
    // and added to the search; the page stays.
    void SelectWithoutCallback(int index);
    // Flags a tutorial adds to the rune screens' flat mask beyond the
    // switches; the next switch click or filter reset drops them.
    void AddRuneFlatFlags(std::uint32_t flags) {
        extraRuneFlat_ |= flags;
        MarkUIDirty();
    }
    void SetCurrentPage(int page) { currentPage_ = page; }
    void ResetShowState();
    void SetModeButtonEffects(bool special);
    void ApplyModeEffectsByMode() { SetModeButtonEffects(SpecialMode()); }
    void SetGlow(const engine::Color& color);
    void ChangeSpecialMode(bool special);
    engine::RandomSource& Random() const;
    static void Play(const engine::Ref<QXUIPlaysound>& sound);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    bool isSwitchingMode = false;
    bool isPanelReady = false;

private:
    void SetFilterAlpha(float v);
    void EndPopup(bool show, bool special);
    void TossCards();
    void DropCards();

    Kind kind_;
    std::uint64_t selection_ = 0;
    std::uint32_t extraRuneFlat_ = 0;
    int lastPage_ = -1;
    int currentPage_ = 0;
    engine::RandomSource* random_ = nullptr;
};

} // namespace game
