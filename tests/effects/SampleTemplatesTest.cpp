/*
 * Builds the sample effect templates from the built resources and checks that they load cleanly,
 * run, and together use the listed effect components. Some tests go through the shared template
 * library, while the coverage test parses the JSON files directly. The last test starts from the
 * design data instead and instantiates the template named by each effect row. Component types are
 * registered by the fixture first, since templates refer to them by type name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/EffectDataPacket.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "effects/EffectComponents.h"
#include "effects/FxLine.h"
#include "effects/MeshProgress.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// The sample effect templates among the built resources.
const std::vector<std::string> Samples = {
    "asset/fx/fx_hit",        "asset/fx/fx_hit_reflect", "asset/fx/fxline_beam",    "asset/fx/fx_dash_streak",
    "asset/fx/fx_charge_path", "asset/fx/fx_spark_streak", "asset/fx/fx_buff_banner", "asset/fx/fx_timer_bar",
    "asset/fx/fx_screen_flash"};

// Every component type below `object`, by its template's type names.
void collectTypes(const nlohmann::json& node, std::set<std::string>& types)
{
    // A node may lack either list; the empty array default then ends the loop, and with it the
    // recursion at the leaves.
    for (const auto& component : node.value("components", nlohmann::json::array())) types.insert(component["type"]);
    for (const auto& child : node.value("children", nlohmann::json::array())) collectTypes(child, types);
}

class SampleTemplatesTest : public ::testing::Test {
protected:
    SampleTemplatesTest() { RegisterEffectComponents(engine::ComponentRegistry::Shared()); }
    // The library is shared by the whole process, so it is cleared to keep one test's templates
    // out of the next.
    ~SampleTemplatesTest() override { engine::TemplateLibrary::Shared().Clear(); }

    engine::Engine engine;
};

TEST_F(SampleTemplatesTest, EverySampleBuildsWithoutAComplaintAndRuns)
{
    for (const std::string& name : Samples) {
        auto sample = engine::TemplateLibrary::Shared().Load(name);
        ASSERT_TRUE(sample) << name;
        engine::GameObject* object = sample->Instantiate();
        ASSERT_NE(object, nullptr) << name;
        // front() on an empty list would be undefined, but the message after << is evaluated only
        // when the expectation fails, and then there is at least one error.
        EXPECT_TRUE(sample->LastErrors().empty()) << name << ": " << sample->LastErrors().front();
    }
    // Runs all the samples side by side for one second, 30 frames of 1/30 s. Nothing is asserted
    // afterwards: the step is there to show that they survive being updated together.
    engine.StepFrames(30, 1.0 / 30.0);
}

TEST_F(SampleTemplatesTest, TheSamplesUseEveryEffectComponent)
{
    std::set<std::string> used;
    for (const std::string& name : Samples) {
        // Reads the raw file rather than an instance, so the result depends on what the templates
        // declare and not on what the registry managed to build.
        std::ifstream file(std::string(TACTICS_RESOURCE_DIR) + "/" + name + ".json");
        ASSERT_TRUE(file) << name;
        collectTypes(nlohmann::json::parse(file), used);
    }
    // This list is kept by hand. A new effect component is covered only once its type name is
    // added here, and the test then fails until some sample uses it.
    for (const char* type :
         {"MeshProgress", "MaterialPropertyModifier", "PerformanceToggle", "ParticleAttractor", "ParticleNoiseVelocity",
          "ParticleRotate", "ParticleWaveVelocity", "ParticleWorldFacing", "ParticleForceArea", "ParticleProgress",
          "ParticleTrail", "AdvanceTrail", "FxLine", "FxParent", "FxPositionConstraint", "FxSpring", "FxUnparent",
          "CameraZoomSetter", "FxDrawQuad"}) {
        EXPECT_TRUE(used.count(type)) << type;
    }
}

TEST_F(SampleTemplatesTest, TheBeamIsFoundAsFxlineAndTheBarIsBuilt)
{
    engine::GameObject* beam = engine::TemplateLibrary::Shared().Instantiate("asset/fx/fxline_beam");
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(beam->Name().find("fxline"), std::string::npos);
    EXPECT_NE(beam->GetComponent<FxLine>(), nullptr);
    engine::GameObject* bar = engine::TemplateLibrary::Shared().Instantiate("asset/fx/fx_timer_bar");
    auto* progress = bar->GetComponent<MeshProgress>();
    ASSERT_NE(progress, nullptr);
    progress->SetValue(0.5f);
    // The mesh and its samples are read only after a frame has run with the new value.
    engine.Frame(0.1);
    ASSERT_NE(progress->BuiltMesh(), nullptr);
    EXPECT_EQ(progress->WorldSamples().size(), 21u);
}

// Every row of the sample effect table names a built template that builds
// without a complaint, as EffectObject loads it.
TEST_F(SampleTemplatesTest, EveryEffectRowNamesABuiltEffectTemplate)
{
    testing_support::installBuiltResources();
    GameDataInternal::Instance().LoadDesignDataFromAsset("en");
    GameData::Instance().LoadDesignDataFromBundle("en");
    DesignAssetSource::SetCurrent(nullptr);
    ASSERT_NE(EffectDataPacket::Instance(), nullptr) << "the build compiles the sample design data";
    engine::ResourceStore::Shared().SetRoot(testing_support::resourceDir());
    // Spot check that the lookup by id works before the loop below walks the raw list.
    for (int id : {10, 20, 30}) EXPECT_NE(GameData::Instance().GetEffectData(id), nullptr) << "row " << id;
    for (const auto& effect : EffectDataPacket::Instance()->DataList) {
        // A fresh capture per row, so an error is reported against the row that caused it. A
        // missing template stops the test, while logged errors let the remaining rows be checked.
        testing_support::LogCapture log;
        engine::GameObject* instance = engine::TemplateLibrary::Shared().Instantiate(effect.AssetName);
        ASSERT_NE(instance, nullptr) << "effect row " << effect.id << " names \"" << effect.AssetName.str() << "\"";
        EXPECT_TRUE(log.Lines(engine::LogType::Error).empty()) << "effect row " << effect.id;
        engine::Object::Destroy(instance);
    }
}

} // namespace
} // namespace game
