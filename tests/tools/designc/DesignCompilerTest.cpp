/*
 * Compiles small folders of CSV tables written into a temporary directory and checks what comes
 * out. Some tests run the designc program through the shell and judge it by its exit status and
 * the files it leaves; others call DesignCompiler::CompileLanguage in the test process and read
 * the diagnostics and asset bytes. A table must have a file or be listed as empty, so the folders
 * get a generated list for the tables a test does not use. Tests that compile one folder several
 * times change a file between runs, so their steps depend on their order.
 */
#include "designc/DesignCompiler.h"

#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/MonsterDataPacket.h"
#include "design/StringDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "engine/bundle/BundleReader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace {

// Creates the missing parent folders and replaces a file that already exists, which the tests use
// to change a source between two compilations. Binary mode keeps line ends and UTF-8 bytes as
// given. The stream is a temporary, so it is flushed and closed when the statement ends, before a
// compiler opens the file.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Lists every table but `authored` as empty on purpose, so that a folder can
// hold only the files a test is about.
void DeclareOthersEmpty(const std::filesystem::path& folder, const std::set<std::string>& authored) {
    // This first line counts in the line numbers that messages about the list give.
    std::string list = "# tables without rows\n";
    // The two registries have different types, and the braces need one element type, so both are
    // cast to their common base.
    for (const auto* manager : {static_cast<const game::DesignDataManager*>(&game::GameData::Instance()),
                                static_cast<const game::DesignDataManager*>(&game::GameDataInternal::Instance())}) {
        for (const auto& define : manager->DesignTables()) {
            // `authored` holds tags, not file or class names: "monster" stands for monster.csv and
            // monster_1.csv together.
            if (!authored.count(define.tagName)) list += define.tagName + "\n";
        }
    }
    WriteText(folder / designc::DesignCompiler::EmptyTablesFile, list);
}

// Returns the raw status of std::system. Zero means success; the encoding of other values depends
// on the platform, so callers compare with 0 only. Messages on stderr are dropped, so a test that
// needs their text calls CompileLanguage instead.
int RunDesignc(const std::string& arguments) {
    const std::string command = std::string(TACTICS_BIN_DIR) + "/designc " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

TEST(Designc, WritesTheBundleAndTheBuiltInSystemStrings) {
    testing_support::TempDir dir;
    // The source folder holds one folder for each language, and the folder's name becomes the name
    // of the bundle: src/en gives en.bundle.
    WriteText(dir.path() / "src/en/_string.csv", "id,text\n1,Hello\n");
    WriteText(dir.path() / "src/en/hero.csv", "id,LocalTitle\n1,Knight\n");
    WriteText(dir.path() / "src/en/monster.csv", "id,name\n1,Knight\n");
    // A second file of the same table. Its row joins those of monster.csv, which is why the
    // decoded table below has two rows.
    WriteText(dir.path() / "src/en/monster_1.csv", "id,name\n2,Slime\n");
    DeclareOthersEmpty(dir.path() / "src/en", {"_string", "hero", "monster"});
    const auto out = dir.path() / "out";
    ASSERT_EQ(RunDesignc("--source " + (dir.path() / "src").string() + " --out " + out.string() + " --version 9"), 0);
    engine::BundleReader bundle;
    std::string error;
    ASSERT_TRUE(bundle.Open(out / "asset/design/en.bundle", &error)) << error;
    EXPECT_EQ(bundle.ContentVersion(), 9u);
    // Game tables in registration order; the system strings are not in the bundle.
    EXPECT_EQ(bundle.Names(), (std::vector<std::string>{"HeroDataPacket", "MonsterDataPacket"}));
    auto monsters = game::MonsterDataPacket::Decode(*bundle.Read("MonsterDataPacket"), &error);
    ASSERT_TRUE(monsters) << error;
    EXPECT_EQ(monsters->DataList.size(), 2u);
    // The system strings are written as a file of their own beside the bundle.
    EXPECT_TRUE(std::filesystem::exists(out / "asset/design/en/StringDataPacket.asset"));
}

TEST(Designc, ABadFileWritesNothing) {
    testing_support::TempDir dir;
    WriteText(dir.path() / "src/en/_string.csv", "id,text\n1,Hello\n");
    // Hp is a whole-number column, so 'many' is the one bad cell. The string table is valid, yet
    // it must not be written either.
    WriteText(dir.path() / "src/en/monster.csv", "id,Hp\n1,many\n");
    DeclareOthersEmpty(dir.path() / "src/en", {"_string", "monster"});
    const auto out = dir.path() / "out";
    EXPECT_NE(RunDesignc("--source " + (dir.path() / "src").string() + " --out " + out.string()), 0);
    // The output folder itself must be absent, so nothing may be created there before the sources
    // have compiled.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(Designc, AFileOfNoTableAndAnUnknownLanguageAreErrors) {
    testing_support::TempDir dir;
    WriteText(dir.path() / "en/monstr.csv", "id\n1\n");
    // With no table authored, the list names them all, monster included. The stray file is then
    // the only thing left to report, and exactly one diagnostic is expected.
    DeclareOthersEmpty(dir.path() / "en", {});
    designc::CompiledLanguage compiled;
    std::vector<designc::Diagnostic> diagnostics;
    EXPECT_FALSE(designc::DesignCompiler::CompileLanguage(dir.path() / "en", "en", compiled, diagnostics));
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].text.find("monstr.csv: the file belongs to no table"), std::string::npos);

    // The table file fits a real table here; what fails is the folder name xx, which is not a
    // known language.
    WriteText(dir.path() / "src/xx/hero.csv", "id\n1\n");
    DeclareOthersEmpty(dir.path() / "src/xx", {"hero"});
    EXPECT_NE(RunDesignc("--source " + (dir.path() / "src").string() + " --out " + (dir.path() / "out").string()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));
}

TEST(Designc, AMissingTableFileIsAnErrorUnlessTheTableIsDeclaredEmpty) {
    testing_support::TempDir dir;
    const auto folder = dir.path() / "en";
    WriteText(folder / "_string.csv", "id,text\n1,Hello\n");
    // Leaves monster and hero out of the list. hero.csv follows on the next line, so monster is
    // the only table with neither a file nor a line in the list.
    DeclareOthersEmpty(folder, {"_string", "monster", "hero"});
    WriteText(folder / "hero.csv", "id,LocalTitle\n1,Knight\n");
    designc::CompiledLanguage compiled;
    std::vector<designc::Diagnostic> diagnostics;
    EXPECT_FALSE(designc::DesignCompiler::CompileLanguage(folder, "en", compiled, diagnostics));
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].text, (folder / "monster.csv").string() +
                                       ": missing; every table needs its file, or a line in empty-tables.txt when "
                                       "it is left empty on purpose");

    // Declared empty: compiled without it. Declared empty with a file, or an
    // unknown tag in the list: errors, each naming its line.
    DeclareOthersEmpty(folder, {"_string", "hero"});
    // Emptied before the next run, so that the checks speak of that run alone.
    diagnostics.clear();
    EXPECT_TRUE(designc::DesignCompiler::CompileLanguage(folder, "en", compiled, diagnostics));
    EXPECT_TRUE(diagnostics.empty());
    // The one asset is the hero table: the system strings do not go into the bundle, and a table
    // declared empty adds no asset.
    EXPECT_EQ(compiled.bundleAssets.size(), 1u);

    WriteText(folder / "monster.csv", "id,name\n1,Knight\n");
    DeclareOthersEmpty(folder, {"_string", "hero", "monster"});
    const auto listFile = folder / designc::DesignCompiler::EmptyTablesFile;
    // The list has a line for each unused table, so its length changes with the registries. It is
    // counted here rather than written as a number that a new table would make wrong.
    int lines = 0;
    {
        std::ifstream in(listFile);
        for (std::string line; std::getline(in, line);) ++lines;
    }
    std::ofstream(listFile, std::ios::app) << "\nhero\n  monstr  \n";
    diagnostics.clear();
    EXPECT_FALSE(designc::DesignCompiler::CompileLanguage(folder, "en", compiled, diagnostics));
    std::vector<std::string> texts;
    for (const auto& d : diagnostics) texts.push_back(d.text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], listFile.string() + ": line " + std::to_string(lines + 2) +
                            ": the table 'hero' is declared empty but has hero.csv");
    EXPECT_EQ(texts[1], listFile.string() + ": line " + std::to_string(lines + 3) + ": no table has the tag 'monstr'")
        << texts[1];
}

} // namespace

TEST(Designc, AStageThatImposesANonexistentSkinIsRefused) {
    testing_support::TempDir dir;
    const auto src = dir.path() / "src/en";
    WriteText(src / "skin.csv", "id,SkinName,HeroID,IndexInHero\n10,Alden,1,0\n");
    WriteText(src / "stage.csv", "id,name,default_hero\n2,Training,10\n");
    DeclareOthersEmpty(src, {"skin", "stage"});
    const std::string arguments = "--source " + (dir.path() / "src").string() + " --out " + (dir.path() / "out").string();
    // The control run: the folder compiles as it stands, so the failure below can only come from
    // the changed stage.csv.
    EXPECT_EQ(RunDesignc(arguments), 0);
    // default_hero is a list split at semicolons. Skin 10 exists and 602 has no row in skin.csv,
    // so one wrong entry is enough to refuse the stage.
    WriteText(src / "stage.csv", "id,name,default_hero\n2,Training,10\n3,Skirmish,10;602\n");
    EXPECT_NE(RunDesignc(arguments), 0) << "602 is a unit, not a skin";
}

TEST(Designc, AHeroUnitNeedsAPassiveSkillAndFiveSounds) {
    const std::string header = "id,name,charsound_0,charsound_1,charsound_2,charsound_3,charsound_4,PSkill_0\n";
    // Unit 700 plays no hero's skin: a computer unit may lack both.
    const std::string computerUnit = "700,Slime,,,,,,\n";
    // The rows differ in one cell each: complete, without PSkill_0, without charsound_4, and
    // without charsound_0. Testing both ends of the sounds shows that a gap at either end counts.
    // Sound 113 stands twice in the accepted row, so repeats are allowed.
    struct Case {
        const char* unitRow;
        bool accepted;
    } cases[] = {
        {"601,Alden,112,102,105,113,113,2105\n", true},
        {"601,Alden,112,102,105,113,113,\n", false},
        {"601,Alden,112,102,105,113,,2105\n", false},
        {"601,Alden,,102,105,113,113,2105\n", false},
    };
    for (const auto& c : cases) {
        // A folder of its own for each case, so that the output of an accepted row cannot mix with
        // the next run.
        testing_support::TempDir dir;
        const auto src = dir.path() / "src/en";
        // Unit 700 does have a skin, but one with HeroID 0, while unit 601 belongs to hero 1.
        // Since 700 is in the accepted case too, the rule must go by the hero and not by the mere
        // presence of a skin row.
        WriteText(src / "skin.csv", "id,SkinName,HeroID,IndexInHero,MonsterID\n10,Alden,1,0,601\n11,Slime,0,0,700\n");
        WriteText(src / "monster.csv", header + c.unitRow + computerUnit);
        DeclareOthersEmpty(src, {"skin", "monster"});
        const std::string arguments = "--source " + (dir.path() / "src").string() + " --out " + (dir.path() / "out").string();
        EXPECT_EQ(RunDesignc(arguments) == 0, c.accepted) << c.unitRow;
    }
}

namespace {

// The compiled asset of a table class, from either registry.
std::vector<std::uint8_t> AssetOf(const designc::CompiledLanguage& compiled, const std::string& name) {
    // Searches the bundle's assets first, then the resource assets, and returns a copy of the
    // bytes.
    for (const auto* assets : {&compiled.bundleAssets, &compiled.resourceAssets})
        for (const auto& [tableClass, bytes] : *assets)
            if (tableClass == name) return bytes;
    // An empty result means that the table was not compiled; the hero check in the next test
    // relies on this.
    return {};
}

TEST(Designc, ABasedLanguageTakesTheBasesTablesAndItsOwnRowsAreTheOnesFound) {
    testing_support::TempDir dir;
    const auto en = dir.path() / "en", big5 = dir.path() / "big5";
    WriteText(en / "_string.csv", "id,text\n1,Download\n2,Quit\n");
    WriteText(en / "uistring.csv", "ui,no,text\n6,7,Notices\n6,8,Help\n");
    WriteText(en / "hero.csv", "id,LocalTitle\n1,Knight\n");
    DeclareOthersEmpty(en, {"_string", "uistring", "hero"});
    // The base is named by its folder beside this one. Lines that start with # are skipped. The
    // big5 folder has no list of empty tables: hero comes from the base, and the base's list
    // covers the rest.
    WriteText(big5 / designc::DesignCompiler::BaseLanguageFile, "# the rest in English\nen\n");
    // The translations are spelled as UTF-8 byte escapes, so the expected bytes do not depend on
    // the encoding of this source.
    WriteText(big5 / "_string.csv", "id,text\n1,\xE4\xB8\x8B\xE8\xBC\x89\n");
    WriteText(big5 / "uistring.csv", "ui,no,text\n6,8,\xE8\xAA\xAA\xE6\x98\x8E\n");
    designc::CompiledLanguage compiled;
    std::vector<designc::Diagnostic> diagnostics;
    ASSERT_TRUE(designc::DesignCompiler::CompileLanguage(big5, "big5", compiled, diagnostics));
    // Id 1 of the system strings stands in both languages. Within one language a repeated id gives
    // a warning, but here it is a translation and must stay silent.
    for (const auto& d : diagnostics) ADD_FAILURE() << "a translated row over the base's is no warning: " << d.text;
    EXPECT_FALSE(AssetOf(compiled, "HeroDataPacket").empty()) << "a table of the base alone";
    std::string error;
    auto strings = game::UiStringDataPacket::Decode(AssetOf(compiled, "UiStringDataPacket"), &error);
    ASSERT_TRUE(strings) << error;
    strings->Init();
    // Tables merge row by row, not file by file: (6, 8) is in both languages and gives the big5
    // text, while (6, 7) is only in the base and stays English.
    ASSERT_NE(strings->GetString(6, 8), nullptr);
    EXPECT_EQ(std::string(*strings->GetString(6, 8)), "\xE8\xAA\xAA\xE6\x98\x8E");
    ASSERT_NE(strings->GetString(6, 7), nullptr);
    EXPECT_EQ(std::string(*strings->GetString(6, 7)), "Notices");
    auto system = game::StringDataPacket::Decode(AssetOf(compiled, "StringDataPacket"), &error);
    ASSERT_TRUE(system) << error;
    system->Init();
    ASSERT_NE(system->GetData(1), nullptr);
    EXPECT_EQ(std::string(system->GetData(1)->text), "\xE4\xB8\x8B\xE8\xBC\x89");
    ASSERT_NE(system->GetData(2), nullptr);
    EXPECT_EQ(std::string(system->GetData(2)->text), "Quit");

    // A base that is this language, missing, outside the folder, or two of them.
    for (const std::string bad : {"big5", "xx", "../en", "en\nko"}) {
        // Replaces the base file for each value. Every one of them must stop the compilation with
        // a single message, not a chain of follow-up errors.
        WriteText(big5 / designc::DesignCompiler::BaseLanguageFile, bad + "\n");
        diagnostics.clear();
        EXPECT_FALSE(designc::DesignCompiler::CompileLanguage(big5, "big5", compiled, diagnostics)) << bad;
        EXPECT_EQ(diagnostics.size(), 1u) << bad;
    }
    WriteText(big5 / designc::DesignCompiler::BaseLanguageFile, "en\n");
    // Now en names big5 as its base while big5 names en. A base may not have a base itself, which
    // limits the chain to one step and rules out circles.
    WriteText(en / designc::DesignCompiler::BaseLanguageFile, "big5\n");
    diagnostics.clear();
    EXPECT_FALSE(designc::DesignCompiler::CompileLanguage(big5, "big5", compiled, diagnostics));
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].text.find("has a base of its own"), std::string::npos);
}

} // namespace
