/*
 * Drives the process-wide weapon catalogue through rows built in memory. Each test fills
 * WeaponGameData rows, hands them to Load, which installs the tables and makes the catalogue read
 * them again, and then asks the catalogue or its weapons for records, scores, counts and messages.
 * Owned counts and the battle installation live in that one instance and outlast a test, so the
 * fixture undoes both on the way out. Messages to the server are read back from the fixture's
 * recording sender.
 */
#include "player/equip/ManagerWeapon.h"

#include "player/equip/EquipApply.h"
#include "player/equip/EquipFixture.h"
#include "player/equip/EquipRules.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace game {
namespace {

using Flags = EnumSearchWeaponFlags;

class ManagerWeaponTest : public testing::EquipTest {
protected:
    // Takes the catalogue away from battle lookups first and then drops the owned counts. Both sit
    // in the single instance, so a test that returned early on an ASSERT would otherwise hand them
    // to the next one.
    ~ManagerWeaponTest() override
    {
        weapons().UninstallBattleCatalog();
        weapons().Clear();
    }

    static ManagerWeapon& weapons() { return ManagerWeapon::Instance(); }

    // The weapon table as given, and every prefix row; the catalogue re-read.
    static void Load(std::vector<WeaponGameData> rows)
    {
        Install<WeaponDataPacket>(rows);
        Install<HeadWeaponDataPacket>(Prefixes());
        // Comes last because the variants are made from both tables together; the records keep
        // what an earlier read gave them until this call.
        weapons().Reload();
    }

    // Gives the ids in the catalogue's own order, which lets a test check the position of the
    // variants as well as their presence.
    static std::vector<std::int32_t> Ids()
    {
        std::vector<std::int32_t> ids;
        for (const SingleWeapon& weapon : weapons().GetItems())
            ids.push_back(weapon.ID());
        return ids;
    }

    // Request 65 as sent: the command, then i32 kind and i32 id.
    static std::vector<std::uint8_t> Notice(std::int32_t kind, std::int32_t id)
    {
        // The command takes two bytes and each value four, low byte first, ten bytes in all. For
        // id 8003 (0x1F43) the last four are 67, 31, 0, 0. The cast to unsigned keeps the shift
        // from dragging a sign bit along.
        std::vector<std::uint8_t> bytes{65, 0};
        for (std::int32_t value : {kind, id})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return bytes;
    }
};

TEST_F(ManagerWeaponTest, AUniqueRowBecomesItsNineVariantsAndNoRecordOfItsOwn)
{
    // Rarity 4 is what makes a row unique. The health is set on the row itself, to show that a
    // variant keeps the row's stats beside those its prefix adds.
    WeaponGameData unique = Weapon(3010, 4);
    unique.vHp = 5;
    Load({Weapon(3001), unique, Weapon(3020)});
    std::vector<std::int32_t> expected{3001};
    // A variant's id is the row's id plus its prefix, 1 to 9, so 3010 yields 3011 to 3019. The
    // next row can start at 3020 without touching them.
    for (int id = 3011; id <= 3019; ++id)
        expected.push_back(id);
    expected.push_back(3020);
    EXPECT_EQ(Ids(), expected);

    testing_support::LogCapture log;
    EXPECT_EQ(weapons().GetItem(3010), nullptr);
    // Id 0 also gives null but logs nothing, which is why one warning is expected after two failed
    // lookups.
    EXPECT_EQ(weapons().GetItem(0), nullptr);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    // Stops the test here when nothing was logged, since the next line indexes the first entry.
    ASSERT_FALSE(log.Lines(engine::LogType::Warning).empty());
    EXPECT_NE(log.Lines(engine::LogType::Warning)[0].find("SingleWeapon GetItem null : 3010"), std::string::npos);

    const SingleWeapon* third = weapons().GetItem(3013);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetOrignalID(), 3010);
    EXPECT_EQ(third->PrefixID(), 3);
    // In the fixture's prefix rows, prefix n brings n attack damage and 10 times n shield, so the
    // third variant gets 3 and 30. The health of 5 comes from the unique row.
    EXPECT_EQ(third->Record().vAttackDamage, 3);
    EXPECT_EQ(third->Record().vShield, 30);
    EXPECT_EQ(third->Record().vHp, 5);
    EXPECT_EQ(third->FullName(), "Keen Blade");
    // The full name is prefix, space, name. A weapon without a prefix keeps the space, hence the
    // leading blank.
    EXPECT_EQ(weapons().GetItem(3001)->FullName(), " Blade");

    // With no variant owned the answer is 0, not the row's id. Owning 3014 makes it the answer,
    // and 3012 takes over as soon as it is owned too, although it was counted later.
    EXPECT_EQ(weapons().GetUniqueWeaponID(3010), 0);
    weapons().GetItem(3014)->Count(1);
    EXPECT_EQ(weapons().GetUniqueWeaponID(3010), 3014);
    weapons().GetItem(3012)->Count(2);
    EXPECT_EQ(weapons().GetUniqueWeaponID(3010), 3012);
    // The total covers all variants of one unique: 1 of 3014 plus 2 of 3012 gives 3, even when
    // asked of 3019, of which none is owned.
    EXPECT_EQ(weapons().GetItem(3019)->GetTotalCount(), 3);
    EXPECT_EQ(weapons().GetItem(3001)->GetTotalCount(), 0);
}

TEST_F(ManagerWeaponTest, ARowOnAVariantIdIsLeftOutAndLogged)
{
    // Has to exist before Load, because the clash is logged while the tables are being read.
    testing_support::LogCapture log;
    Load({Weapon(3010, 4), Weapon(3015), Weapon(3020)});
    // Nine variants of 3010 plus 3020. The row 3015 falls into the range 3011 to 3019, and the
    // variant keeps the id.
    EXPECT_EQ(Ids().size(), 10u);
    EXPECT_EQ(weapons().GetItem(3015)->GetOrignalID(), 3010);
    ASSERT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Error)[0].find("3015"), std::string::npos);
}

TEST_F(ManagerWeaponTest, AbilitiesAreMadeAfreshOnEveryReload)
{
    WeaponGameData row = Weapon(5001, 2);
    row.vHp = 100;
    row.vAttackDamage = 20;
    Load({row});
    // Each stat sets two bits, its group and itself: health gives eLife and vHp, attack damage
    // gives eAttack and vAttackDamage. Rarity 2 adds zRare.
    const std::uint32_t expected = Flags::eLife | Flags::vHp | Flags::eAttack | Flags::vAttackDamage | Flags::zRare;
    const SingleWeapon* weapon = weapons().GetItem(5001);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->AbilityFlag(), expected);
    EXPECT_EQ(weapon->AbilityText(), "5:100\n7:20");

    weapons().Reload();
    // Looked up again instead of using the earlier pointer, so that the checks read the record the
    // catalogue holds after the reload. Flags or text carried over from the first read would show
    // up as extra bits or repeated lines.
    weapon = weapons().GetItem(5001);
    EXPECT_EQ(weapon->AbilityFlag(), expected);
    EXPECT_EQ(weapon->AbilityText(), "5:100\n7:20");

    // A table that changed a stat: the old bits do not linger.
    row.vHp = 0;
    // Only the weapon table is replaced; the prefix rows from Load stay in place. The change
    // becomes visible with the Reload that follows.
    Install<WeaponDataPacket>(std::vector<WeaponGameData>{row});
    weapons().Reload();
    EXPECT_EQ(weapons().GetItem(5001)->AbilityFlag(), Flags::eAttack | Flags::vAttackDamage | Flags::zRare);
}

TEST_F(ManagerWeaponTest, APrefixedVariantKeepsItsShieldOverReloads)
{
    Load({Weapon(8000, 4)});
    // This is the second read, as Load already made one. Prefix 2 gives 20 shield; adding it to an
    // already prefixed record would give 40.
    weapons().Reload();
    const SingleWeapon* variant = weapons().GetItem(8002);
    EXPECT_EQ(variant->Record().vShield, 20);
    EXPECT_EQ(variant->AbilityFlag() & Flags::vShield, Flags::vShield);
}

TEST_F(ManagerWeaponTest, FusionMaterialIsOrdinaryWeaponsAndTheFirstVariant)
{
    WeaponGameData quest = Weapon(100);
    quest.Flag = WeaponGameData::FLAG_QUEST_CARD;
    Load({quest, Weapon(200), Weapon(300, 4)});
    EXPECT_FALSE(weapons().GetItem(100)->isFusible());
    EXPECT_TRUE(weapons().GetItem(200)->isFusible());
    EXPECT_TRUE(weapons().GetItem(301)->isFusible());
    EXPECT_FALSE(weapons().GetItem(302)->isFusible());
    // Owning a copy turns the quest card into fusion material, while variant 302 stays excluded
    // whatever its count. Ordinary weapons and the first variant qualify with no copy owned.
    weapons().GetItem(100)->Count(1);
    weapons().GetItem(302)->Count(1);
    EXPECT_TRUE(weapons().GetItem(100)->isFusible());
    EXPECT_FALSE(weapons().GetItem(302)->isFusible());
    // Clear resets the counts but keeps the records: weapon 100 is still found afterwards, with a
    // count of 0, and so is no longer fusible.
    weapons().Clear();
    EXPECT_FALSE(weapons().GetItem(100)->isFusible());
    EXPECT_EQ(weapons().GetItem(100)->Count(), 0);
}

TEST_F(ManagerWeaponTest, SearchTermsTestNamesAndPrices)
{
    WeaponGameData named = Weapon(1, 1, 999);
    named.Name = testing_support::HeldText("Oak Bow");
    // The prices sit on and next to the bounds used below (9 and 10, 20 and 21), so an off-by-one
    // in a comparison changes a result.
    Load({Weapon(10, 1, 9), Weapon(11, 1, 10), Weapon(15, 1, 15), Weapon(20, 1, 20), Weapon(21, 1, 21), named});
    struct Case {
        std::vector<std::string> terms;
        std::vector<std::int32_t> prices;
    };
    // A bare number means that exact price, and the forms with >, < and ~ include their bounds:
    // ">15" keeps 15. Other text is looked for in the name. A weapon must satisfy all terms, so
    // "Bow" with "<100" finds nothing, while an empty term or an empty list excludes nothing.
    const Case cases[] = {
        {{"15"}, {15}},
        {{">15"}, {15, 20, 21, 999}},
        {{"<15"}, {9, 10, 15}},
        {{"10~20"}, {10, 15, 20}},
        {{"~"}, {}},
        {{"1x"}, {}},
        {{""}, {9, 10, 15, 20, 21, 999}},
        {{}, {9, 10, 15, 20, 21, 999}},
        {{"Bow"}, {999}},
        {{"Bow", "<100"}, {}},
        {{"", ">20"}, {20, 21, 999}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> prices;
        for (const SingleWeapon& weapon : weapons().GetItems())
            if (weapon.IsMatch(c.terms))
                prices.push_back(weapon.Price());
        // The expected lists ascend by price, so the outcome does not depend on catalogue order.
        std::sort(prices.begin(), prices.end());
        // The message shows the first term; a case without terms has no element 0 and gets a fixed
        // text instead.
        EXPECT_EQ(prices, c.prices) << (c.terms.empty() ? std::string("(none)") : c.terms[0]);
    }
}

TEST_F(ManagerWeaponTest, ScoresFollowTheCasesPriorityList)
{
    WeaponGameData attack = Weapon(1);
    attack.vAttackDamage = 5;
    WeaponGameData shoes = Weapon(2);
    shoes.Flag = WeaponGameData::FLAG_SHOSE;
    shoes.vSpeed = 1;
    shoes.vAttackDamage = 2;
    WeaponGameData both = Weapon(3);
    both.vHp = 10;
    both.vAttackDamage = 5;
    Load({attack, shoes, both});
    // Health first, magic damage second, attack damage third.
    AutoWeapon(1, {1, 6, 3}, {2});
    const SingleWeapon& a = *weapons().GetItem(1);
    // The score counts list positions from 1 and the rank from 0, so attack damage in third place
    // gives 3 and 2.
    EXPECT_FLOAT_EQ(a.CalWeaponScore(1, 1, false), 3.0f);
    EXPECT_EQ(a.GetAbRank(1, 1), 2);
    // Health is first and attack damage third; the score is 2, the mean of 1 and 3, while the rank
    // reports the best position, 0.
    EXPECT_FLOAT_EQ(weapons().GetItem(3)->CalWeaponScore(1, 1, false), 2.0f);
    EXPECT_EQ(weapons().GetItem(3)->GetAbRank(1, 1), 0);
    // Move speed is not listed: it fits only where shoes are wanted.
    EXPECT_EQ(weapons().GetItem(2)->CalWeaponScore(1, 1, false), SingleWeapon::NO_FIT_SCORE);
    // With shoes wanted the unlisted speed no longer rules the weapon out, and the score comes
    // from its attack damage alone, in third place.
    EXPECT_FLOAT_EQ(weapons().GetItem(2)->CalWeaponScore(1, 1, true), 3.0f);
    // The defence list names only mana.
    EXPECT_EQ(a.CalWeaponScore(1, 2, false), SingleWeapon::NO_FIT_SCORE);
    EXPECT_EQ(a.GetAbRank(1, 2), SingleWeapon::NO_FIT_RANK);
    // Only type 1, the attack list, and type 2, the defence list, exist; the values on either side
    // of them fit nothing. Case 2 further down has no row at all and ends the same way.
    for (int type : {0, 3}) {
        EXPECT_EQ(a.CalWeaponScore(1, type, false), SingleWeapon::NO_FIT_SCORE);
        EXPECT_EQ(a.GetAbRank(1, type), SingleWeapon::NO_FIT_RANK);
    }
    EXPECT_EQ(a.CalWeaponScore(2, 1, false), SingleWeapon::NO_FIT_SCORE);
    EXPECT_EQ(a.GetAbRank(2, 1), SingleWeapon::NO_FIT_RANK);
    // This is 2 to the power 31, which a float holds exactly, so comparing scores with it by
    // equality is sound.
    EXPECT_EQ(SingleWeapon::NO_FIT_SCORE, 2147483648.0f);
}

TEST_F(ManagerWeaponTest, ParametersOutsideTheBitsNameNoStat)
{
    WeaponGameData attack = Weapon(1);
    attack.vAttackDamage = 5;
    Load({attack});
    // 29 would shift past bit 31, -5 by a negative amount: both name nothing.
    AutoWeapon(1, {29, -5, 3});
    // Entries that name no stat still take up their place: parameter 3 is third in the list and
    // scores 3, not 1.
    EXPECT_FLOAT_EQ(weapons().GetItem(1)->CalWeaponScore(1, 1, false), 3.0f);
    AutoWeapon(1, {29, -5});
    EXPECT_EQ(weapons().GetItem(1)->CalWeaponScore(1, 1, false), SingleWeapon::NO_FIT_SCORE);
    // The bit lies at parameter plus 3. So 28 reaches bit 31 and -3 reaches bit 0, while 29 would
    // need bit 32 and -5 bit -2; those two give 0.
    EXPECT_EQ(ParameterBit(29), 0u);
    EXPECT_EQ(ParameterBit(-5), 0u);
    EXPECT_EQ(ParameterBit(28), 0x80000000u);
    EXPECT_EQ(ParameterBit(-3), 1u);
}

TEST_F(ManagerWeaponTest, UsefulnessFollowsTheBoundHero)
{
    WeaponGameData bound = Weapon(8000, 4);
    bound.Hero = 1;
    Load({Weapon(5001), bound});
    // A weapon bound to no hero is useful to any hero id, here 7. A variant takes the binding from
    // its unique row, so 8001 serves hero 1 only.
    EXPECT_TRUE(weapons().isWeaponUseful(5001, 7));
    EXPECT_TRUE(weapons().isWeaponUseful(8001, 1));
    EXPECT_FALSE(weapons().isWeaponUseful(8001, 2));
    // The stricter question also requires a unique weapon, so the common one fails it although it
    // suits the hero. An unknown id, as in the last check, is simply not useful.
    EXPECT_FALSE(weapons().isUniqueUseful(5001, 1));
    EXPECT_TRUE(weapons().isUniqueUseful(8003, 1));
    EXPECT_FALSE(weapons().isWeaponUseful(4242, 1));
}

TEST_F(ManagerWeaponTest, OnlyUniqueWeaponsAreAnnounced)
{
    WeaponGameData bound = Weapon(8000, 4);
    bound.Hero = 1;
    Load({Weapon(5001), bound, Weapon(8010, 4)});
    // A common weapon and an unknown id are both passed over without a request.
    weapons().WeaponNotice(5001);
    weapons().WeaponNotice(4242);
    EXPECT_TRUE(sender->requests.empty());
    weapons().WeaponNotice(8003);
    weapons().WeaponNotice(8015);
    ASSERT_EQ(sender->requests.size(), 2u);
    // The kind is 1 for a unique bound to a hero and 2 for one that is free. The id sent is the
    // variant's, not that of its row.
    EXPECT_EQ(sender->requests[0], Notice(1, 8003));
    EXPECT_EQ(sender->requests[1], Notice(2, 8015));
}

TEST_F(ManagerWeaponTest, TheSupportWeaponGoesToTheServerWhenChosenAndARedrawSendsOnlyWhatTheServerLacks)
{
    using Command = testing::RecordingSender::Command;
    // The player-state message brings the server's support weapon.
    PlayerApply::SupportWeapon(5001);
    weapons().SendSupportWeapon();
    EXPECT_TRUE(sender->sent.empty()) << "the server holds it already";

    weapons().ChooseSupportWeapon(5013);
    ASSERT_EQ(sender->sent.size(), 1u) << "a choice goes at once";
    EXPECT_EQ(sender->sent[0], (Command{7, 3, 5013}));
    weapons().SendSupportWeapon();
    EXPECT_EQ(sender->sent.size(), 1u) << "a redraw sends nothing the server heard";

    // Set where nothing sends it (a weapon page editor's rent slot): the next
    // redraw of a rent slot tells the server.
    weapons().SupportWeaponID(5021);
    // Called twice on purpose: the first call sends 5021 and notes that the server has it, so the
    // second adds nothing and the total stays at 2.
    weapons().SendSupportWeapon();
    weapons().SendSupportWeapon();
    ASSERT_EQ(sender->sent.size(), 2u);
    EXPECT_EQ(sender->sent[1], (Command{7, 3, 5021}));
    // The support weapon belongs to shared player state that the fixture's destructor does not
    // reset, so the test puts it back to 0.
    PlayerApply::SupportWeapon(0);
}

TEST_F(ManagerWeaponTest, TheBoardPricesFromTheCatalogueWhileItIsInstalled)
{
    WeaponGameData row = Weapon(5001, 1, 300);
    row.vAttackDamage = 12;
    Load({row, Weapon(8000, 4, 2400)});
    // Loading the tables alone does not make the weapons visible to battle lookups; that takes the
    // installation on the next line.
    EXPECT_EQ(WeaponCatalog::Find(5001), nullptr);
    weapons().InstallAsBattleCatalog();
    const WeaponRecord* plain = WeaponCatalog::Find(5001);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Price, 300);
    EXPECT_EQ(plain->vAttackDamage, 12);
    const WeaponRecord* variant = WeaponCatalog::Find(8004);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->id, 8004);
    EXPECT_EQ(variant->OriginalID, 8000);
    EXPECT_EQ(variant->PrefixID, 4);
    EXPECT_TRUE(variant->IsUnique);
    EXPECT_EQ(variant->vAttackDamage, 4);
    // The unique row has no record of its own here either; a battle finds only ids such as 8004,
    // which point back to 8000 through OriginalID.
    EXPECT_EQ(WeaponCatalog::Find(8000), nullptr);
    weapons().UninstallBattleCatalog();
    EXPECT_EQ(WeaponCatalog::Find(5001), nullptr);
}

} // namespace
} // namespace game
