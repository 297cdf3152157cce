#pragma once

#include "panels/EquipmentWidgets.h"
#include "ui/hero/cards/PanelCardScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class SingleEquipWeapon;
class SingleHero;
class SingleWeapon;
class WeaponCardHandler;
class WeaponSmallHandler;

// The weapon equip screen, "Panel_equip_weapon" (the lobby page
// "equip_weapon", opened with a `WeaponEquipParm`): one weapon page of one
// hero beside the player's weapons as pages of nine cards. Cards dragged
// onto the slots go on the page by its rules, weapons dragged off a slot
// leave it; the rent slot takes the support weapon. The page is edited in
// the hero's record; the hero equipment screen stores it.
class PanelEquipWeapon : public PanelCardScreen {
public:
    static constexpr const char* PanelName = "Panel_equip_weapon";
    static constexpr const char* CardPart = "gui/parts/WeaponCard";
    static constexpr const char* SlotPart = "gui/parts/WeaponSmall";
    static constexpr int CardsPerPage = 9;
    // PANEL_WEAPON's texts; PANEL_HERO_EQUIP's refusals.
    static constexpr int TextTitle = 1, TextFusionTitle = 2, TextFusionOn = 6, TextFusionOff = 7,
                         TextNoSupportWeapon = 8;
    static constexpr int TextUniqueOnPage = 30, TextShoesOnPage = 31;

    // How a drop on the page ends.
    enum class DropResult { Ignored, Placed, ShoesOnPage, UniqueOnPage };

    engine::Ref<engine::GameObject> topAnchor, btnGoBack;
    std::vector<engine::Ref<engine::GameObject>> rootsBtnCard, rootsBtnEquip;
    engine::Ref<engine::GameObject> dropEquip;
    engine::Ref<engine::UILabel> txtRefineStone, txtChip;
    engine::Ref<WeaponSmallHandler> btnRent;
    engine::Ref<engine::GameObject> dropRent;
    engine::Ref<QXUIPlaysound> seWeaponRent;

    PanelEquipWeapon() : PanelCardScreen(Kind::WeaponEditor) {}

    // The parts of its template (CardScreenComponents.cpp, with the parts the
    // card screens share): the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelEquipWeapon>& Parts();
    std::vector<std::string> MissingParts() const override;

    // The hero and page of the last parameter; none when it named no
    // existing hero or page.
    SingleHero* Hero() const;
    SingleEquipWeapon* Page() const;
    int WeaponPageID() const { return _weaponPageID; }
    bool FusionMode() const { return _currFusionMode; }
    const std::vector<std::int32_t>& CurrentList() const { return _currList; }
    const std::vector<engine::Ref<WeaponCardHandler>>& Cards();
    const std::vector<engine::Ref<WeaponSmallHandler>>& Slots();

    // The page's rules for weapon `weaponID` dropped on slot `target` (-1:
    // the slot area): the change made, or why none was.
    static DropResult PlaceWeapon(SingleEquipWeapon& page, std::int32_t weaponID, int target);

    // A drag object released over a slot (the current container's
    // parameter) or over the slot area.
    void OnDropEquip(engine::GameObject& dragged);
    // A drag started on a slot: the weapon leaves the page into the drag.
    void OnDragEquip(engine::GameObject& dragged);
    void OnClickEquip(int slot);
    void OnDropRent(engine::GameObject& dragged);
    void OnClickRent();
    void OnClickTakeoff();
    void OnGoBack();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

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
    void FillSlots();
    // Drops that land on slot `target` go through here.
    void DropWeapon(std::int32_t weaponID, int target);

    std::vector<std::int32_t> _currList;
    std::vector<engine::Ref<WeaponCardHandler>> cards_;
    std::vector<engine::Ref<WeaponSmallHandler>> slots_;
    bool cardsMade_ = false;
    bool slotsMade_ = false;
    bool _currFusionMode = false;
    std::int32_t _heroID = 0;
    int _weaponPageID = -1;
};

} // namespace game
