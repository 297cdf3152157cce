/*
 * Checks that the effects of a model hang on its anchors and are switched off by the high
 * performance setting. The setting goes through ClientPrefs, which the fixture backs with a store
 * in a temporary directory and an in-memory credential store. A ModelObject listens to the setting
 * from its construction until DestroyAll. Fake assets and effects create named objects, so the
 * tests can find them in the tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "FakeModelEffects.h"
#include "rules/board/ModelObject.h"
#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "support/TestSupport.h"

namespace game {
namespace {

using testing::FakeEffects;

ModelGameData WithEffects(int id)
{
    ModelGameData row = testing::ModelRow(id);
    // Effect 5 is later found below the model as fx5, effect 6 below the head anchor as fx6.
    row.ffBody = 5;
    row.ffHead = 6;
    return row;
}

class ModelEffectsTest : public ::testing::Test {
protected:
    ModelEffectsTest()
    {
        // The path comes from dir, which is declared first and so already exists here and outlives
        // the store.
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
    }
    // ClientPrefs holds plain pointers to members of this fixture, so it is detached before they
    // are destroyed.
    ~ModelEffectsTest() override { ClientPrefs::Attach(nullptr, nullptr); }

    testing_support::TempDir dir;
    engine::MemoryCredentialStore vault;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Engine engine;
    testing::FakeAssets assets;
    FakeEffects effects;
    testing::DesignRows<ModelDataPacket> models{{WithEffects(7)}};
};

TEST_F(ModelEffectsTest, AModelsEffectsSitOnItsAnchorsAndFollowThePerformanceSetting)
{
    ClientPrefs::SetHighPerformanceMode(false);
    ModelObject piece;
    ASSERT_TRUE(piece.Set2DModel(7));
    ASSERT_EQ(piece.EffectCount(), 2u);
    engine::Transform* body = piece.Model2D()->GetTransform().Find("fx5");
    engine::Transform* head = piece.GetEffectHP(ModelObject::EffectPositionType::Head_2D)->Find("fx6");
    ASSERT_TRUE(body && head);
    EXPECT_TRUE(body->GetGameObject().ActiveSelf());

    // Existing effects follow the setting at once, without a frame. They are made inactive and not
    // destroyed, so the pointers stay usable and the effects can come back.
    ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_FALSE(body->GetGameObject().ActiveSelf());
    EXPECT_FALSE(head->GetGameObject().ActiveSelf());
    ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_TRUE(head->GetGameObject().ActiveSelf());
}

TEST_F(ModelEffectsTest, InHighPerformanceModeNewEffectsStayOff)
{
    ClientPrefs::SetHighPerformanceMode(true);
    ModelObject piece;
    piece.Set2DModel(7);
    // The effect is created and returned even in this mode, just inactive, so a null result is
    // left to mean that no anchor was found.
    engine::GameObject* effect = piece.SetModelEffect(9, ModelObject::EffectPositionType::Root);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), piece.root());
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(piece.SetModelEffect(9, ModelObject::EffectPositionType::Head_3D), nullptr) << "no 3D model, no anchor";
}

TEST_F(ModelEffectsTest, APieceRemovedForGoodNoLongerHearsTheSetting)
{
    const std::size_t before = ClientPrefs::onPerformanceChange().Count();
    {
        ModelObject piece;
        EXPECT_EQ(ClientPrefs::onPerformanceChange().Count(), before + 1);
        piece.Set2DModel(7);
        piece.DestroyAll();
        // DestroyAll drops the subscription itself, while the C++ object still exists. The setting
        // changed below must therefore not reach models that are gone, and the count after the
        // block shows that the destructor takes nothing more away.
        EXPECT_EQ(ClientPrefs::onPerformanceChange().Count(), before);
        engine.StepFrames(1, 0.02);
        ClientPrefs::SetHighPerformanceMode(true);
    }
    EXPECT_EQ(ClientPrefs::onPerformanceChange().Count(), before);
}

} // namespace
} // namespace game
