#pragma once

#include "panels/EquipmentWidgets.h"
#include "ui/hero/cards/PanelCardScreen.h"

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
} // namespace engine

namespace game {

class RuneListHandler;

// The rune inventory, "Panel_rune" (the lobby page "rune"): the player's
// runes as pages of 16 items with the card screens' filters; the compose
// mode lists the runes not owned (quest runes never), Enabled when the chips
// reach their fusion cost. Beside them the chips, animated title effects and
// a button to the heroes' rune pages.
class PanelRune : public PanelCardScreen {
public:
    enum class eRunePageMode { NORMAL = 1, COMPOSE = 2 };

    static constexpr const char* PanelName = "Panel_rune";
    static constexpr const char* ItemPart = "gui/parts/RuneItem";
    static constexpr int MAX_RUNE_ITEM = 16;
    static constexpr int TextTitle = 1, TextComposeTitle = 2, TextRunePages = 4, TextComposeOn = 5, TextComposeOff = 6;
    // The rune the tutorial shows.
    static constexpr int TutorialRune = 302;

    engine::Ref<engine::GameObject> topAnchor, btnEquipRune, fxTitle_default, fxTitle_craft;
    std::vector<engine::Ref<engine::GameObject>> rootsRune;
    std::vector<std::shared_ptr<engine::Material>> runeFlowRnd;
    engine::Ref<engine::UILabel> labelCraftingNum;

    PanelRune() : PanelCardScreen(Kind::RuneInventory) {}

    // The parts of its template (CardScreenComponents.cpp, with the parts the
    // card screens share): the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelRune>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;

    // One mode for every rune inventory.
    static eRunePageMode RuneMode() { return _runeMode; }
    // The ids of the listed runes, in list order.
    const std::vector<std::int32_t>& CurrentList() const { return _curShowRuneList; }
    const std::vector<engine::Ref<RuneListHandler>>& Items();
    // Takes a search text that differs from the last one taken.
    void StringSearch();
    void GoEquipRunePage();
    void OnBack();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

    bool SpecialMode() const override { return _runeMode == eRunePageMode::COMPOSE; }
    void SetSpecialMode(bool special) override;
    void OnModeChanged() override { _needReloadShowData = true; }
    void FillCards(int page) override;
    std::string ModeTitle(bool special) const override;
    std::string ModeLabel(bool special) const override;
    engine::GameObject* CloneCard(std::size_t i, engine::Transform& parent) override;
    engine::GameObject* FlyinObject(std::size_t i) const override;
    void OnSpecialTitle(bool special) override;

private:
    void InitEventListener();
    void UpdateRuneItem(int startIndex);

    static inline eRunePageMode _runeMode = eRunePageMode::NORMAL;
    std::vector<std::int32_t> _allShowRuneList;
    std::vector<std::int32_t> _curShowRuneList;
    std::vector<engine::Ref<RuneListHandler>> items_;
    bool itemsMade_ = false;
    bool _needReloadShowData = true;
    std::string _lastRuneSearchStr;
};

} // namespace game
