/*
 * Checks how set-up values and design tables reach the game from resources that each test writes
 * into its asset world. The set-up tests read JSON through QxConfigAsset: PlayerSetupResource
 * copies the result into the static fields of VyrGlobal, while PlayerSetupPatch only returns it.
 * The design test goes through the shared asset manager and compares the bytes, checksum and
 * lifetime of a view.
 */
#include "assets/AssetTestWorld.h"

#include "engine/bundle/BundleFormat.h"
#include "scenes/ManagedDesignAssetSource.h"
#include "scenes/QxConfigAsset.h"
#include "scenes/VyrGlobal.h"

namespace {

using assets_testing::AssetTestWorld;
using assets_testing::BundleOf;
using assets_testing::Bytes;
using game::QxConfigAsset;
using game::VyrGlobal;

class AssetServicesTest : public AssetTestWorld {
protected:
    // The VyrGlobal fields are static and outlive a test, so they go back to empty and zero here;
    // otherwise the 12 of one test would break the expected 0 of another.
    ~AssetServicesTest() override {
        VyrGlobal::patchServerUrl.clear();
        VyrGlobal::buildNumber = 0;
        VyrGlobal::appPhase = 0;
    }
};

TEST_F(AssetServicesTest, TheSetUpAssetOfTheResourcesFillsTheApplicationValues) {
    Resource("asset/conf/setup.json", Bytes(R"({"_001": "http://content.example/", "_002": 12, "_003": 3})"));
    QxConfigAsset::PlayerSetupResource();
    EXPECT_EQ(VyrGlobal::patchServerUrl, "http://content.example/");
    EXPECT_EQ(VyrGlobal::buildNumber, 12);
    EXPECT_EQ(VyrGlobal::appPhase, 3);

    // Loaded again through the asset manager, it is read but not applied.
    Resource("asset/conf/setup.json", Bytes(R"({"_001": "http://other/", "_002": 13, "_003": 4})"));
    // Without this the store could still answer with the first JSON, and 13 would not be seen.
    engine::ResourceStore::Shared().ClearCache();
    auto patched = QxConfigAsset::PlayerSetupPatch();
    ASSERT_TRUE(patched);
    EXPECT_EQ(patched->buildNumber(), 13);
    EXPECT_EQ(VyrGlobal::buildNumber, 12);
}

TEST_F(AssetServicesTest, AMissingOrDamagedSetUpAssetChangesNothing) {
    QxConfigAsset::PlayerSetupResource();
    EXPECT_EQ(VyrGlobal::buildNumber, 0);
    // Only _002 is there, so the whole asset is refused and the readable 12 is not applied either.
    Resource("asset/conf/setup.json", Bytes(R"({"_002": 12})"));
    QxConfigAsset::PlayerSetupResource();
    EXPECT_EQ(VyrGlobal::buildNumber, 0);
    EXPECT_EQ(QxConfigAsset::Parse(R"({"_001": 5})"), nullptr);
}

TEST_F(AssetServicesTest, DesignTablesComeThroughTheAssetManagerWithTheirChecksum) {
    Resource("asset/design/xx.bundle", BundleOf({{"HeroDataPacket", "heroes"}}));
    game::ManagedDesignAssetSource source;
    auto viewed = source.ViewUncheckedObject("asset/design/xx", "HeroDataPacket");
    ASSERT_TRUE(viewed);
    EXPECT_EQ(std::string(viewed->bytes.begin(), viewed->bytes.end()), "heroes");
    ASSERT_TRUE(viewed->checksum);
    EXPECT_EQ(*viewed->checksum, engine::BundleChecksum(viewed->bytes.data(), viewed->bytes.size()));
    EXPECT_EQ(source.LoadObject("asset/design/xx", "HeroDataPacket"), Bytes("heroes"));
    EXPECT_EQ(source.LoadObject("asset/design/xx", "SkillDataPacket"), std::nullopt);
    EXPECT_NE(game::QxAssetManager::Instance()->FindEntry("asset/design/xx"), nullptr);

    // The views stay valid until the registry is done with the bundle, even
    // when the manager lets go of it meanwhile.
    Run(1, 301.0);
    game::QxAssetManager::Instance()->UnloadAssets();
    EXPECT_EQ(std::string(viewed->bytes.begin(), viewed->bytes.end()), "heroes");
    source.UnloadBundle("asset/design/xx");
}

} // namespace
