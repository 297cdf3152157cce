#pragma once

#include "panels/EquipmentWidgets.h"
#include "ui/hero/cards/PanelCardScreen.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class WeaponCardHandler;
class WeaponSmallHandler;

// The weapon inventory, "Panel_weapon" (the lobby page "weapon"): the
// player's weapons as pages of big cards with the card screens' filters; the
// fusion mode lists the fusible weapons not owned, Enabled when the chips
// reach their fusion cost. Beside them the refine stones and chips, the rent
// slot (the support weapon lent to friends) and a button to the heroes.
class PanelWeapon : public PanelCardScreen {
public:
    static constexpr const char* PanelName = "Panel_weapon";
    // The card part of the item library copied into every holder.
    static constexpr const char* CardPart = "gui/parts/WeaponCard";
    static constexpr int TextTitle = 1, TextFusionTitle = 2, TextHeroButton = 5, TextFusionOn = 6, TextFusionOff = 7,
                         TextNoSupportWeapon = 8;

    engine::Ref<engine::GameObject> topAnchor, btnOnHero;
    std::vector<engine::Ref<engine::GameObject>> rootsBtnCard;
    engine::Ref<engine::UILabel> txtRefineStone, txtChip;
    engine::Ref<WeaponSmallHandler> btnRent;
    engine::Ref<engine::GameObject> dropRent;
    engine::Ref<QXUIPlaysound> seWeaponRent;

    PanelWeapon() : PanelCardScreen(Kind::WeaponInventory) {}

    // The parts of its template (CardScreenComponents.cpp, with the parts the
    // card screens share): the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelWeapon>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;

    // The ids of the listed weapons, in list order.
    const std::vector<std::int32_t>& CurrentList() const { return _currList; }
    bool FusionMode() const { return _currFusionMode; }
    // The cards in holder order, made on first use.
    const std::vector<engine::Ref<WeaponCardHandler>>& Cards();
    // A card (or any drag object whose direct child carries a small weapon
    // icon) released over the rent slot.
    void OnDropRent(engine::GameObject& dragged);
    void OnClickRent();
    void OnHero();
    void OnBack();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

    bool SpecialMode() const override { return _currFusionMode; }
    void SetSpecialMode(bool special) override { _currFusionMode = special; }
    void OnModeChanged() override { ForceFirstPage(); }
    void FillCards(int page) override;
    std::string ModeTitle(bool special) const override;
    std::string ModeLabel(bool special) const override;
    engine::GameObject* CloneCard(std::size_t i, engine::Transform& parent) override;

private:
    void InitEventListener();
    void ShowCounts();

    std::vector<std::int32_t> _currList;
    std::vector<engine::Ref<WeaponCardHandler>> cards_;
    bool cardsMade_ = false;
    bool _currFusionMode = false;
};

} // namespace game
