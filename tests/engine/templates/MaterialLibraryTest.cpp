/*
 * Checks that MaterialLibrary builds materials from JSON files found through a ResourceStore,
 * hands out the same one on a repeated load, and gives null for names it cannot use.
 */
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"
#include "engine/templates/MaterialLibrary.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(MaterialLibraryTest, MaterialFilesLoadOnceAndBadOnesAreRefused) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "asset/material");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the library reads it.
    std::ofstream(dir.path() / "asset/material/glow.json")
        << R"({ "shader": "Tactics/Additive", "renderQueue": 3100, "floats": { "_Opacity": 0.5 }, "colors": { "_TintColor": "#FF8000" } })";
    std::ofstream(dir.path() / "asset/material/broken.json") << R"({ "shader": )";
    engine::ResourceStore store(dir.path());
    engine::MaterialLibrary library(store);
    auto glow = library.Load("asset/material/glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetShader().Name(), "Tactics/Additive");
    EXPECT_EQ(glow->RenderQueue(), 3100);
    EXPECT_FLOAT_EQ(glow->GetFloat("_Opacity"), 0.5f);
    // The green byte of #FF8000 is 0x80, so the channel is 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(glow->GetColor("_TintColor").g, 128.0f / 255.0f);
    EXPECT_EQ(glow->Name(), "glow");
    EXPECT_EQ(library.Load("asset/material/glow"), glow) << "loaded once, then shared";
    // Cut-off JSON, an absent file and a path that climbs out of the root all end in null.
    EXPECT_FALSE(library.Load("asset/material/broken"));
    EXPECT_FALSE(library.Load("asset/material/missing"));
    EXPECT_FALSE(library.Load("../escape"));
}

TEST(MaterialLibraryTest, TheGeneratedUnitMaterialsExist) {
    // This uses the shared library rather than a temporary folder, so it depends on the generated
    // assets being there.
    auto material = engine::MaterialLibrary::Shared().Load("asset/material/hero_01");
    ASSERT_TRUE(material) << "the build writes the unit materials";
    EXPECT_TRUE(material->HasProperty("_Opacity"));
    EXPECT_TRUE(material->MainTexture());
    EXPECT_TRUE(engine::MaterialLibrary::Shared().Load("asset/material/hero_01_mask"));
}

} // namespace
