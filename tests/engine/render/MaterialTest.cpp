/*
 * Checks how materials take properties and defaults from their shader, how Resolve turns a
 * material and an optional property block into the values to draw with, and how renderers share or
 * own materials. Plain material tests come first; the renderer tests set up an Engine before they
 * create objects. A common thread is isolation: a change to a copy, a block or a renderer's own
 * material must not show up anywhere else.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;

TEST(MaterialTest, ShadersDeclareTheirPropertiesAndDefaults) {
    Material sprite("Tactics/Sprite");
    EXPECT_TRUE(sprite.HasProperty("_Opacity"));
    EXPECT_TRUE(sprite.HasProperty("_AddColor"));
    // HasProperty takes a name or an id, and both must lead to the same property.
    EXPECT_TRUE(sprite.HasProperty(engine::Shader::PropertyToID("_Saturation")));
    EXPECT_FALSE(sprite.HasProperty("_Progress"));
    EXPECT_FLOAT_EQ(sprite.GetFloat("_Opacity"), 1.0f);
    EXPECT_EQ(sprite.RenderQueue(), 3000);
    EXPECT_EQ(Material("Tactics/Unlit").RenderQueue(), 2000);
    Material zoom("Hidden/CameraZoom");
    EXPECT_TRUE(zoom.HasProperty("zoomFactor"));
    EXPECT_TRUE(zoom.HasProperty("offsetX"));
    EXPECT_TRUE(zoom.HasProperty("offsetY"));
    // Ids are stable: asking twice for one name gives one id, which also leads back to the name.
    EXPECT_EQ(engine::Shader::PropertyToID("_Opacity"), engine::Shader::PropertyToID("_Opacity"));
    EXPECT_EQ(engine::Shader::PropertyName(engine::Shader::PropertyToID("_Opacity")), "_Opacity");
}

TEST(MaterialTest, DrawingShadersHaveTextureClipTwins) {
    Material material("Tactics/Sprite");
    material.SetFloat("_Opacity", 0.5f);
    // Changing to the twin adds the clip properties and keeps the value set before, here 0.5
    // rather than the default 1.
    ASSERT_TRUE(material.SetShader("Tactics/Sprite (TextureClip)"));
    EXPECT_TRUE(material.HasProperty("_ClipTex"));
    EXPECT_TRUE(material.HasProperty("_ClipRange0"));
    EXPECT_TRUE(material.HasProperty("_AddColor"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Opacity"), 0.5f);
    // Not every shader has a twin; Find answers nullptr for a missing one instead of falling back.
    EXPECT_EQ(engine::Shader::Find("Hidden/Blur (TextureClip)"), nullptr);
}

TEST(MaterialTest, UnknownShadersFallBackAndSwapsKeepValues) {
    Material material("No/Such/Shader");
    EXPECT_EQ(material.GetShader().Name(), "Tactics/Sprite");
    material.SetFloat("_Opacity", 0.25f);
    EXPECT_TRUE(material.SetShader("Tactics/Clip"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Opacity"), 0.25f);
    EXPECT_TRUE(material.HasProperty("_Progress"));
    // Unlike the constructor, which falls back to the sprite shader, SetShader reports an unknown
    // name with false and leaves the current shader in place.
    EXPECT_FALSE(material.SetShader("Hidden/Missing"));
    EXPECT_EQ(material.GetShader().Name(), "Tactics/Clip");
}

TEST(MaterialTest, CopiesShareNothing) {
    Material original("Tactics/Sprite");
    auto copy = original.Copy();
    copy->SetColor("_AddColor", Color::Red());
    copy->SetMainTextureOffset({0.5f, 0});
    // Transparent black is the default, so the red went only into the copy.
    EXPECT_EQ(original.GetColor("_AddColor"), Color(0, 0, 0, 0));
    EXPECT_EQ(original.TextureOffset().x, 0.0f);
}

TEST(MaterialTest, ResolvedLookCombinesColourOpacityAndOverrides) {
    Material material("Tactics/Sprite");
    material.SetColor("_Color", Color(1, 0.5f, 0.5f, 1));
    material.SetFloat("_Opacity", 0.5f);
    EXPECT_FLOAT_EQ(material.Resolve(nullptr).base.desaturation, 0.0f) << "full colour by default";
    material.SetFloat("_Saturation", 0.0f);  // a dead piece is drawn grey
    auto look = material.Resolve(nullptr);
    // Colour alpha times opacity: 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(look.color.a, 0.5f);
    // Desaturation runs against saturation: the default gave 0 above, saturation 0 gives 1.
    EXPECT_FLOAT_EQ(look.base.desaturation, 1.0f);
    MaterialPropertyBlock block;
    block.SetFloat("_Opacity", 1.0f);
    // The first two numbers are the texture's scale, the last two its offset.
    block.SetVector("_MainTex_ST", {2, 2, 0.25f, 0});
    look = material.Resolve(&block);
    // The block's opacity replaces the material's 0.5; multiplying the two would give 0.5 here.
    EXPECT_FLOAT_EQ(look.color.a, 1.0f);
    // Set after the material was already resolved, so a result kept from before would still show
    // 0.5 below.
    material.SetFloat("_Opacity", 0.25f);
    material.SetMainTextureScale({3, 3});
    EXPECT_FLOAT_EQ(material.Resolve(nullptr).color.a, 0.25f) << "a changed value is seen at once";
    EXPECT_FLOAT_EQ(material.Resolve(nullptr).uvScale.x, 3.0f);
    // look is a value of its own: the material's new scale of 3 doesn't reach it.
    EXPECT_FLOAT_EQ(look.uvScale.x, 2.0f);
    EXPECT_FLOAT_EQ(look.uvOffset.x, 0.25f);
}

TEST(RendererMaterialTest, ABlockOnOneRendererLeavesTheOthersAloneAndClearingItRestoresTheMaterial) {
    engine::Engine engine;
    auto shared = std::make_shared<Material>("Tactics/Sprite");
    shared->SetFloat("_Opacity", 0.8f);
    auto* first = engine::GameObject::Create("first")->AddComponent<MeshRenderer>();
    auto* second = engine::GameObject::Create("second")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    MaterialPropertyBlock block;
    first->GetPropertyBlock(block);
    block.SetFloat("_Opacity", 0.1f);
    block.SetColor("_TintColor", Color::Red());
    first->SetPropertyBlock(block);
    // The renderer only holds the overrides; they take effect where they are passed to Resolve
    // along with the shared material.
    EXPECT_FLOAT_EQ(first->SharedMaterial()->Resolve(first->Overrides()).color.a, 0.1f);
    EXPECT_FLOAT_EQ(second->SharedMaterial()->Resolve(second->Overrides()).color.a, 0.8f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Opacity"), 0.8f) << "the shared material is never changed";

    // Read the block, clear it, write it back: every override goes.
    first->GetPropertyBlock(block);
    block.Clear();
    first->SetPropertyBlock(block);
    // Writing back an empty block counts as having none, so the opacity returns to the shared 0.8.
    EXPECT_FALSE(first->HasPropertyBlock());
    EXPECT_FLOAT_EQ(first->SharedMaterial()->Resolve(first->Overrides()).color.a, 0.8f);
}

TEST(RendererMaterialTest, TheRenderersOwnMaterialIsACopyMadeOnce) {
    engine::Engine engine;
    auto shared = std::make_shared<Material>("Tactics/Sprite");
    auto* renderer = engine::GameObject::Create("piece")->AddComponent<MeshRenderer>();
    auto* other = engine::GameObject::Create("other")->AddComponent<MeshRenderer>();
    // Two slots with the same material, to see that each slot is split off from it.
    renderer->SetSharedMaterials({shared, shared});
    other->SetSharedMaterial(shared);
    Material* own = renderer->GetMaterial();
    ASSERT_NE(own, shared.get());
    // Only the first call copies. A fresh copy per call would lose changes made through the
    // earlier pointer.
    EXPECT_EQ(renderer->GetMaterial(), own);
    own->SetFloat("_Opacity", 0.0f);
    // Still the default 1: setting the own copy to 0 didn't touch the material that other uses.
    EXPECT_FLOAT_EQ(other->SharedMaterial()->GetFloat("_Opacity"), 1.0f);
    const auto all = renderer->GetMaterials();
    ASSERT_EQ(all.size(), 2u);
    // Slot 0 keeps the copy GetMaterial made, while slot 1, not asked for until now, no longer
    // holds the shared material either.
    EXPECT_EQ(all[0], own);
    EXPECT_NE(all[1], shared.get());
}

} // namespace
