/*
 * Loads small hand-written rows into the text tables and checks what the lookups built on them
 * return, above all when a row, number or stat is absent. A test hands rows to LoadRows, then asks
 * either the table it returns or GameData, which finds the loaded table by itself. The tables are
 * therefore shared state that outlives a test body, and the fixture clears them afterwards. Rows
 * must be loaded before a lookup runs, and a LogCapture must exist before the load whose messages
 * it checks.
 */
#include "design/ActivityDataPacket.h"
#include "design/DesignTestSupport.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "design/LoadingtipDataPacket.h"
#include "design/RandomNameDataPacket.h"
#include "design/RewardTypeDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/StrFilterDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using design_test::LoadRows;
using design_test::LogCapture;
using namespace game;

class TextLookupsTest : public ::testing::Test {
protected:
    // GameData reaches the tables and the record-name source without being handed them, so rows
    // left behind would answer lookups in the next test, such as those that expect "none" or "no
    // data".
    void TearDown() override {
        UiStringDataPacket::ClearInstance();
        SkillDataPacket::ClearInstance();
        DropDataPacket::ClearInstance();
        RewardTypeDataPacket::ClearInstance();
        ActivityDataPacket::ClearInstance();
        StrFilterDataPacket::ClearInstance();
        RandomNameDataPacket::ClearInstance();
        LoadingtipDataPacket::ClearInstance();
        GameData::SetRewardRecordNames(nullptr);
    }
    GameData& data = GameData::Instance();
};

UiStringGameData Text(int id, int ui, int no, const char* text) {
    UiStringGameData row;
    row.id = id;
    row.ui = ui;
    row.no = no;
    row.text = testing_support::HeldText(text);
    return row;
}

// Numbers count from one: number n sits at index n - 1, and the section is as long as its largest
// number. Numbers 3 and 1 give three slots, the second one unfilled. GetString answers null for
// that gap just as it does for 4, 0 and -1, while the whole list shows it as empty text.
TEST_F(TextLookupsTest, ASectionIsSizedByItsLargestNumberAndGapsAreNone) {
    auto table = LoadRows<UiStringDataPacket>({Text(1, 5, 3, "C"), Text(2, 5, 1, "A")});
    ASSERT_NE(table->GetStrings(5), nullptr);
    EXPECT_EQ(*table->GetStrings(5), (std::vector<game::DesignString>{"A", "", "C"}));
    EXPECT_EQ(table->GetString(5, 2), nullptr);
    EXPECT_EQ(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 2), "");
    EXPECT_EQ(table->GetString(5, 4), nullptr);
    EXPECT_EQ(table->GetString(5, 0), nullptr);
    EXPECT_EQ(table->GetString(5, -1), nullptr);
    EXPECT_EQ(table->GetStrings(6), nullptr);

    // In ascending order the section has to grow after its first text is stored, and "A" must
    // survive that growth.
    auto reversed = LoadRows<UiStringDataPacket>({Text(1, 5, 1, "A"), Text(2, 5, 3, "C")});
    EXPECT_EQ(*reversed->GetString(5, 1), "A");
    EXPECT_EQ(*reversed->GetString(5, 3), "C");
}

// Rows 2 and 3 both claim number 2 of section 5; the later row is ignored and does not overwrite
// "Y".
TEST_F(TextLookupsTest, TheFirstRowWinsASharedNumber) {
    auto table = LoadRows<UiStringDataPacket>({Text(1, 5, 1, "X"), Text(2, 5, 2, "Y"), Text(3, 5, 2, "Z")});
    EXPECT_EQ(*table->GetString(5, 2), "Y");
}

// Number zero is reported but still brings section 7 into being, with no entries. Numbers -4 and
// 5000000 drop their rows, and section 8 ends with size 1, so the huge number never sizes the
// list.
TEST_F(TextLookupsTest, NumberZeroIsLoggedAndBadNumbersAreSkipped) {
    LogCapture log;
    auto table = LoadRows<UiStringDataPacket>({Text(12, 7, 0, "zero"), Text(13, 8, -4, "negative"),
                                               Text(14, 8, 5000000, "huge"), Text(15, 8, 1, "fine")});
    EXPECT_TRUE(log.HasError("UIString No is Zero id:12 ui:7"));
    ASSERT_NE(table->GetStrings(7), nullptr);
    EXPECT_TRUE(table->GetStrings(7)->empty());
    EXPECT_TRUE(log.HasError("design data 'UiStringDataPacket' row id 13 skipped: field 'no' is -4"));
    EXPECT_TRUE(log.HasError("row id 14 skipped: field 'no' is 5000000"));
    EXPECT_EQ(table->GetStrings(8)->size(), 1u);
}

// Section 0 holds the common texts. Placeholders pick arguments by index, so {1} takes "B", {0}
// takes "A", and the unused third argument is dropped. Class 2 reads number 15 of the same
// section; class 3 finds no row and gives empty text.
TEST_F(TextLookupsTest, CommonTextsFormatTheirArgumentsInPlaceholderOrder) {
    LoadRows<UiStringDataPacket>({Text(1, 0, 3, "{1} before {0}"), Text(2, 0, 15, "Captain")});
    EXPECT_EQ(GameData::GetCommonString(3, "A", "B", "C"), "B before A");
    EXPECT_EQ(data.GetClassString(2), "Captain");
    EXPECT_EQ(data.GetClassString(3), "");
}

SkillGameData Skill(int id) {
    SkillGameData skill;
    skill.id = id;
    return skill;
}

// The stat-based numbers are percentages of the unit's stats, rounded: 150% of 41 is 61.5 and
// shows as (62), 20% of 13 is 2.6 and shows as 3. The flat 30 needs no unit. Without a unit the
// other entries turn empty but keep their places, so list positions still match the placeholders.
TEST_F(TextLookupsTest, AbilityNumbersFollowTheirUnitsStats) {
    SkillGameData skill = Skill(1);
    skill.RealHurt = 30;
    skill.PAttackDamage = 150;
    skill.PShield = 20;
    skill.Description = "{0} true, {1} physical, {2} shield";
    LoadRows<SkillDataPacket>({skill});
    SkillAbilityStats unit;
    unit.physicalDamage = 41;
    unit.shield = 13;
    EXPECT_EQ(data.FindSkillAbilityStr(1, &unit), (std::vector<std::string>{"30", "(62)", "3"}));
    EXPECT_EQ(data.FindSkillAbilityStr(1, nullptr), (std::vector<std::string>{"30", "", ""}));
    EXPECT_EQ(data.GetSkillFormatDes(1, &unit), "30 true, (62) physical, 3 shield");
    EXPECT_TRUE(data.FindSkillAbilityStr(2, &unit).empty());
}

// Skill 1 refers to 2105, so its own 99 is passed over and the referenced 40 fills {0}, even
// without a unit. The description text remains that of skill 1.
TEST_F(TextLookupsTest, AFireRangeReferenceShowsTheReferencedNumbers) {
    SkillGameData shown = Skill(1);
    shown.RefFireRange = 2105;
    shown.RealHurt = 99;
    shown.Description = "Deals {0}";
    SkillGameData referenced = Skill(2105);
    referenced.VMagicDamage = 40;
    SkillGameData plain = Skill(3);
    plain.Description = "No numbers {0}";
    LoadRows<SkillDataPacket>({shown, referenced, plain});
    EXPECT_EQ(data.FindSkillAbilityStr(1, nullptr), std::vector<std::string>{"(40)"});
    EXPECT_EQ(data.GetSkillFormatDes(1, nullptr), "Deals (40)");
    // With no numbers to insert, the placeholder stays in the text as written.
    EXPECT_EQ(data.GetSkillFormatDes(3, nullptr), "No numbers {0}");
    // An unknown id gives empty text for both description lookups but the word "none" for the
    // name.
    EXPECT_EQ(data.GetSkillFormatDes(9, nullptr), "");
    EXPECT_EQ(data.GetSkillName(9), "none");
    EXPECT_EQ(data.GetSkillDescription(9), "");
}

// Knows a single hero, so that both a hit and a miss can be tried. An empty optional means the
// name is unknown, which GetRewardName turns into "none". The weapon name ignores its id.
class Names final : public RewardRecordNames {
public:
    std::optional<std::string> HeroName(int id) const override {
        return id == 2 ? std::optional<std::string>("Knight") : std::nullopt;
    }
    std::optional<std::string> WeaponFullName(int) const override { return "Sharp Sword"; }
    std::optional<std::string> RuneName(int) const override { return std::nullopt; }
    std::optional<std::string> SkinName(int) const override { return std::nullopt; }
    std::optional<std::string> SkillName(int) const override { return std::nullopt; }
    std::optional<std::string> StageName(int) const override { return std::nullopt; }
};

// The reward type decides where the name comes from. Types 10 and 27 read the drop row with the
// given id, types 2 and 3 ask the record source, and type 7 shows the name of its own row whatever
// the id, here 1234. Type 12 has no row, so the answer states the type number instead.
TEST_F(TextLookupsTest, RewardNamesComeFromRowsRecordsOrTheRewardType) {
    RewardTypeGameData money;
    money.id = 7;
    money.name = "Coins";
    LoadRows<RewardTypeDataPacket>({money});
    DropGameData drop;
    drop.id = 5;
    drop.name = "Starter pack";
    LoadRows<DropDataPacket>({drop});

    EXPECT_EQ(GameData::GetRewardName(10, 5), "Starter pack");
    EXPECT_EQ(GameData::GetRewardName(27, 5), "Starter pack");
    EXPECT_EQ(GameData::GetRewardName(10, 6), "none");
    EXPECT_EQ(GameData::GetRewardName(7, 1234), "Coins");
    EXPECT_EQ(GameData::GetRewardName(12, 1), "no data 12");
    // Has to run before the source is set: with none installed, even hero 2 has no name.
    EXPECT_EQ(GameData::GetRewardName(2, 2), "none");
    GameData::SetRewardRecordNames(std::make_shared<Names>());
    EXPECT_EQ(GameData::GetRewardName(2, 2), "Knight");
    EXPECT_EQ(GameData::GetRewardName(2, 3), "none");
    EXPECT_EQ(GameData::GetRewardName(3, 1), "Sharp Sword");
    EXPECT_EQ(GameData::GetRewardComment(3, 1), "");
    EXPECT_EQ(data.GetActivityName(4), "no data 4");
}

// A text containing "abc" also contains "b", so for "abcd" only the row order decides, and the
// first row's type 3 is returned. "xbx" matches the second row alone, and -1 means that no row
// matched.
TEST_F(TextLookupsTest, TheWordFilterFindsTheFirstRowInTableOrder) {
    StrFilterGameData abc;
    abc.id = 1;
    abc.text = "abc";
    abc.type = 3;
    StrFilterGameData b;
    b.id = 2;
    b.text = "b";
    b.type = 1;
    LoadRows<StrFilterDataPacket>({abc, b});
    EXPECT_EQ(GameData::CheckStrFilterType("xbx"), 1);
    EXPECT_EQ(GameData::CheckStrFilterType("abcd"), 3);
    EXPECT_EQ(GameData::CheckStrFilterType("zz"), -1);
    EXPECT_TRUE(GameData::CheckStrFilter("xbx"));
    EXPECT_FALSE(GameData::CheckStrFilter("zz"));
}

TEST_F(TextLookupsTest, EmojiOutsideTheBasicPlaneAreRemoved) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    // The four-byte UTF-8 sequence lies above U+FFFF and is removed; the two- and three-byte ones
    // below lie within that limit and stay.
    EXPECT_EQ(GameData::FilterEmoji("a\xF0\x9F\x98\x80" "b"), "ab");
    EXPECT_EQ(GameData::FilterEmoji("caf\xC3\xA9 \xE2\x9C\x93"), "caf\xC3\xA9 \xE2\x9C\x93");
}

// Type 0 makes a first part of a name and type 1 a second part.
RandomNameGameData Part(int group, int type, const char* name) {
    RandomNameGameData row;
    row.group = group;
    row.type = type;
    row.name = testing_support::HeldText(name);
    return row;
}

// Group 1 has two first and two second parts, so exactly four names are possible; fifty seeds
// check that no draw strays into group 2. Group -1 leaves the group open, so "Lone" may turn up as
// well.
TEST_F(TextLookupsTest, RandomNamesJoinAFirstAndASecondPartOfOneGroup) {
    auto table = LoadRows<RandomNameDataPacket>(
        {Part(1, 0, "Brave"), Part(1, 0, "Quiet"), Part(2, 0, "Lone"), Part(1, 1, "Fox"), Part(1, 1, "Owl")});
    for (int seed = 0; seed < 50; ++seed) {
        const std::string name = table->GetRandomName(seed, 1);
        EXPECT_TRUE(name == "BraveFox" || name == "BraveOwl" || name == "QuietFox" || name == "QuietOwl") << name;
        EXPECT_EQ(table->GetRandomName(seed, 1), name) << "the same seed draws the same name";
        const std::string any = table->GetRandomName(seed, -1);
        EXPECT_TRUE(any == "Lone" || any.size() > 4) << any;
    }
    EXPECT_EQ(table->FrontNum() + table->BehindNum() > 0, true);
    // An unknown group gives empty text, while group 2, which has no second part, gives its first
    // part alone.
    EXPECT_EQ(table->GetRandomName(3, 9), "");
    EXPECT_EQ(table->GetRandomName(3, 2), "Lone");
}

// Level 10 lies outside the ranked tip's range of 5 to 9, which leaves one candidate and a
// predictable answer. Level 30 is past both ranges and gives the fallback text.
TEST_F(TextLookupsTest, LoadingTipsMatchLevelAndKind) {
    LoadingtipGameData all;
    all.id = 1;
    all.lv_start = 1;
    all.lv_end = 20;
    all.text = "Towers shoot the nearest enemy.";
    LoadingtipGameData rank;
    rank.id = 2;
    rank.lv_start = 5;
    rank.lv_end = 9;
    rank.type = 4;
    rank.text = "Rank matches";
    LoadRows<LoadingtipDataPacket>({all, rank});
    EXPECT_EQ(data.GetLoadingTip(4, 10), "Towers shoot the nearest enemy.");
    EXPECT_EQ(data.GetLoadingTip(4, 30), "no Loading Tip");
    // Kinds are compared as bits: 4 | 8 shares bit 4 with the ranked tip, 8 alone shares nothing.
    // The tip whose type was left unset matches 8 too.
    EXPECT_TRUE(rank.ChechMatch(4 | 8));
    EXPECT_FALSE(rank.ChechMatch(8));
    EXPECT_TRUE(all.ChechMatch(8));
}

} // namespace
