/*
 * Tests how a hero buys, crafts, equips and throws away weapons, and which offer the quick-buy
 * recommends. A fake catalog supplies weapon records and scores, and the shop fixture fills it
 * before each test. BuyWeapon applies a purchase at once, while the Request methods check it and
 * send a command, leaving money and equipment as they were until that command comes back. The
 * recommendation tests set scores by hand or have them computed from the catalog, and read back
 * the index of the chosen offer.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "rules/board/WeaponCatalog.h"
#include "design/BuffDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

// Stands in for the player data model's weapon records.
class FakeWeapons : public WeaponCatalog {
public:
    // Becomes the global catalog for as long as it lives; the destructor clears the instance so
    // that no later test reads a destroyed object.
    FakeWeapons() { SetInstance(this); }
    ~FakeWeapons() override { SetInstance(nullptr); }
    // The pointer leads into the map, so tests can change a record through records and the next
    // lookup sees the new value.
    const WeaponRecord* GetItem(int id) const override
    {
        const auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    // One hero is known; for other ids the empty result stands for a hero without a record, which
    // must leave the scores untouched.
    std::optional<int> HeroEquipCase(int heroID) const override
    {
        return heroID == KnownHero ? std::optional<int>(7) : std::nullopt;
    }
    // Scores can be worked out by hand: weapon 101 in case 7 gives 1, 7, 2, 3. An answer comes for
    // any weapon id, even one without a record, so a missing score has to come from elsewhere.
    std::optional<std::array<float, 4>> WeaponScores(int weaponID, int equipCase) const override
    {
        return std::array<float, 4>{static_cast<float>(weaponID % 10), static_cast<float>(equipCase), 2.0f, 3.0f};
    }
    static constexpr int KnownHero = 77;
    // Creates the record, or reuses the one already there, and returns it for setting further
    // fields. Without a base the weapon is its own original; with one, as 1201 with base 201, it
    // counts as a variant of that weapon.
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

// The ids stay above 0 because 0 marks an empty equipment slot in these tests.
enum { Sword = 101, Shoes = 102, Shoes2 = 103, UniqueA = 201, UniqueAPrefixed = 1201, Potion = 301, Blade = 401,
       Part = 402, Boots = 501 };
enum { PotionBuff = 1, SwordBuff = 2 };

// Supplies the stock of weapons and buffs for the purchase tests; the fixtures for player requests
// and recommendations build on it.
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
        // The same component twice, so crafting has to count the parts and not just find one of
        // each kind.
        weapons.Add(Blade, 100).Units = {Part, Part};
        weapons.Add(Boots, 10).Units = {Shoes};
        weapons.records[Boots].IsShoes = true;
    }

    // Makes a new unit on cell {2, 2} at each call. The hero type and hasStore are set by hand,
    // and the shop offers start without weapons until a test fills them.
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
    testing::DesignRows<BuffDataPacket> buffs{Buffs()};
};

TEST_F(Shop, ARefusedPurchaseChangesNothing)
{
    CharObject& hero = Hero(500);
    // The offer is in the shop and 500 covers the price of 90, so the one obstacle is UniqueA in
    // slot 0, which shares its original id with 1201.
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
    // The buff is present right after the purchase, but the weapon's 20 attack damage is read from
    // the stats only after the marks are applied.
    hero.ApplyMarks();
    EXPECT_EQ(hero.Stats().physicalDamage, 20);

    // 50 left would not pay for a second sword either, so the untouched money confirms the refusal
    // and the isBuy mark above gives its reason.
    EXPECT_EQ(hero.BuyWeapon(Sword, 3, -1).status, CharObject::BuyStatus::Refused) << "a bought item is gone";
    EXPECT_EQ(hero.Money(), 50);
}

TEST_F(Shop, APurchaseFloatsTheWeaponOverTheBuyerUnlessTheLocalTeamCannotSeeIt)
{
    testing::FakeBattleScreens screens;
    CharObject& hero = Hero(300);
    hero.isAIControl = true;
    hero.storeWeapon[3].weaponID = Sword;
    ASSERT_EQ(hero.BuyWeapon(Sword, 3, -1).status, CharObject::BuyStatus::Equipped);
    ASSERT_EQ(screens.weaponIcons.size(), 1u);
    // The icon is recorded with the buyer's cell, which is the one that Hero places its units on.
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
    // The first equipment slot is still the one offered for the next weapon, so the potion took no
    // place.
    EXPECT_EQ(hero.CanBuyEquipWeapon(), 0);
    EXPECT_EQ(hero.BuyWeaponList, std::vector<int>{Potion});
}

TEST_F(Shop, ASecondPairOfShoesOnlyReplacesTheFirst)
{
    CharObject& hero = Hero(500);
    // Slot 2 is used instead of slot 0, so a replacement has to follow the slot asked for. Asking
    // for the empty slot 1 is refused, since the hero would then wear two pairs.
    hero.equipWeapon[2] = Shoes;
    hero.storeWeapon[0].weaponID = Shoes2;
    EXPECT_EQ(hero.BuyWeapon(Shoes2, 0, 1).status, CharObject::BuyStatus::Refused);
    const auto result = hero.BuyWeapon(Shoes2, 0, 2);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(hero.equipWeapon[2], Shoes2);
}

TEST_F(Shop, CraftingUsesEquippedComponentsFirstThenBuysTheRestFromTheShop)
{
    CharObject& hero = Hero(180);
    // One part is worn and the other lies in the shop. The price is 100 for the blade plus 40 for
    // the shop part, so 180 leaves 40.
    hero.equipWeapon[0] = Part;
    hero.storeWeapon[1].weaponID = Part;
    hero.storeWeapon[2].weaponID = Blade;
    EXPECT_TRUE(hero.CheckCraftWeapon(Blade));
    const auto result = hero.BuyWeapon(Blade, 2, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(hero.Money(), 40) << "the blade and the second part from the shop";
    EXPECT_TRUE(hero.storeWeapon[1].isBuy);
    EXPECT_EQ(hero.equipWeapon[0], Blade) << "the equipped part made room";

    // 120 would pay for the blade alone but not for the 140 in total, and the refusal must come
    // before anything is taken.
    CharObject& poor = Hero(120);
    poor.equipWeapon[0] = Part;
    poor.storeWeapon[1].weaponID = Part;
    poor.storeWeapon[2].weaponID = Blade;
    EXPECT_EQ(poor.BuyWeapon(Blade, 2, -1).status, CharObject::BuyStatus::Refused);
    EXPECT_EQ(poor.Money(), 120);

    // Money is no obstacle here; both parts are missing from the equipment and from the shop.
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
    // No slot is named, yet slot 0 is expected: the worn shoes are used up as a component, so the
    // rule against a second pair does not block their successor.
    const auto result = hero.BuyWeapon(Boots, 0, -1);
    EXPECT_EQ(result.status, CharObject::BuyStatus::Equipped);
    EXPECT_EQ(hero.equipWeapon[0], Boots);
}

TEST_F(Shop, EquipmentAndRuneSlots)
{
    CharObject& hero = Hero(0);
    EXPECT_EQ(hero.GetCheapWeapon(), -1) << "while a slot is empty";
    // With all six slots filled a weapon id comes back, not a slot index. Part costs 40, less than
    // Shoes at 50 and Sword at 100.
    hero.equipWeapon = {Sword, Shoes, Part, Sword, Sword, Sword};
    EXPECT_EQ(hero.GetCheapWeapon(), Part);
    // Valid equipment slots run from 0 to 5, so 6 and 7 lie outside and must be turned down
    // without a change.
    EXPECT_FALSE(hero.RemoveEquipWeapon(6));
    EXPECT_EQ(hero.SetEquipWeapon(Sword, 7), -1);
    // An index of -1 asks for a free slot, and thirteen runes fill them all. After that a rune
    // goes in only by naming a slot, which overwrites what was there.
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(hero.SetEquipRune(10 + i, -1));
    }
    EXPECT_FALSE(hero.SetEquipRune(99, -1)) << "every rune slot is used";
    EXPECT_TRUE(hero.SetEquipRune(99, 4));
    EXPECT_EQ(hero.equipRune[4], 99);
}

// The store's refusal texts, numbered as the store panel numbers them.
class PlayerShop : public Shop {
protected:
    PlayerShop()
    {
        std::vector<UiStringGameData> rows;
        for (int number : {9, 10, 11, 12, 13}) {
            UiStringGameData row;
            row.ui = 18;
            row.no = number;
            row.text = testing_support::HeldText("store " + std::to_string(number));
            rows.push_back(row);
        }
        // Held by pointer because the rows are put together in this constructor body, after the
        // members have been built.
        texts = std::make_unique<testing::DesignRows<UiStringDataPacket>>(rows);
        // Both blades replace skill 2, so wearing one must keep the other from being bought.
        weapons.Add(SkillBlade, 70).InsteadSkill = 2;
        weapons.Add(SkillBlade2, 70).InsteadSkill = 2;
    }
    enum { SkillBlade = 601, SkillBlade2 = 602 };

    testing::FakeBattleScreens screens;
    std::unique_ptr<testing::DesignRows<UiStringDataPacket>> texts;
};

TEST_F(PlayerShop, APurchaseIsSentOnlyWhenEveryCheckPasses)
{
    // One request with its expected outcome. The message and the sent flag are separate because a
    // request can also be refused without a box.
    struct Case {
        const char* what;
        int weaponID;
        int buyIndex;
        int equipIndex;
        const char* message; // null: refused without a box, or sent
        bool sent;
    };
    // Some cases break two rules and so fix the order of the checks. UniqueA is already worn but
    // also too dear, and the money text wins; weapon 999 does not match offer 0, yet the missing
    // record is reported first.
    const Case cases[] = {
        {"a shop slot", Sword, 0, -1, nullptr, true},
        {"the rented weapon", Shoes2, CharObject::RentIndex, 0, nullptr, true},
        {"a buy index past the rented weapon", Sword, 13, -1, "store 13", false},
        {"a negative buy index", Sword, -1, -1, "store 13", false},
        {"too little money", UniqueA, 5, -1, "store 9", false},
        {"a weapon without a record", 999, 0, -1, "store 9", false},
        {"an offer holding another weapon", Sword, 1, -1, "store 13", false},
        {"an offer already bought", Part, 4, -1, "store 13", false},
        {"a second pair of shoes", Shoes, 1, -1, "store 10", false},
        {"shoes onto the shoes' own slot", Shoes, 1, 0, nullptr, true},
        {"the same unique weapon with a prefix", UniqueAPrefixed, 2, -1, "store 11", false},
        {"a second weapon replacing skill 2", SkillBlade2, 3, -1, "store 12", false},
        {"a crafted weapon whose parts are gone", Blade, 6, -1, nullptr, false},
        {"an equipment slot that does not exist", Sword, 0, 6, nullptr, false},
    };
    for (const Case& c : cases) {
        scene.sentBuys.clear();
        screens.confirmBoxes.clear();
        // A new hero for each case keeps offers and equipment identical. 150 covers every price
        // used here, while 50 falls short of the 80 for UniqueA.
        CharObject& hero = Hero(c.weaponID == UniqueA ? 50 : 150);
        hero.storeWeapon[0].weaponID = Sword;
        hero.storeWeapon[1].weaponID = Shoes;
        hero.storeWeapon[2].weaponID = UniqueAPrefixed;
        hero.storeWeapon[3].weaponID = SkillBlade2;
        // Already bought, which serves two cases: it is refused itself, and it leaves the Blade in
        // offer 6 without any part to craft from.
        hero.storeWeapon[4] = {Part, true};
        hero.storeWeapon[5].weaponID = UniqueA;
        hero.storeWeapon[6].weaponID = Blade;
        hero.rentWeapon.weaponID = Shoes2;
        // Three slots stay empty, so a request without a slot is never refused for lack of room.
        hero.equipWeapon = {Shoes, UniqueA, SkillBlade, 0, 0, 0};
        const bool sent = hero.RequestBuyWeapon(c.weaponID, c.buyIndex, c.equipIndex);
        EXPECT_EQ(sent, c.sent) << c.what;
        const std::vector<std::string> boxes = c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(screens.confirmBoxes, boxes) << c.what;
        if (c.sent) {
            const std::vector<testing::FakeBattleScene::Buy> buys{{hero.objID, c.weaponID, c.buyIndex, c.equipIndex}};
            EXPECT_EQ(scene.sentBuys, buys) << c.what;
        } else {
            EXPECT_TRUE(scene.sentBuys.empty()) << c.what;
        }
        // Holds for sent requests too: neither the money nor the offer may change before the
        // command returns.
        EXPECT_EQ(hero.Money(), c.weaponID == UniqueA ? 50 : 150) << c.what << ": nothing is paid before the echo";
        EXPECT_FALSE(hero.storeWeapon[0].isBuy) << c.what;
    }
}

TEST_F(PlayerShop, AShopLessHeroAndABusyQueueSendNothing)
{
    CharObject& hero = Hero(500);
    hero.storeWeapon[0].weaponID = Sword;
    EXPECT_TRUE(hero.RequestBuyWeapon(Sword, 0, -1));
    // The first request left the offer unbought, so the same request fails now because of the busy
    // queue alone, and without a box.
    scene.sendBusy = true;
    EXPECT_FALSE(hero.RequestBuyWeapon(Sword, 0, -1)) << "an own command still awaits its echo";
    EXPECT_TRUE(screens.confirmBoxes.empty());
    // The queue is still busy, yet the store text appears, so the missing shop is noticed ahead of
    // the pending command.
    hero.hasStore = false;
    EXPECT_FALSE(hero.RequestBuyWeapon(Sword, 0, -1));
    EXPECT_EQ(screens.confirmBoxes, std::vector<std::string>{"store 13"});
}

TEST_F(PlayerShop, OnlyAnEquippedSlotIsThrownAway)
{
    CharObject& hero = Hero(0);
    hero.equipWeapon = {0, Sword, 0, 0, 0, 0};
    EXPECT_FALSE(hero.RequestThrowWeapon(0)) << "an empty slot";
    EXPECT_FALSE(hero.RequestThrowWeapon(6));
    EXPECT_FALSE(hero.RequestThrowWeapon(-1));
    EXPECT_TRUE(hero.RequestThrowWeapon(1));
    const std::vector<testing::FakeBattleScene::Throw> throws{{hero.objID, 1}};
    EXPECT_EQ(scene.sentThrows, throws);
    EXPECT_EQ(hero.equipWeapon[1], Sword) << "the weapon goes when the command comes back";
}

} // namespace
} // namespace game

namespace game {
namespace {

// The quick-buy recommendation over the shop's scores.
class Recommend : public Shop {
protected:
    // Fills the offers from slot 0 in the order given, so an item's place in the list is the index
    // that FindRecommendWeapon returns. Health is set to 100 of 100, which keeps the attack
    // ranking in use until a test lowers it.
    CharObject& Stocked(int money, std::initializer_list<int> items)
    {
        CharObject& hero = Hero(money);
        hero.Stats().hp = hero.Stats().maxHp = 100;
        int slot = 0;
        for (int id : items)
            hero.storeWeapon[static_cast<std::size_t>(slot++)].weaponID = id;
        return hero;
    }
    // Lower numbers are better throughout. The ranks come into play when two scores are equal.
    static void Score(CharObject& hero, int index, float attack, float defence, float attackRank = 0,
                      float defenceRank = 0)
    {
        hero.equipWeaponScore[static_cast<std::size_t>(index)] = {attack, defence, attackRank, defenceRank};
    }
};

TEST_F(Recommend, NothingBuyableGivesNone)
{
    CharObject& hero = Stocked(20, {Sword, Shoes});
    // The cheaper of the two costs 50, so 20 buys neither.
    EXPECT_EQ(hero.FindRecommendWeapon(), -1) << "too little money for either";
    hero.SetMoney(500);
    hero.storeWeapon[0].isBuy = true;
    hero.storeWeapon[1].isBuy = true;
    EXPECT_EQ(hero.FindRecommendWeapon(), -1) << "everything bought";
    hero.storeWeapon[2].weaponID = 999;
    EXPECT_EQ(hero.FindRecommendWeapon(), -1) << "an item without a weapon record";
}

TEST_F(Recommend, AttackRankingPrefersTheHerosOwnUniqueThenAnyUniqueThenTheBestScore)
{
    // Ties the weapon to hero 5, which the hero below is given as its id; 601 is left without a
    // hero and so counts for anyone.
    weapons.records[UniqueA].Hero = 5;
    weapons.Add(601, 70).IsUnique = true; // unique, for anyone
    CharObject& hero = Stocked(500, {Sword, Shoes, 601, UniqueA});
    hero.heroID = 5;
    // The attack scores run against the expected order: the hero's own unique has the worst, 9,
    // and the plain sword the best, 1. Just the unique rules can put offer 3 and then offer 2 in
    // front.
    Score(hero, 0, 1, 9);
    Score(hero, 1, 2, 9);
    Score(hero, 2, 8, 9);
    Score(hero, 3, 9, 9);
    EXPECT_EQ(hero.FindRecommendWeapon(), 3) << "the hero's own unique weapon beats better scores";
    hero.storeWeapon[3].isBuy = true;
    EXPECT_EQ(hero.FindRecommendWeapon(), 2) << "then any unique weapon";
    hero.storeWeapon[2].isBuy = true;
    EXPECT_EQ(hero.FindRecommendWeapon(), 0) << "then the lowest attack score";
    // Shoes drop from 2 to 1 and so tie with Sword in score and rank. At 150 against 100 the price
    // then decides for offer 1.
    Score(hero, 1, 1, 9, 0);
    weapons.records[Shoes].Price = 150;
    EXPECT_EQ(hero.FindRecommendWeapon(), 1) << "equal scores and ranks: the dearer";
    weapons.records[Shoes].Price = 50;
    // With both prices at 50 nothing is left to decide by, and the earlier index 0 stays.
    weapons.records[Sword].Price = 50;
    EXPECT_EQ(hero.FindRecommendWeapon(), 0) << "a full tie keeps the earlier item";
}

TEST_F(Recommend, UnderThirtyPercentTheBestDefenceIsTaken)
{
    CharObject& hero = Stocked(500, {Sword, Shoes, Part});
    // Sword leads in attack with 1 against 9 but is last in defence with 5 against 2. Shoes and
    // Part tie on defence 2, so their defence ranks 4 and 1 decide for Part.
    Score(hero, 0, 1, 5, 0, 0);
    Score(hero, 1, 9, 2, 0, 4);
    Score(hero, 2, 9, 2, 0, 1);
    EXPECT_EQ(hero.FindRecommendWeapon(), 0) << "full health: attack";
    // 29 of 100 is just under the threshold, so the ranking switches from attack to defence.
    hero.Stats().hp = 29;
    EXPECT_EQ(hero.FindRecommendWeapon(), 2) << "lowest defence score, then lowest defence rank";
    weapons.records[Shoes].Rarity = 1;
    Score(hero, 1, 9, 2, 0, 1);
    EXPECT_EQ(hero.FindRecommendWeapon(), 1) << "an equal one with a rarity replaces it";
    // With a maximum of 0 there is no health share to work out; the hero counts as not low and
    // Sword wins on attack again.
    hero.Stats().maxHp = 0;
    hero.Stats().hp = 0;
    EXPECT_EQ(hero.FindRecommendWeapon(), 0) << "no maximum: not low, the attack ranking";
}

TEST_F(Recommend, ScoresComeFromTheHerosRecordWithTheRarityBonus)
{
    weapons.records[Sword].Rarity = 1;
    weapons.records[Shoes].Rarity = 2;
    CharObject& hero = Stocked(500, {Sword, Shoes, Part, 999});
    // Hero 3 has no equip case in the fake catalog, so the first calculation must leave every
    // offer at NoScore.
    hero.heroID = 3;
    hero.CalcEquipWeaponScore();
    EXPECT_EQ(hero.equipWeaponScore[0][0], CharObject::NoScore) << "no record of the hero: unchanged";
    hero.heroID = FakeWeapons::KnownHero;
    hero.CalcEquipWeaponScore();
    using Row = std::array<float, 4>;
    // Weapon 101 scores 1 and 7 before the bonus, so 9 and 15 are expected. The last two values,
    // the ranks, get no bonus.
    EXPECT_EQ(hero.equipWeaponScore[0], (Row{1 + 8, 7 + 8, 2, 3})) << "rarity 1 adds 8 to both scores";
    EXPECT_EQ(hero.equipWeaponScore[1], (Row{2 + 4, 7 + 4, 2, 3})) << "rarity 2 adds 4";
    EXPECT_EQ(hero.equipWeaponScore[2], (Row{2, 7, 2, 3}));
    EXPECT_EQ(hero.equipWeaponScore[3][0], CharObject::NoScore) << "no weapon record";
    EXPECT_EQ(hero.equipWeaponScore[CharObject::RentIndex][1], CharObject::NoScore) << "nothing rented";
}

} // namespace
} // namespace game
