/*
 * Switches emission on and off through the helper for one system, for a list of pointers and for a
 * list of Refs, and checks that empty entries are passed over.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemExtension.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemExtension;

TEST(ParticleSystemExtensionTest, SetEmissionSwitchesOneSystemOrEveryEntryOfAnArray) {
    engine::Engine engine;
    auto* a = engine::GameObject::Create("a")->AddComponent<ParticleSystem>();
    auto* b = engine::GameObject::Create("b")->AddComponent<ParticleSystem>();
    ParticleSystemExtension::SetEmission(*a, false);
    EXPECT_FALSE(a->EmissionEnabled());
    EXPECT_TRUE(b->EmissionEnabled());

    // The empty entry sits between two real ones, so stopping at it would leave b unswitched.
    const std::vector<ParticleSystem*> systems{a, nullptr, b};
    ParticleSystemExtension::SetEmission(systems, false);
    EXPECT_FALSE(b->EmissionEnabled()) << "the empty entry is skipped, the rest switched";
    ParticleSystemExtension::SetEmission(systems, true);
    EXPECT_TRUE(a->EmissionEnabled());
    EXPECT_TRUE(b->EmissionEnabled());

    std::vector<engine::Ref<ParticleSystem>> refs{a, b, nullptr};
    engine::Object::Destroy(&b->GetGameObject());
    engine.Frame(0.0);  // b is freed at the end of the frame
    // The Ref turns null once its object is freed. The plain pointers in systems do not, so that
    // list must not be used from here on.
    ASSERT_EQ(refs[1].Get(), nullptr);
    ParticleSystemExtension::SetEmission(refs, false);
    EXPECT_FALSE(a->EmissionEnabled());
}

} // namespace
