#pragma once

#include "core/Task.h"
#include "core/TaskLatch.h"
#include "panels/EquipmentWidgets.h"
#include "ui/hero/cards/PanelCardScreen.h"
#include "ui/items/RuneEquipParm.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Material;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class RuneListHandler;
class SingleEquipRune;
class SingleHero;

// The rune equip screen, "Panel_equip_rune" (the lobby page "equip_rune",
// opened with a `RuneEquipParm`): one rune page of one hero with its 13
// slots, free points, unique rune text and ability summary, beside the
// player's runes as pages of twelve; the compose mode lists the whole
// catalogue for crafting. Runes are dragged onto the slots under the page's
// rules; a tap on a slot not bought buys it. Every redraw stores the hero's
// loadout.
class PanelEquipRune : public PanelCardScreen {
public:
    enum class eRunePageMode { NORMAL = 1, COMPOSE = 2 };

    static constexpr const char* PanelName = "Panel_equip_rune";
    static constexpr const char* ItemPart = "gui/parts/RuneItem";
    static constexpr int MAX_RUNE_ITEM = 12;
    static constexpr int SlotCount = 13;
    static constexpr int TutorialRune = 302;
    // The refusals of this screen's section.
    static constexpr int TextCost = 5, TextKind = 6, TextOtherHero = 7, TextAreaFull = 8, TextUnusable = 9;
    // "無": no unique rune on the page.
    static constexpr const char* NoUniqueText = "\xE7\x84\xA1";

    engine::Ref<engine::GameObject> topAnchor, btnTitle, dropRoot;
    // Holders of the list cards and of the page's slots.
    std::vector<engine::Ref<engine::GameObject>> btnPopWindow, rootsEquipRune;
    engine::Ref<engine::UILabel> labelCraftingNum, RestPoint, lbUniqueText;
    std::vector<engine::Ref<engine::UILabel>> Label_Rune_Type, Label_Rune_Num;
    std::vector<engine::Ref<engine::UISprite>> Sprite_Rune_Type;
    std::vector<std::shared_ptr<engine::Material>> runeFlowRnd;

    PanelEquipRune() : PanelCardScreen(Kind::RuneEditor) {}

    // The parts of its template (CardScreenComponents.cpp, with the parts the
    // card screens share): the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelEquipRune>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;

    // The record last received, for every rune equip screen.
    static const RuneEquipParm& EquipParm() { return _equipParm; }
    SingleHero* Hero() const;
    SingleEquipRune* Page() const;
    eRunePageMode RuneMode() const { return _runeMode; }
    int DragIdx() const { return dragIdx; }
    const std::vector<std::int32_t>& CurrentList() const { return _curShowRuneList; }
    const std::vector<engine::Ref<RuneListHandler>>& Items();
    const std::vector<engine::Ref<RuneListHandler>>& Slots();

    void ChangeMode(eRunePageMode mode) { ChangeSpecialMode(mode == eRunePageMode::COMPOSE); }
    void SetReloadShowingData();
    void ChangePage(int page);
    Task OnPressTitle();
    void OnBack();

    // The page's slots, free points, unique text and summary.
    void UpdateEquipRuneData();
    // A drag started from the slot of the current container.
    void OnDragEndEquip(engine::GameObject& dragged);
    // A dragged rune released over a slot or the page area (the current
    // container's parameter, -1 for the area).
    void OnDropEndEquip(engine::GameObject& dragged);
    void OnClickRune(int slot);
    void OnClickAutoSetting();
    void OnClickClearAllRune();
    // Buys rune slot `idx` for money, one purchase at a time.
    Task UnlockRuneSlot(int idx);
    bool Buying() const { return buying_.Busy(); }

    static int GetRuneAbilityTitle(std::uint32_t flag);
    static int GetRuneAbilityTooltipID(std::uint32_t flag);
    static int GetRuneAbilitySprite(std::uint32_t flag);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

    bool SpecialMode() const override { return _runeMode == eRunePageMode::COMPOSE; }
    void SetSpecialMode(bool special) override;
    void OnModeChanged() override { _needReloadShowData = true; }
    void FillCards(int page) override;
    std::string ModeTitle(bool special) const override;
    std::string ModeLabel(bool special) const override;
    engine::GameObject* CloneCard(std::size_t i, engine::Transform& parent) override;

private:
    void InitEventListener();
    void InitData();
    void UpdateRuneItem(int startIndex);
    void Refuse(int text, const std::string& name = {});

    static inline RuneEquipParm _equipParm{};
    eRunePageMode _runeMode = eRunePageMode::NORMAL;
    std::int32_t _heroID = 0;
    int _runePageID = -1;
    int dragIdx = -1;
    bool _needReloadShowData = true;
    TaskLatch buying_;
    std::vector<std::int32_t> _allShowRuneList;
    std::vector<std::int32_t> _curShowRuneList;
    std::vector<engine::Ref<RuneListHandler>> items_, slots_;
    bool itemsMade_ = false, slotsMade_ = false;
};

} // namespace game
