/*
 * Checks how registries of design tables load their assets and install them as the current
 * instance of each packet class. A registry lists its tables in OnInit, and a load asks the
 * current DesignAssetSource for them in that order. The fixture puts a source in memory there,
 * which records the requests, while some tests use a real folder instead. A missing table is
 * reported and passed over, but a damaged one keeps the whole set from being installed. Source and
 * instances are shared by the process, so they are cleared after each test.
 */
#include "design/DesignDataManager.h"

#include "design/DesignAssetSource.h"
#include "design/DesignTestSupport.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/HeroDataPacket.h"
#include "design/NodeaiDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/StringDataPacket.h"
#include "engine/bundle/BundleWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using design_test::EncodeRows;
using design_test::LogCapture;
using namespace game;

// Assets held in memory, recording what the registry asks for.
class MemoryAssetSource final : public DesignAssetSource {
public:
    // Keyed by the full path, such as "asset/design/ko/StringDataPacket".
    std::map<std::string, std::vector<std::uint8_t>> resources;
    std::map<std::string, std::vector<std::uint8_t>> objects;  // "bundle|asset"
    std::vector<std::string> requests;

    std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) override {
        // Recorded before the lookup, so that requests for absent assets are listed too. Several
        // tests look at nothing but these requests.
        requests.emplace_back(path);
        auto found = resources.find(std::string(path));
        if (found == resources.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundle, std::string_view asset) override {
        const std::string key = std::string(bundle) + "|" + std::string(asset);
        requests.push_back(key);
        auto found = objects.find(key);
        if (found == objects.end()) return std::nullopt;
        return found->second;
    }
};

// A small registry with two tables, which keeps the expected requests and errors short.
class TwoTableRegistry : public DesignDataManager {
public:
    // A virtual call in a constructor reaches the version of the class under construction. Here
    // that is the OnInit below. From the base constructor it would be the base's own version, and
    // these tables would not be registered.
    TwoTableRegistry() { OnInit(); }

protected:
    void OnInit() override {
        DesignDataManager::OnInit();
        RegistDesignData<NodeaiDataPacket>("nodeai.xml");
        RegistDesignData<HeroDataPacket>("hero.xml");
        // The same class a second time under another file name. The registry has to keep two
        // entries, not three, or the asset would be loaded twice.
        RegistDesignData<NodeaiDataPacket>("nodeai_1.xml");
    }
};

class DesignDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DesignAssetSource::SetCurrent(source_); }
    void TearDown() override {
        // Lets go of the source and then of the tables. A table left installed would break tests
        // that expect a null instance after a failed load.
        DesignAssetSource::SetCurrent(nullptr);
        HeroDataPacket::ClearInstance();
        NodeaiDataPacket::ClearInstance();
        StringDataPacket::ClearInstance();
    }
    // Created with the fixture, before SetUp hands it over. The test and the registry share it, so
    // assets added later are seen by the next load.
    std::shared_ptr<MemoryAssetSource> source_ = std::make_shared<MemoryAssetSource>();
};

HeroGameData Hero(int id) {
    HeroGameData hero;
    hero.id = id;
    return hero;
}

TEST_F(DesignDataManagerTest, GameDataRegistersItsTablesOnceInLoadingOrder) {
    const std::vector<std::string> expected = {
        "NodeaiDataPacket",   "SpecialCaseDataPacket", "StageDataPacket",      "MapEventDataPacket",
        "EffectDataPacket",   "AudioDataPacket",       "UiStringDataPacket",   "StrFilterDataPacket",
        "RandomNameDataPacket", "IconDefineDataPacket", "LevelExpDataPacket",  "RunesDataPacket",
        "WeaponDataPacket",   "HeadWeaponDataPacket",  "SkillDataPacket",      "BuffDataPacket",
        "HeroDataPacket",     "MonsterDataPacket",     "PayitemDataPacket",    "SkinDataPacket",
        "RewardTypeDataPacket", "UseNumDataPacket",    "AutoRunesDataPacket",  "AutoWeaponDataPacket",
        "ModelDataPacket",    "TutorialDataPacket",    "LoadingtipDataPacket", "FunctionDataPacket",
        "GashaponDataPacket", "ShopDataPacket",        "ActivityDataPacket",   "ChestDataPacket",
        "DropDataPacket",     "MailRewardDataPacket",  "NoticeDataPacket",     "DailyBonusDataPacket",
        "ChallengeDataPacket", "AIStateDataPacket",
    };
    EXPECT_EQ(&GameData::Instance(), &GameData::Instance());
    std::vector<std::string> registered;
    for (const auto& define : GameData::Instance().DesignTables()) registered.push_back(define.dataType);
    // Compares the whole list, so an additional table, a missing one or a changed order fails. The
    // order counts because tables are loaded in it.
    EXPECT_EQ(registered, expected);

    ASSERT_EQ(GameDataInternal::Instance().DesignTables().size(), 1u);
    EXPECT_EQ(GameDataInternal::Instance().DesignTables()[0].dataType, "StringDataPacket");
}

TEST_F(DesignDataManagerTest, AClassRegisteredUnderTwoFileNamesIsAskedForOnce) {
    TwoTableRegistry registry;
    ASSERT_EQ(registry.DesignTables().size(), 2u);
    // The source is empty, yet the load returns true. The result therefore doesn't tell whether
    // tables were found, and callers have to look at the log or the instances.
    EXPECT_TRUE(registry.LoadDesignDataFromBundle("en"));
    EXPECT_EQ(source_->requests,
              (std::vector<std::string>{"asset/design/en|NodeaiDataPacket", "asset/design/en|HeroDataPacket"}));
}

TEST_F(DesignDataManagerTest, AMissingTableIsReportedAndTheOthersStillLoad) {
    source_->objects["asset/design/en|HeroDataPacket"] = EncodeRows<HeroDataPacket>({Hero(4)});
    TwoTableRegistry registry;
    LogCapture log;
    EXPECT_TRUE(registry.LoadDesignDataFromBundle("en"));
    // Exactly one error: the hero table that was found must not log anything.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].ends_with("design data 'NodeaiDataPacket' not found."));
    ASSERT_NE(HeroDataPacket::Instance(), nullptr);
    EXPECT_NE(HeroDataPacket::Instance()->GetData(4), nullptr);
    EXPECT_EQ(NodeaiDataPacket::Instance(), nullptr);
}

NodeaiGameData AiRow(int group) {
    NodeaiGameData row;
    row.group = group;
    return row;
}

TEST_F(DesignDataManagerTest, ADamagedAssetFailsTheWholeLoadAndEveryClassKeepsItsTable) {
    source_->objects["asset/design/en|NodeaiDataPacket"] = EncodeRows<NodeaiDataPacket>({AiRow(1)});
    source_->objects["asset/design/en|HeroDataPacket"] = EncodeRows<HeroDataPacket>({Hero(4)});
    TwoTableRegistry registry;
    registry.LoadDesignDataFromBundle("en");
    // Plain addresses, kept for comparison. If the failed load below replaced a table, even by one
    // with equal contents, the instance would have another address.
    const NodeaiDataPacket* aiBefore = NodeaiDataPacket::Instance();
    const HeroDataPacket* heroesBefore = HeroDataPacket::Instance();

    // A sound new AI table next to a damaged hero table: neither goes in,
    // so that the two never come from different versions.
    source_->objects["asset/design/en|NodeaiDataPacket"] = EncodeRows<NodeaiDataPacket>({AiRow(2)});
    // Cuts the asset to ten bytes. It is still present, so it counts as damaged and not as
    // missing.
    source_->objects["asset/design/en|HeroDataPacket"].resize(10);
    LogCapture log;
    // True here as well, although nothing is installed: the damage is reported through the log.
    EXPECT_TRUE(registry.LoadDesignDataFromBundle("en"));
    EXPECT_TRUE(log.HasError("design data 'HeroDataPacket' not loaded: the asset"));
    EXPECT_TRUE(log.HasError("design data not installed: 1 of the tables are damaged"));
    EXPECT_EQ(NodeaiDataPacket::Instance(), aiBefore);
    EXPECT_EQ(HeroDataPacket::Instance(), heroesBefore);
    // Group 2 exists in the new AI table alone. No rows for it means that the old table with group
    // 1 still answers.
    EXPECT_EQ(NodeaiDataPacket::Instance()->GetAITable(2).size(), 0u);

    // Mended, the next load installs both.
    source_->objects["asset/design/en|HeroDataPacket"] = EncodeRows<HeroDataPacket>({Hero(5)});
    registry.LoadDesignDataFromBundle("en");
    EXPECT_NE(HeroDataPacket::Instance()->GetData(5), nullptr);
    EXPECT_EQ(NodeaiDataPacket::Instance()->GetAITable(2).size(), 1u);
}

TEST_F(DesignDataManagerTest, AnAssetWhoseChecksumFailsIsDamagedNotMissing) {
    testing_support::TempDir folder;
    engine::BundleWriter writer;
    writer.Add("NodeaiDataPacket", EncodeRows<NodeaiDataPacket>({AiRow(1)}));
    writer.Add("HeroDataPacket", EncodeRows<HeroDataPacket>({Hero(4)}));
    std::vector<std::uint8_t> file = writer.Build();
    // The last asset ends the file: its last byte is a byte of a hero row.
    file.back() ^= 0x01;
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "asset/design/en.bundle", file, &error)) << error;
    // Replaces the source in memory, since the checksum is tested while reading a real bundle
    // file. TearDown resets this one in the same way.
    DesignAssetSource::SetCurrent(std::make_shared<ResourceFolderAssetSource>(folder.path()));

    TwoTableRegistry registry;
    LogCapture log;
    EXPECT_TRUE(registry.LoadDesignDataFromBundle("en"));
    EXPECT_TRUE(log.HasError("design data 'HeroDataPacket' not loaded: the asset is damaged (its checksum does not match)"));
    // A damaged asset reported as missing would be passed over, and the sound AI table would be
    // installed without its partner.
    EXPECT_FALSE(log.HasError("not found"));
    EXPECT_EQ(HeroDataPacket::Instance(), nullptr);
    // The AI asset itself is sound, but it is held back together with the damaged hero table.
    EXPECT_EQ(NodeaiDataPacket::Instance(), nullptr);

    // The same flip again restores the byte, so the file is valid once more and the next load
    // installs both tables.
    file.back() ^= 0x01;
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "asset/design/en.bundle", file, &error)) << error;
    registry.LoadDesignDataFromBundle("en");
    ASSERT_NE(HeroDataPacket::Instance(), nullptr);
    EXPECT_NE(HeroDataPacket::Instance()->GetData(4), nullptr);
    EXPECT_NE(NodeaiDataPacket::Instance(), nullptr);
}

TEST_F(DesignDataManagerTest, SystemStringsComeFromTheBuiltInResourcesOfTheLanguage) {
    StringGameData hello;
    hello.id = 7;
    hello.text = "error {0}";
    source_->resources["asset/design/ko/StringDataPacket"] = EncodeRows<StringDataPacket>({hello});
    EXPECT_TRUE(GameDataInternal::Instance().LoadDesignDataFromAsset("ko"));
    // Without an argument the placeholder comes back as stored. With one it is filled in, and
    // "error {0}" becomes "error 42".
    EXPECT_EQ(GameDataInternal::GetSystemString(7), "error {0}");
    EXPECT_EQ(GameDataInternal::GetSystemString(7, "42"), "error 42");
    // An unknown id gives an empty text with or without arguments, not an error.
    EXPECT_EQ(GameDataInternal::GetSystemString(99), "");
    EXPECT_EQ(GameDataInternal::GetSystemString(99, "x"), "");
}

TEST_F(DesignDataManagerTest, AnUnknownLanguageCodeNeverBecomesPartOfAPath) {
    TwoTableRegistry registry;
    LogCapture log;
    // Codes are matched exactly: "EN" in capitals and the empty code are as unknown as a path or a
    // language that isn't offered.
    for (const char* code : {"../../etc", "en/../../x", "", "EN", "fr"}) {
        // Emptied for each code, so that a failure names the code that caused the request.
        source_->requests.clear();
        registry.LoadDesignDataFromBundle(code);
        GameDataInternal::Instance().LoadDesignDataFromAsset(code);
        for (const auto& request : source_->requests) {
            // Any request has to go to the English assets, whatever the code was. The rfind with
            // position 0 tests whether the request begins with the prefix.
            EXPECT_TRUE(request.rfind("asset/design/en|", 0) == 0 || request == "asset/design/en/StringDataPacket")
                << code << " asked for " << request;
        }
    }
    EXPECT_TRUE(log.HasError("unknown language code '../../etc'"));
}

TEST_F(DesignDataManagerTest, TheResourceFolderSourceRefusesPathsThatClimbOut) {
    // The folder need not exist. Loads would fail in it anyway, so an empty result proves little:
    // the three logged errors are what show a refusal of each path.
    ResourceFolderAssetSource folder("/nonexistent");
    LogCapture log;
    EXPECT_FALSE(folder.LoadResource("../secret").has_value());
    EXPECT_FALSE(folder.LoadObject("asset/../../x", "HeroDataPacket").has_value());
    EXPECT_FALSE(folder.LoadObject("/abs", "HeroDataPacket").has_value());
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(log.HasError("refused"));
}

} // namespace
