/*
 * Loads generated unit models through the shared template library and checks what code that uses
 * them relies on. The first test walks from the instance to its model, attach points and skinned
 * mesh, then measures the mesh's bounds. The second reads the animator's override clips and steps
 * one state by hand to see the mesh's texture frame change.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/TemplateLibrary.h"

#include <gtest/gtest.h>

namespace {

// The placeholder unit models drawn by the build, as the board's pieces load them.
class UnitModelTest : public ::testing::Test {
protected:
    // Built before the test body runs and destroyed after it, so the library instantiates its
    // models while an engine exists.
    engine::Engine engine;
};

TEST_F(UnitModelTest, AGeneratedModelHasItsAttachPointsAndMeshBelowItsFirstChild) {
    engine::GameObject* instance = engine::TemplateLibrary::Shared().Instantiate("asset/model/hero_01");
    ASSERT_TRUE(instance) << "the build draws the placeholder art into the resources";
    // Guards the access to the first child in the next line.
    ASSERT_GE(instance->ChildCount(), 1u);
    engine::GameObject* model = instance->ChildAt(0);
    EXPECT_EQ(model->Name(), "model");
    for (const char* point : {"HP_head", "HP_weapon_L", "HP_weapon_R", "bip01"})
        EXPECT_TRUE(model->GetTransform().Find(point)) << point;
    auto* body = model->GetTransform().Find("body");
    ASSERT_TRUE(body);
    auto* mesh = body->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->SharedMaterial()->HasProperty("_Opacity"));
    EXPECT_TRUE(mesh->SharedMaterial()->HasProperty("_AddColor"));
    // The board code makes the model the mesh's root bone: the figure must
    // still stand on the model's origin, not sink half into the ground.
    mesh->SetRootBone(&model->GetTransform());
    // Must be read after the root bone is set, because the effect of that change on the bounds is
    // what is tested. The lowest point has to match the model's height within 1e-4, and the figure
    // must be more than half a unit tall, so a flat mesh fails.
    const auto bounds = mesh->WorldBounds();
    EXPECT_NEAR(bounds.Min().y, model->GetTransform().Position().y, 1e-4f);
    EXPECT_GT(bounds.Max().y, bounds.Min().y + 0.5f);
}

TEST_F(UnitModelTest, ItsAnimatorOverridesTheUnitStatesWithFramesOfItsSheet) {
    engine::GameObject* instance = engine::TemplateLibrary::Shared().Instantiate("asset/model/hero_02");
    ASSERT_TRUE(instance);
    auto* animator = instance->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->OverrideController());
    int replaced = 0;
    // An override counts when it has a clip and that clip differs from the placeholder; an empty
    // or unchanged pair does not.
    for (const auto& [placeholder, replacement] : animator->OverrideController()->GetOverrides())
        if (replacement && replacement != placeholder) ++replaced;
    EXPECT_EQ(replaced, 12) << "every state of a unit has its own clip";

    auto* mesh = instance->GetTransform().Find("model/body")->GetGameObject().GetComponent<engine::MeshRenderer>();
    animator->Play("attack");
    engine::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    // Copies the vector out of the block, because the same block is filled again after the step.
    const auto first = std::get<glm::vec4>(*block.Find(engine::Shader::PropertyToID("_MainTex_ST")));
    animator->Step(0.3f);
    mesh->GetPropertyBlock(block);
    const auto later = std::get<glm::vec4>(*block.Find(engine::Shader::PropertyToID("_MainTex_ST")));
    EXPECT_NE(first, later) << "the mesh shows another frame of the sheet";
    // With x unchanged, the difference found above must lie in another component.
    EXPECT_FLOAT_EQ(first.x, later.x) << "frames of one unit have one size";
}

} // namespace
