#pragma once

#include "battle/BattleStoreScreen.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIDragDropContainer;
class UILabel;
class UIWidget;
} // namespace engine

namespace game {

class CharObject;
class WeaponCardHandler;
class WeaponSmallHandler;

// The weapon store of a battle, "Panel_battle_store", for the hero under the
// player's control: the hero's money, the store's offers (up to twelve slots
// and the rented weapon), the six equipment slots and the detail card of
// the selected weapon. An offer is bought by touching it a second time or by
// dropping it on the equipment; an equipped weapon dropped on the store is
// thrown away. The store decides only what the player asked for: the unit
// checks the purchase and sends the command, and the store redraws when the
// command's echo has been applied.
//
// Selection indexes: 0 to 11 a store slot, 12 the rented weapon, 13 to 18 an
// equipment slot (slot + 13), -1 nothing.
class PanelBattleStore final : public PanelBase, public BattleStoreScreen {
public:
    static constexpr int RentSelection = 12;
    static constexpr int EquipSelection = 13;

    // Template parts.
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> BlockBuy;
    engine::Ref<engine::UILabel> lbCountDown;
    engine::Ref<engine::UILabel> lbMoney;
    engine::Ref<engine::GameObject> fxSelectWeapon;
    // The template of a store icon, instantiated under each anchor.
    std::string handlerTemplate = "gui/hud/StoreWeaponIcon";
    std::vector<engine::Ref<WeaponSmallHandler>> equipHandler;
    engine::Ref<engine::UIDragDropContainer> equipContainer;
    std::vector<engine::Ref<engine::GameObject>> rootsWeaponNormalHandler;
    engine::Ref<engine::UIDragDropContainer> weaponContainer;
    std::vector<engine::Ref<WeaponSmallHandler>> weaponNormalHandler;
    engine::Ref<WeaponSmallHandler> rentWeaponHandler;
    engine::Ref<engine::GameObject> fxFriendRentSmall;
    engine::Ref<WeaponCardHandler> WeaponPage;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattleStore>& Parts();
    std::vector<std::string> MissingParts() const override;

    void SetSelectEquip(int slot) override;
    // Draws the store of a hero: what a redraw does with the controlled hero.
    void DrawStoreOf(CharObject& hero);
    int Selection() const { return _curSelectIndex; }
    CharObject* Hero() const { return _curPlayer; }

    // Input handlers (the icons' and containers' events call them).
    void OnSelectWeapon(engine::GameObject& icon);
    void OnClickWeapon(engine::GameObject& icon);
    void OnDragWeapon(engine::GameObject& icon);
    void OnDropBuyEquip(engine::GameObject& dropped);
    void OnDropEquip(engine::GameObject& dropped);
    void OnClickBack(engine::GameObject& button);

    // The event parameter of an icon (-1 when it has none).
    static int ParameterOf(engine::GameObject& icon);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void UpdateStore();
    void UpdateWeaponSelect();
    void UpdateCountDown();
    // A purchase the store asked for, with the tutorial's rule; true when sent.
    bool Buy(int weaponID, int selection, int equipIndex);
    // In the lesson's buying step only store slot 0 can be bought.
    bool TutorialRefuses(int selection) const;
    Task coUpdateCountDown();
    Task coConfirmReplace(int weaponID, int selection, int slot, int replaced);
    Task coConfirmThrow(int slot, int weaponID);

    CharObject* _curPlayer = nullptr;
    int _curSelectIndex = -1;
    int _currMaxPage = -1;
};

} // namespace game
