/*
 * Checks that opening the default credential store without a session bus address gives null and a
 * single warning, and that the in-memory store keeps, erases and refuses as told.
 */
#include "engine/system/CredentialStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "engine/system/MemoryCredentialStore.h"

namespace engine {
namespace {

TEST(CredentialStore, ASessionWithoutASecretServiceHasNoStoreAndSaysSo)
{
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before unsetenv, because the pointer from getenv may not stay valid once the
    // environment changes.
    const std::string previous = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::vector<std::string> warnings;
    const auto id = Log::AddListener(Log::Threads::MainThread, [&](LogType type, const std::string& line) {
        if (type == LogType::Warning) {
            warnings.push_back(line);
        }
    });
    EXPECT_EQ(CredentialStore::OpenDefault(), nullptr);
    Log::RemoveListener(id);
    // Restored only if it was set, so that an absent variable does not come back as an empty one.
    if (saved) {
        setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("will not be kept"), std::string::npos) << warnings[0];
}

TEST(CredentialStore, TheMemoryStoreKeepsErasesAndCanRefuse)
{
    MemoryCredentialStore store;
    EXPECT_FALSE(store.Load("a").has_value());
    EXPECT_TRUE(store.Store("a", "secret"));
    EXPECT_EQ(store.Load("a"), "secret");
    store.SetRefuseWrites(true);
    EXPECT_FALSE(store.Store("a", "other"));
    EXPECT_FALSE(store.Erase("a"));
    // A refused write or erase leaves the earlier value in place.
    EXPECT_EQ(store.Load("a"), "secret");
    store.SetRefuseWrites(false);
    EXPECT_TRUE(store.Erase("a"));
    // Erasing a key that is already gone still counts as success.
    EXPECT_TRUE(store.Erase("a"));
    EXPECT_FALSE(store.Load("a").has_value());
}

} // namespace
} // namespace engine
