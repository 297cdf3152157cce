/*
 * Checks how a CharObject buys, crafts and slots weapons, against a small catalogue built by hand.
 * The Shop fixture registers that catalogue and two buff rows, and each test then places a hero
 * with a chosen sum of money, fills store or equipment slots directly and calls BuyWeapon. The
 * returned status and slot are compared with the side effects: money, the isBuy mark, the purchase
 * list, buffs, equipment and floating icons. Prices are picked so that the money left shows
 * exactly which items were paid for.
 */
#include <gtest/gtest.h>

#include <map>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "battle/board/WeaponCatalog.h"
#include "design/BuffDataPacket.h"

namespace game {
namespace {

// Stands in for the player data model's weapon records.
class FakeWeapons : public WeaponCatalog {
public:
    // Registering here means that code looking weapons up through WeaponCatalog reaches these
    // records for as long as the fixture lives. The destructor takes the pointer back, so no later
    // test can reach a destroyed catalogue.
    FakeWeapons() { SetInstance(this); }
    ~FakeWeapons() override { SetInstance(nullptr); }
    const WeaponRecord* GetItem(int id) const override
    {
        const auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    // Creates the record or overwrites the fields set here if the id exists. A base of 0 makes the
    // weapon its own original; Add(UniqueAPrefixed, 90, UniqueA) gives id 1201 with OriginalID
    // 201. The returned reference stays valid while more weapons are added, because std::map does
    // not move its elements.
    WeaponRecord& Add(int id, int price, int base = 0)
    {
        WeaponRecord& record = records[id];
        record.id = id;
        record.Price = price;
        record.OriginalID = base ? base : id;
        return record;
    }
    std::map<int, WeaponRecord> records;
};

enum { Sword = 101, Shoes = 102, Shoes2 = 103, UniqueA = 201, UniqueAPrefixed = 1201, Potion = 301, Blade = 401,
       Part = 402, Boots = 501 };
enum { PotionBuff = 1, SwordBuff = 2 };

class Shop : public ::testing::Test, protected testing::BoardFixture {
protected:
    Shop()
    {
        weapons.Add(Sword, 100).vAttackDamage = 20;
        weapons.records[Sword].Buff = {SwordBuff};
        weapons.Add(Shoes, 50).IsShoes = true;
        weapons.Add(Shoes2, 60).IsShoes = true;
        weapons.Add(UniqueA, 80).IsUnique = true;
        weapons.Add(UniqueAPrefixed, 90, UniqueA).IsUnique = true;
        weapons.Add(Potion, 30).IsConsumable = true;
        weapons.records[Potion].Buff = {PotionBuff};
        weapons.Add(Part, 40);
        // Units lists component ids, and a repeated id means that many are needed: a Blade takes
        // two Parts on top of its own price of 100.
        weapons.Add(Blade, 100).Units = {Part, Part};
        // Boots are shoes made of shoes, the one recipe here where the result and its component
        // compete for the rule of a single pair.
        weapons.Add(Boots, 10).Units = {Shoes};
        weapons.records[Boots].IsShoes = true;
    }

    // Makes a hero that is able to shop: the type, the store flag and the money are all set here,
    // while the store and equipment slots are left for the test to fill.
    CharObject& Hero(int money)
    {
        CharObject& hero = Unit({2, 2});
        hero.SetCharType(TARGET_TYPE::HERO);
        hero.hasStore = true;
        hero.SetMoney(money);
        return hero;
    }

    static std::vector<BuffGameData> Buffs()
    {
        BuffGameData potion;
        potion.id = PotionBuff;
        potion.VMaxHp = 10;
        BuffGameData sword;
        sword.id = SwordBuff;
        return {potion, sword};
    }

    FakeWeapons weapons;
    // The rows are in place before the constructor body runs, so the buff ids given to the sword
    // and the potion already have design data behind them.
    testing::DesignRows<BuffDataPacket> buffs{Buffs()};
};

TEST_F(Shop, ARefusedPurchaseChangesNothing)
{
    CharObject& hero = Hero(500);
    // The ids 1201 and 201 differ, but both records have OriginalID 201, which is what makes them
    // the same weapon. The hero can afford the price of 90, so money is not the reason for the
    // refusal.
    hero.storeWeapon[0].weaponID = UniqueAPrefixed;
    hero.equipWeapon[0] = UniqueA;
    const auto result = hero.BuyWeapon(UniqueAPrefixed, 0, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Refused) << "the same unique weapon with another prefix";
    EXPECT_EQ(hero.Money(), 500);
    EXPECT_FALSE(hero.storeWeapon[0].isBuy);
    EXPECT_TRUE(hero.BuyWeaponList.empty());
    EXPECT_EQ(scene.records.RecordCount(), 0u) << "no history entry either";
    EXPECT_EQ(hero.equipWeapon[0], UniqueA);
}

TEST_F(Shop, APurchasePaysMarksTheShopAndEquipsOnEveryClient)
{
    CharObject& hero = Hero(150);
    hero.isAIControl = true; // a computer-controlled hero is bought for on every client alike
    hero.storeWeapon[3].weaponID = Sword;
    const auto result = hero.BuyWeapon(Sword, 3, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(result.equipIndex, 0);
    EXPECT_EQ(hero.Money(), 50);
    EXPECT_TRUE(hero.storeWeapon[3].isBuy);
    EXPECT_EQ(hero.BuyWeaponList, std::vector<int>{Sword});
    EXPECT_TRUE(hero.ContainBuff(SwordBuff, 1));
    hero.ApplyMarks();
    // The expected 20 is the sword's vAttackDamage alone. It is read after ApplyMarks, once the
    // equipment has been worked into the stats.
    EXPECT_EQ(hero.Stats().physicalDamage, 20);

    EXPECT_EQ(hero.BuyWeapon(Sword, 3, -1).status, CharObject::BuyStatus::Refused) << "a bought item is gone";
    EXPECT_EQ(hero.Money(), 50);
}

TEST_F(Shop, APurchaseFloatsTheWeaponOverTheBuyerUnlessTheLocalTeamCannotSeeIt)
{
    testing::FakeBattleScreens screens;
    // With 300 the hero still has 200 after the first sword, so the second purchase is refused
    // because the item is already bought and not for lack of money.
    CharObject& hero = Hero(300);
    hero.isAIControl = true;
    hero.storeWeapon[3].weaponID = Sword;
    ASSERT_EQ(hero.BuyWeapon(Sword, 3, -1).status, CharObject::BuyStatus::Equipped);
    ASSERT_EQ(screens.weaponIcons.size(), 1u);
    EXPECT_EQ(screens.weaponIcons[0], (std::pair<MapVector, int>{{2, 2}, Sword}));
    EXPECT_TRUE(hero.BuyWeapon(Sword, 3, -1).status == CharObject::BuyStatus::Refused);
    EXPECT_EQ(screens.weaponIcons.size(), 1u) << "a refused purchase shows nothing";
}

TEST_F(Shop, AConsumableIsPaidAndGivesItsBuffsWithoutEquipping)
{
    CharObject& hero = Hero(100);
    hero.storeWeapon[0].weaponID = Potion;
    const auto result = hero.BuyWeapon(Potion, 0, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Consumed);
    EXPECT_EQ(result.equipIndex, -1);
    EXPECT_EQ(hero.Money(), 70);
    EXPECT_TRUE(hero.ContainBuff(PotionBuff, 1));
    // Slot 0 is still the first free one, which shows that the potion took no equipment slot; 100
    // less its price of 30 leaves 70.
    EXPECT_EQ(hero.CanBuyEquipWeapon(), 0);
    EXPECT_EQ(hero.BuyWeaponList, std::vector<int>{Potion});
}

TEST_F(Shop, ASecondPairOfShoesOnlyReplacesTheFirst)
{
    CharObject& hero = Hero(500);
    hero.equipWeapon[2] = Shoes;
    hero.storeWeapon[0].weaponID = Shoes2;
    // The target slot 1 is empty, yet the purchase is refused because shoes are worn in slot 2.
    // Naming slot 2 turns the same purchase into an exchange, and the shop entry is still there
    // for it.
    EXPECT_EQ(hero.BuyWeapon(Shoes2, 0, 1).status, CharObject::BuyStatus::Refused);
    const auto result = hero.BuyWeapon(Shoes2, 0, 2);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(hero.equipWeapon[2], Shoes2);
}

TEST_F(Shop, CraftingUsesEquippedComponentsFirstThenBuysTheRestFromTheShop)
{
    // One Part is worn and one is in the shop, so the cost is 100 for the blade and 40 for the
    // missing Part: 180 - 140 = 40.
    CharObject& hero = Hero(180);
    hero.equipWeapon[0] = Part;
    hero.storeWeapon[1].weaponID = Part;
    hero.storeWeapon[2].weaponID = Blade;
    EXPECT_TRUE(hero.CheckCraftWeapon(Blade));
    const auto result = hero.BuyWeapon(Blade, 2, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(hero.Money(), 40) << "the blade and the second part from the shop";
    EXPECT_TRUE(hero.storeWeapon[1].isBuy);
    EXPECT_EQ(hero.equipWeapon[0], Blade) << "the equipped part made room";

    // 120 covers the blade itself but not the 140 needed with the second Part. The refusal must
    // come before any payment, so the money stays whole.
    CharObject& poor = Hero(120);
    poor.equipWeapon[0] = Part;
    poor.storeWeapon[1].weaponID = Part;
    poor.storeWeapon[2].weaponID = Blade;
    EXPECT_EQ(poor.BuyWeapon(Blade, 2, -1).status, CharObject::BuyStatus::Refused);
    EXPECT_EQ(poor.Money(), 120);

    // Here 500 would pay for everything; only the absence of both Parts from the equipment and the
    // shop can cause the refusal.
    CharObject& lacking = Hero(500);
    lacking.storeWeapon[2].weaponID = Blade;
    EXPECT_EQ(lacking.BuyWeapon(Blade, 2, -1).status, CharObject::BuyStatus::Refused) << "no components anywhere";
    EXPECT_EQ(lacking.Money(), 500);
}

TEST_F(Shop, CraftedShoesMayReplaceTheShoesTheyAreMadeOf)
{
    CharObject& hero = Hero(100);
    hero.equipWeapon[0] = Shoes;
    hero.storeWeapon[0].weaponID = Boots;
    const auto result = hero.BuyWeapon(Boots, 0, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(hero.equipWeapon[0], Boots);
}

TEST_F(Shop, EquipmentAndRuneSlots)
{
    CharObject& hero = Hero(0);
    EXPECT_EQ(hero.GetCheapWeapon(), -1) << "while a slot is empty";
    // All six slots are filled, with prices of 100, 50, 40, 100, 100 and 100. The result is the id
    // of the cheapest weapon, not its slot.
    hero.equipWeapon = {Sword, Shoes, Part, Sword, Sword, Sword};
    EXPECT_EQ(hero.GetCheapWeapon(), Part);
    // Slots run from 0 to 5, so 6 is the first index past the end; both calls must report failure
    // instead of touching the array.
    EXPECT_FALSE(hero.RemoveEquipWeapon(6));
    EXPECT_EQ(hero.SetEquipWeapon(Sword, 7), -1);
    // A slot of -1 asks for any free one, so thirteen such calls use up every slot. Naming a slot,
    // as with 4 below, still works afterwards because it replaces the rune already there.
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(hero.SetEquipRune(10 + i, -1));
    }
    EXPECT_FALSE(hero.SetEquipRune(99, -1)) << "every rune slot is used";
    EXPECT_TRUE(hero.SetEquipRune(99, 4));
    EXPECT_EQ(hero.equipRune[4], 99);
}

} // namespace
} // namespace game
