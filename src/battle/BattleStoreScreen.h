#pragma once

namespace game {

// What the battle scene asks of the in-battle store "Panel_battle_store":
// after the local player's purchase has been applied while the store is
// open, the equipment slot that received the weapon becomes its selection.
class BattleStoreScreen {
public:
    static constexpr const char* PanelName = "Panel_battle_store";

    virtual ~BattleStoreScreen() = default;
    virtual void SetSelectEquip(int slot) = 0;
};

} // namespace game
