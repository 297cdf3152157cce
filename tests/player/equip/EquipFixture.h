/*
 * Supplies the small design tables that equipment tests run on. The constructor loads the ability
 * and page texts, and a test then builds rows with the helpers and hands them to Install, which
 * puts a whole table in place. AutoWeapon and AutoRune build their row and install it in one step.
 * The destructor clears the table instances, so managers that read them have to be reloaded after
 * an install and cleared by the tests themselves.
 */
#pragma once

#include "design/AutoRunesDataPacket.h"
#include "design/AutoWeaponDataPacket.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/RunesDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "support/DesignValues.h"
#include "player/PlayerFixture.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Hand-made weapon, prefix, rune, loadout and text tables; the ability
// texts read "<number>:<value>" so that a test sees which text was taken,
// the page names "Weapons <n>" and "Runes <n>".
class EquipTest : public PlayerTest {
protected:
    EquipTest() { LoadAbilityTexts(); }
    ~EquipTest() override
    {
        // The tables are held statically and outlive the fixture; without clearing, the next test
        // would see this one's rows.
        WeaponDataPacket::ClearInstance();
        HeadWeaponDataPacket::ClearInstance();
        AutoWeaponDataPacket::ClearInstance();
        RunesDataPacket::ClearInstance();
        AutoRunesDataPacket::ClearInstance();
        UiStringDataPacket::ClearInstance();
    }

    static void LoadAbilityTexts()
    {
        auto table = std::make_shared<UiStringDataPacket>();
        // Ability text 7 filled with the value 5 reads "7:5", which shows both the text chosen and
        // the value put in.
        for (int no = 1; no <= 30; ++no) {
            UiStringGameData row;
            row.ui = static_cast<int>(PanelUiDefine::RUNE_ABILLITY);
            row.no = no;
            row.text = testing_support::HeldText(std::to_string(no) + ":{0}");
            table->DataList.push_back(row);
        }
        // Number 1 is the weapon page's name and number 2 the rune page's, under the same panel.
        for (int no : {1, 2}) {
            UiStringGameData row;
            row.ui = static_cast<int>(PanelUiDefine::PANEL_HERO_EQUIP);
            row.no = no;
            row.text = testing_support::HeldText(no == 1 ? "Weapons {0}" : "Runes {0}");
            table->DataList.push_back(row);
        }
        // Init and Touch come after the last row, so the table is complete when it takes effect.
        table->Init();
        table->Touch();
    }

    template <class Table, class Row>
    static void Install(const std::vector<Row>& rows)
    {
        // The caller names the table type, while Row is deduced from the vector; a bare braced
        // list would give nothing to deduce it from. A new table is made each time, so rows from
        // an earlier install are not merged in.
        auto table = std::make_shared<Table>();
        table->DataList = rows;
        table->Init();
        table->Touch();
    }

    static WeaponGameData Weapon(int id, int rarity = 1, int price = 100)
    {
        WeaponGameData row;
        row.id = id;
        row.Rarity = rarity;
        row.Price = price;
        // Every weapon has the same name, so tests tell them apart by id.
        row.Name = testing_support::HeldText("Blade");
        return row;
    }
    static HeadWeaponGameData Prefix(int id, int shield = 0)
    {
        HeadWeaponGameData row;
        row.id = id;
        row.Prefix = testing_support::HeldText("Keen");
        // The damage equals the prefix id, so a sum shows which prefix went into it.
        row.vAttackDamage = id;
        row.vShield = shield;
        return row;
    }
    // Every prefix row 1 to 9, prefix p adding p attack damage.
    static std::vector<HeadWeaponGameData> Prefixes()
    {
        // Prefix 3 adds 3 attack damage and 30 shield; the factor of ten keeps the two values
        // apart.
        std::vector<HeadWeaponGameData> rows;
        for (int id = 1; id <= 9; ++id)
            rows.push_back(Prefix(id, 10 * id));
        return rows;
    }
    static void AutoWeapon(int equipCase, std::initializer_list<int> atk, std::initializer_list<int> def = {})
    {
        AutoWeaponGameData row;
        row.id = equipCase;
        // The copy does not check lengths, so a list must not be longer than the row's parameter
        // array. A shorter one leaves the remaining entries at their initial values, as the empty
        // default does for the defence side.
        std::copy(atk.begin(), atk.end(), testing_support::Writable(row.AtkParameters).begin());
        std::copy(def.begin(), def.end(), testing_support::Writable(row.DefParameters).begin());
        // The table holds this one row only, so a test has one weapon case at a time.
        Install<AutoWeaponDataPacket>(std::vector<AutoWeaponGameData>{row});
    }
    static void AutoRune(int equipCase, std::initializer_list<int> parameters)
    {
        AutoRunesGameData row;
        row.id = equipCase;
        // The same limit on the length applies here as for the weapon parameters.
        std::copy(parameters.begin(), parameters.end(), testing_support::Writable(row.Parameters).begin());
        Install<AutoRunesDataPacket>(std::vector<AutoRunesGameData>{row});
    }
};

} // namespace game::testing
