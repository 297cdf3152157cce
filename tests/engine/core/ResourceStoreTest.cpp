/*
 * Checks loading files by relative path from a root folder, the paths that are turned down, and
 * the cache in front of the disk. The fixture writes one file inside the root and one beside it,
 * so a test can tell a load that stays inside from one that would get out. The cache tests delete
 * files from disk on purpose: a load that then succeeds can only have come from memory.
 */
#include "engine/core/ResourceStore.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::ResourceStore;
namespace fs = std::filesystem;

class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path() / "resources";
        fs::create_directories(root / "ui");
        Write(root / "ui" / "login.json", "{\"title\":\"Sign in\"}");
        // This lies one level above the root, where "../secret.txt" would lead.
        Write(temp.path() / "secret.txt", "outside");
    }
    static void Write(const fs::path& path, const std::string& text) {
        // Binary mode keeps the byte counts exact on each platform. The stream is a temporary, so
        // the file is flushed and closed before the function returns.
        std::ofstream(path, std::ios::binary) << text;
    }
    testing_support::TempDir temp;
    fs::path root;
};

TEST_F(ResourceStoreTest, LoadsFilesByRelativePathAsBytesAndText) {
    ResourceStore store(root);
    const auto data = store.Load("ui/login.json");
    ASSERT_TRUE(data.Ok()) << data.Error();
    EXPECT_EQ(data.Text(), "{\"title\":\"Sign in\"}");
    EXPECT_EQ(data.Bytes().size(), 19u);
    EXPECT_TRUE(store.Exists("ui/login.json"));
    EXPECT_FALSE(store.Exists("ui/none.json"));
}

TEST_F(ResourceStoreTest, AMissingFileGivesAClearError) {
    ResourceStore store(root);
    const auto data = store.Load("ui/missing.json");
    EXPECT_FALSE(data);
    EXPECT_NE(data.Error().find("ui/missing.json"), std::string::npos);
    EXPECT_NE(data.Error().find("not found"), std::string::npos);
    EXPECT_TRUE(data.Bytes().empty());
}

TEST_F(ResourceStoreTest, PathsThatCouldLeaveTheRootAreRefused) {
    ResourceStore store(root);
    // The form of the path decides, not where it ends up: "ui/./login.json" names an existing file
    // inside the root and is refused all the same. The error must say "refused", which tells these
    // cases from a missing file.
    for (const char* path : {"", "/etc/passwd", "../secret.txt", "ui/../../secret.txt", "ui/./login.json",
                             "ui//login.json", "ui\\login.json", "C:/secret.txt", "ui/"}) {
        const auto data = store.Load(path);
        EXPECT_FALSE(data) << "'" << path << "' was accepted";
        EXPECT_NE(data.Error().find("refused"), std::string::npos) << path;
    }
    // The explicit length 15 covers the 13 characters of the name, the null and the "x". Without
    // it the view would end at the null and name the real file.
    EXPECT_FALSE(store.Load(std::string_view("ui/login.json\0x", 15)));
}

TEST_F(ResourceStoreTest, ALinkLeadingOutOfTheRootIsRefused) {
    // The name itself is harmless and has no "..", so only looking at where the link leads can
    // catch it. The error says "outside" here.
    fs::create_symlink(temp.path() / "secret.txt", root / "link.txt");
    ResourceStore store(root);
    const auto data = store.Load("link.txt");
    EXPECT_FALSE(data);
    EXPECT_NE(data.Error().find("outside"), std::string::npos);
}

TEST_F(ResourceStoreTest, TheCacheKeepsRecentFilesWithinItsBudget) {
    Write(root / "a.bin", std::string(40, 'a'));
    Write(root / "b.bin", std::string(40, 'b'));
    Write(root / "big.bin", std::string(200, 'c'));
    ResourceStore store(root);
    store.SetCacheBudget(100);
    ASSERT_TRUE(store.Load("a.bin"));
    ASSERT_TRUE(store.Load("b.bin"));
    EXPECT_EQ(store.CachedBytes(), 80u);
    // A cached file is served even after it disappears from disk.
    fs::remove(root / "a.bin");
    // This load also makes a the most recently used entry, which decides what is evicted below.
    EXPECT_EQ(store.Load("a.bin").Text(), std::string(40, 'a'));

    ASSERT_TRUE(store.Load("big.bin"));
    EXPECT_EQ(store.CachedCount(), 2u) << "a file above the budget is not kept";
    Write(root / "d.bin", std::string(40, 'd'));
    // The cache holds a and b, 80 bytes. Adding 40 would make 120, above the budget of 100, so one
    // entry has to go and 80 bytes remain.
    ASSERT_TRUE(store.Load("d.bin"));
    // b was the least recently used, so it went.
    EXPECT_EQ(store.CachedCount(), 2u);
    fs::remove(root / "b.bin");
    // With its file deleted, b can load only from the cache, so the failure proves its eviction.
    // The success of a, whose file is also gone, proves that it stayed.
    EXPECT_FALSE(store.Load("b.bin"));
    EXPECT_TRUE(store.Load("a.bin"));

    // Cached entries belong to the old root, where the same relative path may mean another file,
    // so changing the root empties the cache.
    store.SetRoot(temp.path());
    EXPECT_EQ(store.CachedCount(), 0u);
    EXPECT_TRUE(store.Load("secret.txt"));
}

TEST(ResourceStoreRootTest, TheDefaultRootComesFromTheEnvironment) {
    // The test runner sets TACTICS_RESOURCES to the build's resource folder.
    EXPECT_EQ(ResourceStore::DefaultRoot(), testing_support::resourceDir());
}

} // namespace
