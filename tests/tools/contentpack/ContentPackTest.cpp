/*
 * Writes small content packs into a temporary directory and reads them back along the path a
 * client takes. The notice leads to the patch's folder, the index there gives a bundle's storage
 * name, and that name finds the bundle. Served files lack the cache prefix, so each passes through
 * Cached before BundleReader opens it.
 */
#include "contentpack/ContentPack.h"

#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/bundle/BundleWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened yields no bytes, so a missing file shows up only in the caller's
// comparisons.
Bytes Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a client caches: the prefix and the served bytes.
std::filesystem::path Cached(const std::filesystem::path& served, const std::filesystem::path& to) {
    // The length 28 is spelled out here and must change along with the prefix.
    Bytes bytes(engine::BundleCachePrefix(), engine::BundleCachePrefix() + 28);
    const Bytes body = Read(served);
    bytes.insert(bytes.end(), body.begin(), body.end());
    std::string error;
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(engine::WriteFileAtomically(to, bytes, &error)) << error;
    return to;
}

TEST(ContentPack, LaysOutTheNoticeTheIndexAndTheBundlesAsServed) {
    testing_support::TempDir dir;
    engine::BundleWriter design(3);
    design.Add("HeroDataPacket", {1, 2, 3});
    std::string error;
    ASSERT_TRUE(design.WriteFile(dir.path() / "en.bundle", &error));

    // 12 and 5 differ, so swapping them would show in the notice and in the folder name.
    contentpack::Options options{dir.path() / "out", 12, 5, {{"design/en", dir.path() / "en.bundle"}}};
    ASSERT_TRUE(contentpack::Write(options, error)) << error;

    const Bytes notice = Read(dir.path() / "out" / "android" / "update.txt");
    EXPECT_EQ(std::string(notice.begin(), notice.end()), "12\t5\n");

    engine::BundleReader index;
    // The index has a fixed name, so it can be opened before any storage name is known.
    ASSERT_TRUE(index.Open(Cached(dir.path() / "out/android/5" / std::string(32, '0'), dir.path() / "index"), &error))
        << error;
    const Bytes record = *index.Read("version");
    const nlohmann::json json = nlohmann::json::parse(record.begin(), record.end());
    ASSERT_EQ(json["Bundles"].size(), 1u);
    EXPECT_EQ(json["Bundles"][0]["Version"], 5);
    const nlohmann::json& row = json["Bundles"][0]["Assets"][0];
    EXPECT_EQ(row["Name"], "design/en");
    const std::string storage = row["Storage"];
    EXPECT_EQ(storage.size(), 32u);
    const auto served = dir.path() / "out/android/5" / storage;
    // Size counts the served bytes; the cached copy is 28 longer.
    EXPECT_EQ(row["Size"], std::filesystem::file_size(served));

    engine::BundleReader bundle;
    ASSERT_TRUE(bundle.Open(Cached(served, dir.path() / "bundle"), &error)) << error;
    EXPECT_EQ(bundle.Read("HeroDataPacket"), (Bytes{1, 2, 3}));
}

TEST(ContentPack, RefusesAPatchOfZeroAndAMissingBundle) {
    testing_support::TempDir dir;
    std::string error;
    // With no bundles listed, a missing file cannot be what causes this refusal.
    EXPECT_FALSE(contentpack::Write({dir.path(), 1, 0, {}}, error));
    EXPECT_FALSE(contentpack::Write({dir.path(), 1, 2, {{"x", dir.path() / "missing"}}}, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

} // namespace
