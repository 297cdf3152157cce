/*
 * Checks the rune records: how a table row turns into abilities and flags, how counts from the
 * server are taken over, and how runes are announced, scored and searched. Most tests install
 * their rows with Load and then create a local ManagerRune, which reads the table as it is
 * constructed, so Load has to come first. One test works on cRuneAbility without a table.
 */
#include "player/equip/ManagerRune.h"

#include "player/equip/EquipFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Flags = EnumSearchRuneFlags;

class ManagerRuneTest : public testing::EquipTest {
protected:
    // Every rune gets the same name, which the search test relies on; stats start unset, and each
    // test adds the ones it needs.
    static RunesGameData Rune(int id, int rarity = 1)
    {
        RunesGameData row;
        row.id = id;
        row.Rarity = rarity;
        row.Name = testing_support::HeldText("Ember Rune");
        return row;
    }
    static void Load(const std::vector<RunesGameData>& rows) { Install<RunesDataPacket>(rows); }
};

TEST_F(ManagerRuneTest, EachStatBecomesOneAbilityWithItsText)
{
    RunesGameData row = Rune(10, 2);
    row.vHp = 30;
    row.pHp = 5;
    Load({row});
    ManagerRune runes;
    const SingleRune* rune = runes.GetItem(10);
    ASSERT_NE(rune, nullptr);
    ASSERT_EQ(rune->Ability().size(), 2u);
    EXPECT_EQ(rune->Ability()[0].AttrFlag, Flags::vHp);
    EXPECT_EQ(rune->Ability()[0].AttrValue, 30);
    // The text is a number for the kind of stat, a colon and the value: 5 stands for vHp and 6 for
    // pHp, so 30 vHp reads "5:30".
    EXPECT_EQ(rune->Ability()[0].AbilityText, "5:30");
    EXPECT_EQ(rune->Ability()[1].AttrFlag, Flags::pHp);
    EXPECT_EQ(rune->Ability()[1].FormatText, "6:5");
    // Both stats also raise the shared uHp bit, and zRare comes from the rarity of 2.
    EXPECT_EQ(rune->AbilityFlag(), Flags::uHp | Flags::vHp | Flags::pHp | Flags::zRare);

    // A second reload makes the same list, not a longer one.
    runes.Reload();
    EXPECT_EQ(runes.GetItem(10)->Ability().size(), 2u);
    EXPECT_EQ(runes.GetItem(10)->AbilityFlag(), Flags::uHp | Flags::vHp | Flags::pHp | Flags::zRare);
}

TEST_F(ManagerRuneTest, AbilitiesKeepOneStatBitAndTheirFirstText)
{
    cRuneAbility ability;
    // Of the three bits given, only the v bit is kept.
    ability.SetAbility(Flags::uAttackDamage | Flags::vAttackDamage | Flags::pAttackDamage, 4);
    EXPECT_EQ(ability.AttrFlag, Flags::vAttackDamage);
    // uHp alone has neither a v nor a p bit, so the flag stays as it was while the value still
    // changes to 9.
    ability.SetAbility(Flags::uHp, 9);
    EXPECT_EQ(ability.AttrFlag, Flags::vAttackDamage);
    EXPECT_EQ(ability.AttrValue, 9);

    cRuneAbility shield;
    shield.SetAbility(Flags::vShield, 3);
    shield.AbilityText = "first";
    // Updating the value rewrites FormatText but leaves an AbilityText that is already set.
    shield.UpdateAbilityValue(12);
    EXPECT_EQ(shield.FormatText, "24:12");
    EXPECT_EQ(shield.AbilityText, "first");

    cRuneAbility none;
    // Without a flag the text falls back to the number used for vHp.
    none.UpdateAbilityValue(7);
    EXPECT_EQ(none.FormatText, "5:7");
}

TEST_F(ManagerRuneTest, RecordsAreFoundByIdAndCountsComeFromTheServer)
{
    // The rows are given out of order on purpose; the records have to come out sorted by id.
    Load({Rune(30), Rune(10), Rune(20)});
    ManagerRune runes;
    ASSERT_EQ(runes.GetItems().size(), 3u);
    EXPECT_EQ(runes.GetItems()[0].ID(), 10);
    EXPECT_EQ(runes.GetItems()[2].ID(), 30);

    testing_support::LogCapture log;
    EXPECT_EQ(runes.GetItem(15), nullptr);
    // Id 0 gives null without a log line, so the single warning below belongs to 15.
    EXPECT_EQ(runes.GetItem(0), nullptr);
    ASSERT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Warning)[0].find("SingleRune GetItem null : 15"), std::string::npos);

    SingleRune info(20);
    info.Count = 0;
    info.Lock = true;
    // An update makes the rune owned even with a count of 0, and the Lock set in the passed record
    // does not show up afterwards.
    runes.UpdateRuneItem(info);
    EXPECT_TRUE(runes.GetItem(20)->IsOwned);
    EXPECT_FALSE(runes.GetItem(20)->Lock);
    info.Count = 3;
    runes.UpdateRuneItem(info);
    EXPECT_EQ(runes.GetItem(20)->Count, 3);
    runes.UpdateRuneItem(SingleRune(99)); // unknown: ignored
    // Clear resets counts and ownership but keeps the records, so GetItem still finds rune 20.
    runes.Clear();
    EXPECT_EQ(runes.GetItem(20)->Count, 0);
    EXPECT_FALSE(runes.GetItem(20)->IsOwned);
}

TEST_F(ManagerRuneTest, OnlyUniqueRunesAreAnnounced)
{
    // The rows lie on both sides of the limit: rarity 3 is not announced, rarity 4 is. Id 77 has
    // no record and sends nothing either.
    Load({Rune(1, 3), Rune(2, 4)});
    ManagerRune runes;
    runes.RuneNotice(1);
    runes.RuneNotice(77);
    EXPECT_TRUE(sender->requests.empty());
    runes.RuneNotice(2);
    ASSERT_EQ(sender->requests.size(), 1u);
    EXPECT_EQ(sender->requests[0], (std::vector<std::uint8_t>{65, 0, 3, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(ManagerRuneTest, ScoresFollowTheCasesPriorityList)
{
    RunesGameData single = Rune(1);
    single.vJumpDollor = 5; // p 18
    RunesGameData pair = Rune(2);
    pair.vHp = 10;          // p 1
    pair.pAttackDamage = 3; // p 4
    RunesGameData unlisted = Rune(3);
    unlisted.vShield = 2;   // p 20
    Load({single, pair, unlisted});
    std::initializer_list<int> parameters = {1, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 29, -5};
    // Gives the list to case 1 only, so scoring with case 2 finds none and returns NO_FIT_SCORE.
    AutoRune(1, parameters);
    ManagerRune runes;
    // The score is the mean of the p numbers of the rune's stats: 18 / 1 = 18 for the first, (1 +
    // 4) / 2 = 2.5 for the second. The stat values 5, 10 and 3 do not count.
    EXPECT_FLOAT_EQ(runes.GetItem(1)->CalRuneScore(1), 18.0f);
    EXPECT_FLOAT_EQ(runes.GetItem(2)->CalRuneScore(1), 2.5f);
    // The only stat of rune 3 is p 20, where the list holds -5, so the rune does not fit.
    EXPECT_EQ(runes.GetItem(3)->CalRuneScore(1), SingleRune::NO_FIT_SCORE);
    EXPECT_EQ(runes.GetItem(1)->CalRuneScore(2), SingleRune::NO_FIT_SCORE);
}

TEST_F(ManagerRuneTest, SearchTermsAreSubstringsOfTheName)
{
    Load({Rune(1)});
    ManagerRune runes;
    const SingleRune& rune = *runes.GetItem(1);
    EXPECT_TRUE(rune.IsMatch(std::vector<std::string>{}));
    // An empty term matches everything, and all terms have to be found: "Ember" alone does not
    // help when "Frost" is missing.
    EXPECT_TRUE(rune.IsMatch(std::vector<std::string>{"", "Ember", "Rune"}));
    EXPECT_FALSE(rune.IsMatch(std::vector<std::string>{"Ember", "Frost"}));
}

} // namespace
} // namespace game
