/*
 * Exercises the asset manager against files on disk: tests write resources or bundles into a test
 * world, load them by path, and check the cache entry, the request and the objects that come back.
 * A path's request is shared between callers and stays cached while its entry lives. Expiry takes
 * two steps here: Run advances the clock, then UnloadAssets drops entries that have been idle for
 * their time to live. Looking an entry up with FindEntry does not count as a use, so the tests can
 * inspect the cache between those steps.
 */
#include "assets/AssetTestWorld.h"

#include "engine/bundle/BundleReader.h"
#include "engine/core/Time.h"
#include "engine/templates/ObjectTemplate.h"

#include <string>

namespace {

using assets_testing::AssetTestWorld;
using assets_testing::BundleOf;
using assets_testing::Bytes;
using game::QxAssetManager;
using game::QxAssetRequestPtr;
using game::QxBytesAsset;

// A null asset becomes a visible marker, so a failed load shows up as a string mismatch instead of
// a null dereference.
std::string Text(const std::shared_ptr<QxBytesAsset>& asset) {
    return asset ? std::string(asset->bytes.begin(), asset->bytes.end()) : std::string("<none>");
}

class QxAssetManagerTest : public AssetTestWorld {};

TEST_F(QxAssetManagerTest, MakesItsCacheFolderUnderTheDataFolder) {
    EXPECT_EQ(Manager().AssetPath(), (data.path() / "ufc").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "ufc"));

    // The stray file tells emptying the folder apart from leaving it alone: DeleteAssets must
    // remove the content and still leave a folder to write into.
    assets_testing::WriteFile(data.path() / "ufc" / "stale", Bytes("x"));
    Manager().DeleteAssets();
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "ufc"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "ufc" / "stale"));
}

TEST_F(QxAssetManagerTest, AResourceLoadsAtOnceAndItsRequestIsShared) {
    Resource("conf/greeting.asset", Bytes("hello"));

    QxAssetRequestPtr first = Manager().LoadObjectAsync<QxBytesAsset>("conf/greeting");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(Text(first->GetAsset<QxBytesAsset>()), "hello");
    // Equality here is the identity of the request object, so a second load must find the cached
    // entry and not build an equal request.
    EXPECT_EQ(Manager().LoadObjectAsync<QxBytesAsset>("conf/greeting"), first);
    EXPECT_EQ(Text(Manager().LoadObject<QxBytesAsset>("conf/greeting")), "hello");
    EXPECT_EQ(Manager().EntryCount(), 1u);
    EXPECT_EQ(Manager().FindEntry("conf/greeting")->state, game::eAssetState::Resource);
    // A resource of another type at that path is not a bytes asset.
    EXPECT_EQ(first->GetAsset<engine::ObjectTemplate>(), nullptr);
}

TEST_F(QxAssetManagerTest, RefusesPathsBeginningWithAssets) {
    EXPECT_EQ(Manager().LoadObjectAsync<QxBytesAsset>("Assets/x"), nullptr);
    EXPECT_EQ(Manager().LoadObject<QxBytesAsset>("Assets/x"), nullptr);
    EXPECT_EQ(Manager().PreloadObject<QxBytesAsset>("Assets/x", 10), nullptr);
    // TryLoadObject returns false for a refused path, while a merely missing resource returns true
    // with a null asset.
    std::shared_ptr<QxBytesAsset> asset;
    EXPECT_FALSE(Manager().TryLoadObject(asset, "Assets/x"));
    EXPECT_EQ(Manager().EntryCount(), 0u);
}

TEST_F(QxAssetManagerTest, AMissingResourceAnswersADoneRequestKeptUntilAnIdleUnloadPass) {
    QxAssetRequestPtr request = Manager().LoadObjectAsync<QxBytesAsset>("conf/missing");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->GetAsset<QxBytesAsset>(), nullptr);
    // Starts non-null so that the null check below proves the call overwrote the caller's pointer.
    std::shared_ptr<QxBytesAsset> asset = std::make_shared<QxBytesAsset>();
    EXPECT_TRUE(Manager().TryLoadObject(asset, "conf/missing"));
    EXPECT_EQ(asset, nullptr);

    // Not idle yet: the pass keeps it and every caller gets the same answer.
    Run(1, 299.0);
    Manager().UnloadAssets();
    EXPECT_EQ(Manager().LoadObjectAsync<QxBytesAsset>("conf/missing"), request);

    // The resource appears; the kept request still answers none until the
    // entry has been idle for its time to live.
    Resource("conf/missing.asset", Bytes("late"));
    // The last load is now exactly 300 seconds old and the first one 599, whereas 299 seconds was
    // not enough to expire the entry.
    Run(1, 300.0);
    Manager().UnloadAssets();
    EXPECT_EQ(Manager().FindEntry("conf/missing"), nullptr);
    EXPECT_EQ(Text(Manager().LoadObject<QxBytesAsset>("conf/missing")), "late");
}

TEST_F(QxAssetManagerTest, IdlenessCountsFromTheLastUseAndPreloadSetsTheTimeToLive) {
    Resource("gui/panels/Panel_a.asset", Bytes("a"));
    QxAssetRequestPtr request = Manager().PreloadObject<QxBytesAsset>("gui/panels/Panel_a", 86400);
    ASSERT_TRUE(request);
    // The time to live is passed in seconds and stored in milliseconds: 86400 * 1000 = 86400000.
    EXPECT_EQ(Manager().FindEntry("gui/panels/Panel_a")->ttl, 86400000);

    Run(1, 86000.0);
    request->GetAsset<QxBytesAsset>();  // a use renews the entry
    // Without the renewal the entry would now be 172000 seconds idle and dropped; counted from the
    // GetAsset call it is 86000, below the limit of 86400.
    Run(1, 86000.0);
    Manager().UnloadAssets();
    EXPECT_NE(Manager().FindEntry("gui/panels/Panel_a"), nullptr);
    // 86000 + 401 = 86401 seconds since the last use, just past the limit.
    Run(1, 401.0);
    Manager().UnloadAssets();
    EXPECT_EQ(Manager().FindEntry("gui/panels/Panel_a"), nullptr);
}

TEST_F(QxAssetManagerTest, RequestTimesFollowTheTickAcrossItsWrap) {
    // 2^32 ms after start the tick wraps; a request made just before the wrap
    // is measured by 32-bit differences.
    Run(1, 4294967.0);
    Resource("conf/a.asset", Bytes("a"));
    QxAssetRequestPtr request = Manager().LoadObjectAsync<QxBytesAsset>("conf/a");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->responseTime(), 0);
    // The wrap comes at 4294967.296 seconds, so the tick goes from 4294967000 to 704. The unsigned
    // difference 704 - 4294967000 is still 1000 modulo 2^32.
    Run(1, 1.0);
    EXPECT_LT(engine::Time::TickCount(), request->timestamp());
    EXPECT_EQ(request->duration(), 1000);
    // Idle time must survive the wrap too: the entry is one second old, and a plain signed 64-bit
    // difference would not give that.
    Manager().UnloadAssets();
    EXPECT_NE(Manager().FindEntry("conf/a"), nullptr);
}

TEST_F(QxAssetManagerTest, AResourceBundleLoadsWithAllItsObjectsByName) {
    Resource("asset/design/xx.bundle", BundleOf({{"HeroDataPacket", "heroes"}, {"SkillDataPacket", "skills"}}));

    EXPECT_EQ(Text(Manager().LoadObject<QxBytesAsset>("asset/design/xx", "SkillDataPacket")), "skills");
    EXPECT_EQ(Text(Manager().LoadObject<QxBytesAsset>("asset/design/xx", "HeroDataPacket")), "heroes");
    EXPECT_EQ(Manager().LoadObject<QxBytesAsset>("asset/design/xx", "NoSuchPacket"), nullptr);
    // Without a name the first object of the type answers.
    EXPECT_EQ(Text(Manager().LoadObject<QxBytesAsset>("asset/design/xx")), "heroes");
    EXPECT_EQ(Manager().FindEntry("asset/design/xx")->requestObj->allAssets().size(), 2u);
}

TEST_F(QxAssetManagerTest, ABundleObjectIsTheFirstOfTheAskedType) {
    const std::string tmpl = R"({"name": "Panel_x", "components": []})";
    // The text object comes first on purpose, so an untyped pick of the first object would not
    // find the template.
    Resource("asset/mixed.bundle", BundleOf({{"notes", "plain text"}, {"Panel_x", tmpl}}));

    auto panel = Manager().LoadObject<engine::ObjectTemplate>("asset/mixed");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Name(), "Panel_x");
    // The name exists in the bundle but belongs to an object of another type, so the name alone is
    // not enough.
    EXPECT_EQ(Manager().LoadObject<engine::ObjectTemplate>("asset/mixed", "notes"), nullptr);
}

TEST_F(QxAssetManagerTest, ObjectsOutliveTheUnloadOfTheirBundle) {
    Resource("asset/design/yy.bundle", BundleOf({{"StringDataPacket", "strings of yy"}}));
    auto asset = Manager().LoadObject<QxBytesAsset>("asset/design/yy", "StringDataPacket");
    ASSERT_TRUE(asset);
    Run(1, 301.0);
    Manager().UnloadAssets();
    // Stops the test unless the entry is really gone; otherwise the read below could succeed
    // merely because the bundle was still cached.
    ASSERT_EQ(Manager().FindEntry("asset/design/yy"), nullptr);
    EXPECT_EQ(Text(asset), "strings of yy");  // the sanitizers watch this read
}

TEST_F(QxAssetManagerTest, AssetNamesAreTheLastSegmentOfAssetPaths) {
    EXPECT_EQ(QxAssetManager::GetAssetName("asset/skillfx/0052"), "0052");
    EXPECT_EQ(QxAssetManager::GetAssetName("asset/conf/setup"), "setup");
    // Only the paths under the lowercase asset/ prefix yield a name here; others give nullopt, not
    // their last segment.
    EXPECT_EQ(QxAssetManager::GetAssetName("gui/atlas/icons"), std::nullopt);
    EXPECT_EQ(QxAssetManager::GetAssetName("Assets/x"), std::nullopt);
}

} // namespace
