#include "designc/DesignCompiler.h"

#include "design/MonsterDataPacket.h"
#include "engine/bundle/BundleReader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

int RunDesignc(const std::string& arguments) {
    const std::string command = std::string(TACTICS_BIN_DIR) + "/designc " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

TEST(Designc, WritesTheBundleAndTheBuiltInSystemStrings) {
    testing_support::TempDir dir;
    WriteText(dir.path() / "src/en/_string.csv", "id,text\n1,Hello\n");
    WriteText(dir.path() / "src/en/hero.csv", "id,LocalTitle\n1,Knight\n");
    WriteText(dir.path() / "src/en/monster.csv", "id,name\n1,Knight\n");
    WriteText(dir.path() / "src/en/monster_1.csv", "id,name\n2,Slime\n");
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
    EXPECT_TRUE(std::filesystem::exists(out / "asset/design/en/StringDataPacket.asset"));
}

TEST(Designc, ABadFileWritesNothing) {
    testing_support::TempDir dir;
    WriteText(dir.path() / "src/en/_string.csv", "id,text\n1,Hello\n");
    WriteText(dir.path() / "src/en/monster.csv", "id,Hp\n1,many\n");
    const auto out = dir.path() / "out";
    EXPECT_NE(RunDesignc("--source " + (dir.path() / "src").string() + " --out " + out.string()), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(Designc, AFileOfNoTableAndAnUnknownLanguageAreErrors) {
    testing_support::TempDir dir;
    WriteText(dir.path() / "en/monstr.csv", "id\n1\n");
    designc::CompiledLanguage compiled;
    std::vector<designc::Diagnostic> diagnostics;
    EXPECT_FALSE(designc::DesignCompiler::CompileLanguage(dir.path() / "en", "en", compiled, diagnostics));
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].text.find("monstr.csv: the file belongs to no table"), std::string::npos);

    WriteText(dir.path() / "src/xx/hero.csv", "id\n1\n");
    EXPECT_NE(RunDesignc("--source " + (dir.path() / "src").string() + " --out " + (dir.path() / "out").string()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));
}

} // namespace
