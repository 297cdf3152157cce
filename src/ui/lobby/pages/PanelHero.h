#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "panels/PanelAnimate.h"
#include "panels/PanelHeroParm.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class HeroHandler;
class ItemFilter;
class QXUIPlaysound;
class SingleHero;
class UIPageView;

// The hero collection "Panel_hero", the page of the lobby's "hero" sub
// scene: every hero of the game (coming ones too) in pages of 20, filtered
// by type, for one of six purposes that the sub scene's `PanelHeroParm`
// names: the hero of the next PvP or PvE battle, the portrait's hero, the
// hero whose weapon or rune page opens, the guild picture's hero. A long
// press opens a released hero's story.
class PanelHero final : public PanelAnimate {
public:
    using ePanelHeroMode = PanelHeroParm::ePanelHeroMode;
    static constexpr const char* PanelName = "Panel_hero";
    static constexpr int HeroesPerPage = 20;
    // The type filter's switches 0 to 3.
    static constexpr std::uint32_t FilterBits[4] = {1, 2, 4, 8};
    // A slot of one page: a listed hero, the placeholder after the last
    // one, or nothing.
    enum class SlotKind { Hero, Placeholder, Hidden };

    // The purpose in force; it stays until a value names another.
    static inline ePanelHeroMode PanelHeroMode = ePanelHeroMode::PVP_Select;

    // The heroes the list is made of, in order; by default
    // ManagerHero::GetSortHeros with coming heroes (tests and the benchmark
    // give their own). Null restores the default.
    using HeroSource = std::function<std::vector<SingleHero*>()>;
    static void SetHeroSource(HeroSource source);

    engine::Ref<engine::GameObject> thisPanel, BtnGroup, topAnchor, page_topAnchor, btnBack;
    std::vector<engine::Ref<HeroHandler>> btnHeroChoice;
    engine::Ref<engine::GameObject> btnNextPage, btnBackPage;
    engine::Ref<ItemFilter> itemFilter;
    engine::Ref<UIPageView> pvHero;
    engine::Ref<engine::GameObject> myShowHero;
    engine::Ref<engine::UISprite> myShowHeroIcon;
    engine::Ref<engine::GameObject> btnClearShowHero, btnBuyHeroMoney, btnBuyHeroGold;
    engine::Ref<engine::UILabel> lbBuyHeroMoney, lbBuyHeroGold;
    engine::Ref<engine::GameObject> selectIndicator;
    engine::Ref<QXUIPlaysound> seTypeHero;

    // Linear from (0, 0) to (1, 1).
    engine::AnimationCurve curvePanelIn{{0.0f, 0.0f}, {1.0f, 1.0f}};

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelHero>& Parts();
    std::vector<std::string> MissingParts() const override;

    // What slot `slot` of page `page` shows for a list of `listSize` heroes.
    static SlotKind SlotOf(int listSize, int page, int slot);
    static int PageCount(int listSize) { return (listSize + HeroesPerPage - 1) / HeroesPerPage; }

    // The redraw's list and slots (the first redraw after an opening also
    // sets the page view up).
    void UpdateList();

    void OnBack();
    void OnNextPage();
    void OnPrevPage();
    void OnPageChanged(int index);
    void OnHeroClick(int slot);
    void OnHeroPress(int slot);
    void ClearShowHero();
    void OnItemFilterSelect(int index);
    bool isHeroEnable(const SingleHero* hero) const;
    void onPanelTutorial(const std::vector<int>& parm) override;

    // What the list holds.
    const std::vector<SingleHero*>& CurrentList() const { return _currList; }
    int CurrentPage() const { return _currPage; }
    int MaxPage() const { return _currMaxPage; }
    std::uint32_t SearchMask() const { return _searchMask; }
    // The slot the indicator marks; -1 when it is hidden.
    int IndicatedSlot() const { return indicatedSlot_; }
    int SelectHeroNotBuyId() const { return selectHeroNotBuyId; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void SetIndicator(int slot);
    void ShowSkinIcon();
    void Switch(const char* subScene, std::any value, bool remember);
    // The slot whose hero is `heroID` on the current page; -1 when none is.
    int SlotOfHero(int heroID) const;
    SingleHero* HeroOfSlot(int slot) const;

    std::vector<SingleHero*> _currList;
    int _currPage = 0;
    int _currMaxPage = -1;
    std::uint32_t _searchMask = 0;
    bool initPvHero = false;
    int selectHeroNotBuyId = -1;
    int indicatedSlot_ = -1;
};

} // namespace game
