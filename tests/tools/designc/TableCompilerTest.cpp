/*
 * Compiles CSV text held in strings with TableCompiler::Compile and reads the accepted results
 * back with the game's own table classes. The helpers look up a table's definition by class name,
 * keep the asset and its diagnostics together, and decode the asset. Accepted input is checked by
 * the field values that come back, refused input by the exact text of its message. The wording of
 * the messages and their row, line and column numbers are therefore part of what these tests fix.
 */
#include "designc/TableCompiler.h"

#include "design/DesignDataManager.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/UiStringDataPacket.h"

#include <gtest/gtest.h>

namespace {

using designc::Diagnostic;
using designc::TableCompiler;
using game::DesignDataManager;

// Returns a reference into the registry's own list and searches GameData alone, so a table of the
// internal registry is not found. An unknown name throws, which ends the test instead of compiling
// against a wrong definition.
const DesignDataManager::DesignDataDefine& Define(const std::string& tableClass) {
    for (const auto& define : game::GameData::Instance().DesignTables()) {
        if (define.dataType == tableClass) return define;
    }
    throw std::runtime_error("no table " + tableClass);
}

// The outcome of one compilation. `asset` is empty when the input was refused. Diagnostics beside
// a present asset are possible, as a warning does not stop the compilation.
struct Compiled {
    std::optional<std::vector<std::uint8_t>> asset;
    std::vector<Diagnostic> diagnostics;

    // Compares the whole text and skips warnings. Other diagnostics may stand beside the one
    // sought, so a test that wants exactly one message must check the count as well.
    bool HasError(const std::string& text) const {
        for (const auto& d : diagnostics) {
            if (d.isError && d.text == text) return true;
        }
        return false;
    }
};

// Compiles a single file. `name` appears in the messages only and need not fit the table, which is
// why the refused UI string and tutorial files below are reported as monster.csv.
Compiled Compile(const std::string& tableClass, const std::string& text, const std::string& name = "monster.csv") {
    Compiled result;
    result.asset = TableCompiler::Compile(Define(tableClass), {{name, text}}, result.diagnostics);
    return result;
}

// The asset must be present, since it is dereferenced unchecked; callers assert that first. When
// decoding fails, the failure is recorded and a null pointer is returned.
template <class Table>
std::shared_ptr<Table> Decode(const Compiled& compiled) {
    std::string error;
    auto table = Table::Decode(*compiled.asset, &error);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(table) << error;
    return table;
}

TEST(TableCompiler, ColumnsMapOntoFieldsArraysAndLists) {
    // The number at the end of a column name picks the array element, and columns may be left out.
    // The title column is SimAITitle_1 although the field is SimAI_Title: the header uses the
    // authored name, not the field's.
    const auto compiled = Compile("MonsterDataPacket",
                                  "id,name,Hp,charsound_0,charsound_6,Skill_2,residentBuff,SimAITitle_1\n"
                                  "5,\"Knight, the first\",620,11,17,2103,40;41,Careful\n"
                                  "6,Archer,,,,,,\n");
    ASSERT_TRUE(compiled.asset) << compiled.diagnostics.front().text;
    auto table = Decode<game::MonsterDataPacket>(compiled);
    ASSERT_EQ(table->DataList.size(), 2u);
    const auto& knight = table->DataList[0];
    EXPECT_EQ(knight.id, 5);
    EXPECT_EQ(knight.name, "Knight, the first");
    EXPECT_EQ(knight.Hp, 620);
    // Only elements 0 and 6 were given. The five between are filled with 0, so the array keeps its
    // full length of seven.
    EXPECT_EQ(knight.charsound, (std::vector<std::int32_t>{11, 0, 0, 0, 0, 0, 17}));
    EXPECT_EQ(knight.Skill[2], 2103);
    EXPECT_EQ(knight.residentBuff, (std::vector<std::int32_t>{40, 41}));
    EXPECT_EQ(knight.SimAI_Title[1], "Careful");
    // An empty cell gives a list without elements, while a fixed array keeps its length even when
    // all of its cells are empty.
    EXPECT_TRUE(table->DataList[1].residentBuff.empty());
    EXPECT_EQ(table->DataList[1].charsound.size(), 7u);
}

TEST(TableCompiler, ArraysNumberFromTheirStartIndex) {
    // These arrays are numbered from 1 in the header, so showboss_1 fills element 0 and r_type_3
    // fills element 2.
    const auto compiled = Compile("StageDataPacket", "id,showboss_1,showboss_2,r_type_3\n2,1001,1002,7\n", "stage.csv");
    ASSERT_TRUE(compiled.asset);
    auto table = Decode<game::StageDataPacket>(compiled);
    EXPECT_EQ(table->DataList[0].showboss, (std::vector<std::int32_t>{1001, 1002}));
    EXPECT_EQ(table->DataList[0].r_type[2], 7);

    // The suffix _0 is valid for charsound but lies before the first column of showboss. The fault
    // is in the header, so the message gives row 1.
    const auto past = Compile("StageDataPacket", "id,showboss_0\n2,1\n", "stage.csv");
    EXPECT_FALSE(past.asset);
    EXPECT_TRUE(past.HasError("stage.csv: row 1, column 'showboss_0': array field 'showboss' has 2 elements, "
                              "in the columns showboss_1 to showboss_2"));
}

TEST(TableCompiler, AutoIdRowsAreNumberedAcrossFiles) {
    Compiled result;
    // This table has no id column; the compiler numbers the rows from 1. The count runs on into
    // the second file, whose only row gets id 3, so the order of the files decides the ids.
    result.asset = TableCompiler::Compile(Define("UiStringDataPacket"),
                                          {{"uistring.csv", "ui,no,text\n0,1,OK\n0,2,Cancel\n"},
                                           {"uistring_1.csv", "ui,no,text\n12,1,Your turn\n"}},
                                          result.diagnostics);
    ASSERT_TRUE(result.asset);
    std::string error;
    auto table = game::UiStringDataPacket::Decode(*result.asset, &error);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->DataList.size(), 3u);
    EXPECT_EQ(table->DataList[0].id, 1);
    EXPECT_EQ(table->DataList[2].id, 3);
    EXPECT_EQ(table->DataList[2].text, "Your turn");
}

// One refused input and the full message it must give. The text is a C string and ends at its
// first NUL, so a file that holds a NUL byte cannot be a case here and has a test of its own
// below.
struct BadFile {
    const char* tableClass;
    const char* text;
    const char* error;
};

class TableCompilerRejects : public ::testing::TestWithParam<BadFile> {};

TEST_P(TableCompilerRejects, NamingFileRowAndColumn) {
    const auto compiled = Compile(GetParam().tableClass, GetParam().text);
    EXPECT_FALSE(compiled.asset);
    // On failure this prints the first diagnostic, or 'no message' when there was none.
    EXPECT_TRUE(compiled.HasError(GetParam().error)) << (compiled.diagnostics.empty() ? std::string("no message")
                                                                                      : compiled.diagnostics[0].text);
}

INSTANTIATE_TEST_SUITE_P(
    TableCompiler, TableCompilerRejects,
    ::testing::Values(
        BadFile{"UiStringDataPacket", "ui,text\n1,Hello\n", "monster.csv: row 1: the required column 'no' is missing"},
        BadFile{"UiStringDataPacket", "ui,no,text\n1,,Hello\n",
                "monster.csv: row 2, column 'no': the column is required"},
        BadFile{"MonsterDataPacket", "name,Hp\nKnight,5\n", "monster.csv: row 1: the required column 'id' is missing"},
        BadFile{"MonsterDataPacket", "id,charsound_7\n1,3\n",
                "monster.csv: row 1, column 'charsound_7': array field 'charsound' has 7 elements, in the columns "
                "charsound_0 to charsound_6"},
        BadFile{"MonsterDataPacket", "id,name,Hp\n1,Knight,600\n2,Archer,lots\n",
                "monster.csv: row 3, column 'Hp': 'lots' is not a whole number (32-bit)"},
        BadFile{"MonsterDataPacket", "id,Hp\n1,99999999999\n",
                "monster.csv: row 2, column 'Hp': '99999999999' is not a whole number (32-bit)"},
        BadFile{"MonsterDataPacket", "id,residentBuff\n1,40;x\n",
                "monster.csv: row 2, column 'residentBuff': 'x' is not a whole number (32-bit)"},
        BadFile{"ModelDataPacket", "id,Scale\n1,1.5.2\n", "monster.csv: row 2, column 'Scale': '1.5.2' is not a number"},
        BadFile{"EffectDataPacket", "id,SetRot\n1,yes\n",
                "monster.csv: row 2, column 'SetRot': 'yes' is not a truth value (0, 1, true or false)"},
        BadFile{"MonsterDataPacket", "id,hp\n1,5\n",
                "monster.csv: row 1, column 'hp': no field of MonsterDataPacket is authored in this column"},
        BadFile{"MonsterDataPacket", "id,Hp,Hp\n1,5,6\n", "monster.csv: row 1, column 'Hp': the column is named twice"},
        BadFile{"UiStringDataPacket", "id,ui,no,text\n1,0,1,x\n",
                "monster.csv: row 1, column 'id': the table numbers its rows itself and takes no id column"},
        BadFile{"MonsterDataPacket", "id,Hp,\n1,5,\n2,6,7\n",
                "monster.csv: row 3, column 3: the cell has a value but its column has no name"},
        BadFile{"MonsterDataPacket", "id,Hp\n1,5,6\n",
                "monster.csv: row 2, column 3: the row has more cells than the header has columns"},
        BadFile{"MonsterDataPacket", "id,name\n1,\"Knight\n",
                "monster.csv: line 2, column 2: the quote that opens here is never closed"},
        BadFile{"MonsterDataPacket", "id,name\n1,Knight\n2,\"Arch\ner\n3,Mage\n",
                "monster.csv: line 3, column 2: the quote that opens here is never closed"},
        BadFile{"MonsterDataPacket", "id,name,Hp\n1,Knight,600\n2,Archer\n",
                "monster.csv: row 3, column 3 ('Hp'): the row has 2 cells, fewer than the header's 3 columns"},
        BadFile{"MonsterDataPacket", "id,name,Hp\n1\n",
                "monster.csv: row 2, column 2 ('name'): the row has 1 cells, fewer than the header's 3 columns"},
        BadFile{"MonsterDataPacket", "id,name\n1,Kn\xff\n", "monster.csv: line 2: the text is not UTF-8"},
        BadFile{"TutorialDataPacket", "group,type,cmd,scaleX,scaleY\n1,1,1,1.5,1.5\n1,1,1,0,1\n",
                "monster.csv: row 3: a spotlight step needs a scaleX and scaleY other than 0"},
        BadFile{"TutorialDataPacket", "group,type,cmd,direction\n1,7,1,4\n1,13,1,5\n",
                "monster.csv: row 3, column 'direction': a finger step's direction is 0 to 4"}));

TEST(TableCompiler, ADuplicateIdIsAWarningAndBothRowsAreKept) {
    // Id 7 is on rows 2 and 4. The message names both, and the row in between proves that
    // duplicates are found when they are not neighbours.
    const auto compiled = Compile("MonsterDataPacket", "id,name\n7,first\n8,other\n7,second\n");
    ASSERT_TRUE(compiled.asset);
    ASSERT_EQ(compiled.diagnostics.size(), 1u);
    EXPECT_FALSE(compiled.diagnostics[0].isError);
    EXPECT_EQ(compiled.diagnostics[0].text,
              "monster.csv: row 4, column 'id': id 7 is given again (first at monster.csv: row 2); the later row "
              "is the one the game finds");
    auto table = Decode<game::MonsterDataPacket>(compiled);
    // The lookup by id is used only after Init. Both rows with id 7 are in the table, and the
    // later one must win.
    table->Touch();
    table->Init();
    EXPECT_EQ(table->GetData(7)->name, "second");
    // The instance belongs to the class, not to this test, so it is cleared here rather than left
    // for the tests that follow.
    game::MonsterDataPacket::ClearInstance();
}

// The header has four cells, but the last two have no name and no row has a value under them. A
// row of two cells is then complete, whereas a missing cell under a named column is an error.
TEST(TableCompiler, EmptyColumnsAfterTheLastOneAreLeftOut) {
    // A row may also lack the cells of those columns.
    const auto compiled = Compile("MonsterDataPacket", "id,name,,\n1,Knight,,\n2,Archer\n");
    ASSERT_TRUE(compiled.asset);
    EXPECT_EQ(Decode<game::MonsterDataPacket>(compiled)->DataList[0].name, "Knight");
    EXPECT_EQ(Decode<game::MonsterDataPacket>(compiled)->DataList[1].name, "Archer");
}

TEST(TableCompiler, ANulByteIsRefusedWithLineAndColumn) {
    using namespace std::string_literals;
    // The s suffix builds the string with its full length. Converted from a plain literal, the
    // text would end at the NUL, after '2,Arch', and the byte under test would never reach the
    // compiler.
    const auto compiled = Compile("MonsterDataPacket", "id,name\n1,Knight\n2,Arch\0er\n"s);
    EXPECT_FALSE(compiled.asset);
    EXPECT_TRUE(compiled.HasError("monster.csv: line 3, column 2: the cell holds a NUL byte"))
        << compiled.diagnostics.at(0).text;
}

TEST(TableCompiler, AFileWithCarriageReturnLineEndsGetsOneMessage) {
    const auto compiled = Compile("MonsterDataPacket", "id,name,Hp\r1,Knight,600\r2,Archer,500\r3,Mage,400\r");
    EXPECT_FALSE(compiled.asset);
    // Exactly one message: the file is refused for its line ends, without further errors about
    // headers or cells that were never split.
    ASSERT_EQ(compiled.diagnostics.size(), 1u);
    EXPECT_EQ(compiled.diagnostics[0].text,
              "monster.csv: line 1: the line ends in a carriage return alone (CR line ends); save the file with LF or "
              "CRLF line ends");
}

TEST(TableCompiler, QuotedCellsKeepCommasQuotesAndLineBreaks) {
    // The text opens with a UTF-8 byte order mark, which must not become part of the name 'id'.
    // Outside quotes CRLF ends a row; inside them it is kept as it is, and a doubled quote stands
    // for one. The blank line at the end makes no row.
    const auto compiled = Compile("MonsterDataPacket", "\xEF\xBB\xBFid,name\r\n1,\"say \"\"hi\"\",\r\nthen go\"\r\n\r\n");
    ASSERT_TRUE(compiled.asset);
    auto table = Decode<game::MonsterDataPacket>(compiled);
    ASSERT_EQ(table->DataList.size(), 1u);
    EXPECT_EQ(table->DataList[0].name, "say \"hi\",\r\nthen go");
}

} // namespace

namespace {

TEST(TableCompiler, AWeaponRowOnAUniqueWeaponsVariantIdsIsRefused) {
    // A weapon of rarity 4 reserves the nine ids after its own: 3010 takes 3011 to 3019. Id 3015
    // falls inside and is refused, 3020 is the first free one. In the second file 3025 follows
    // 3020, but that weapon has rarity 1 and reserves nothing.
    const auto refused =
        Compile("WeaponDataPacket", "id,Name,Rarity\n3010,Unique,4\n3015,Stray,1\n3020,Next,1\n", "weapon.csv");
    EXPECT_FALSE(refused.asset.has_value());
    EXPECT_TRUE(refused.HasError("weapon.csv: row 3, column 'id': id 3015 is one of the nine variant ids of the "
                                 "unique weapon 3010 (3011 to 3019)"));
    // The row right after the nine, and a common row W + 5 of a common W, stand.
    const auto accepted =
        Compile("WeaponDataPacket", "id,Name,Rarity\n3010,Unique,4\n3020,Next,1\n3025,Other,2\n", "weapon.csv");
    EXPECT_TRUE(accepted.asset.has_value());
}

} // namespace
