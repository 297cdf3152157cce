/*
 * Checks that the high performance option hides and shows the objects listed by performance
 * toggles. The fixture attaches a temporary preferences store to the static ClientPrefs, and the
 * tests flip the option there. Toggles react at once, without a frame in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "effects/PerformanceToggle.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class PerformanceToggleTest : public ::testing::Test {
protected:
    PerformanceToggleTest()
    {
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
    }
    // Detaches before the members are destroyed; otherwise ClientPrefs would keep pointers to a
    // dead store and vault.
    ~PerformanceToggleTest() override { ClientPrefs::Attach(nullptr, nullptr); }

    PerformanceToggle* toggleOf(engine::GameObject* decoration)
    {
        auto* holder = engine::GameObject::Create("holder");
        auto* toggle = holder->AddComponent<PerformanceToggle>();
        // The toggle sits on its own holder, so hiding the decoration does not deactivate it. The
        // null entry checks that empty slots are tolerated.
        toggle->objects = {decoration, nullptr};
        return toggle;
    }

    testing_support::TempDir dir;
    engine::MemoryCredentialStore vault;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Engine engine;
};

TEST_F(PerformanceToggleTest, TheOptionHidesEveryTogglesObjectsAtOnce)
{
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    toggleOf(a);
    toggleOf(b);
    engine.Frame(0.1);
    ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(PerformanceToggleTest, ATogglesMadeWhileTheOptionIsOnStartsHiddenAndADestroyedOneNoLongerListens)
{
    ClientPrefs::SetHighPerformanceMode(true);
    auto* a = engine::GameObject::Create("a");
    PerformanceToggle* toggle = toggleOf(a);
    engine.Frame(0.1);
    EXPECT_FALSE(a->ActiveSelf());
    // Destroys the holder, not the decoration, so `a` survives and must stay hidden when the
    // option goes off.
    engine::Object::Destroy(&toggle->GetGameObject());
    engine.Frame(0.1);
    ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_FALSE(a->ActiveSelf());
}

} // namespace
} // namespace game
