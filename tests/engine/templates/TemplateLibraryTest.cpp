/*
 * Writes small JSON templates into a temporary folder and checks the object trees that
 * TemplateLibrary builds from them. The fixture sets up one chain: the folder backs a
 * ResourceStore, and the store and a ComponentRegistry go into the library, which takes a resource
 * name without its .json ending. The Marker component shows when properties are read and how
 * references are resolved. A template with a broken structure gives null, while a wrong value in a
 * sound one is recorded as an error and the rest is still built.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAutoReplay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SetRenderQueue.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/TemplateValues.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using engine::GameObject;

// A component of a higher layer, with a reference to another object of its
// template and a value that must be there when it wakes.
class Marker final : public engine::Component {
public:
    int number = 0;
    // The -1 is neither the default nor the template's 7, so it shows whether Awake ran at all.
    int numberWhenAwake = -1;
    engine::Ref<GameObject> partner;

protected:
    // Takes a copy of number at wake time; it equals the template's value only if properties are
    // read before Awake.
    void Awake() override { numberWhenAwake = number; }
};

// Builds a fresh folder, engine, registry and library for each test, so templates and
// registrations do not carry over.
class TemplateLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Marker is added after the library was built, which works only as long as the library
        // looks into this registry and not into a copy.
        registry.Register<Marker>("Marker", [](Marker& m, const nlohmann::json& p, engine::TemplateContext& context) {
            // An absent or mistyped value gives an empty optional, and the member keeps its
            // default.
            if (auto n = engine::TemplateValues::Int(p, "number", context)) m.number = *n;
            if (auto ref = engine::TemplateValues::String(p, "partner", context))
                context.Resolve(*ref, [&m](GameObject& target) { m.partner = &target; });
        });
        // One template for several tests: a reference to an inactive grandchild, a nested name
        // path, and a glow child with mesh, material and particles.
        write("prefabs/Cell.json", R"({
          "name": "Cell", "position": [1, 2, 3], "layer": 15,
          "components": [ { "type": "Marker", "number": 7, "partner": "@edges/top" } ],
          "children": [
            { "name": "edges", "children": [
                { "name": "top", "active": false,
                  "components": [ { "type": "LineRenderer", "startWidth": 0.5, "positions": [[0,0,0],[1,0,0]] } ] },
                { "name": "left" } ] },
            { "name": "glow", "components": [
                { "type": "MeshFilter", "mesh": "quad", "size": [2, 1] },
                { "type": "MeshRenderer", "material": { "shader": "Tactics/Additive", "floats": { "_Opacity": 0.5 } } },
                { "type": "ParticleSystem", "maxParticles": 12, "simulationSpace": "world", "bursts": [ { "count": 5 } ] } ] }
          ] })");
        write("gui/panels/Panel_test.json", R"({ "name": "Panel_test", "children": [ { "name": "title" } ] })");
    }
    void write(const std::string& path, const std::string& text) {
        const auto file = dir.path() / path;
        // Makes the folders in between, since an ofstream does not create them and would fail
        // without an exception.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The members are built in this order and destroyed in reverse: the store needs the folder and
    // the library needs the store and the registry, so the folder has to come first and the
    // library last.
    testing_support::TempDir dir;
    engine::Engine engine;
    engine::ResourceStore store{dir.path()};
    // RegisterEngineComponents fills a registry passed to it, so a lambda wraps it to give the
    // member a ready value. The built-in types are known before SetUp adds Marker.
    engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::RegisterEngineComponents(r);
        return r;
    }();
    engine::TemplateLibrary library{store, registry};
};

TEST_F(TemplateLibraryTest, ATemplateIsInstantiatedByNameWithItsComponentsAndProperties) {
    GameObject* cell = library.Instantiate("prefabs/Cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Name(), "Cell");
    EXPECT_EQ(cell->Layer(), 15);
    // The position in the file is local to the parent; the (1, 2, 3) is read back as such.
    EXPECT_EQ(cell->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(cell->ActiveInHierarchy());
    auto* marker = cell->GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->number, 7);
    EXPECT_EQ(marker->numberWhenAwake, 7) << "components wake after their properties are read";

    engine::Transform* top = cell->GetTransform().Find("edges/top");
    ASSERT_TRUE(top) << "optional parts are found by name path";
    // The name path reaches an inactive object as well, so hidden parts can be looked up and
    // switched on later.
    EXPECT_FALSE(top->GetGameObject().ActiveSelf());
    // "@edges/top" is a path from the root of the template, though the reference is written on the
    // root's own component.
    EXPECT_EQ(marker->partner.Get(), &top->GetGameObject()) << "references resolve to the new tree";
    EXPECT_FLOAT_EQ(top->GetGameObject().GetComponent<engine::LineRenderer>()->startWidth, 0.5f);
    EXPECT_EQ(top->GetGameObject().GetComponent<engine::LineRenderer>()->PositionCount(), 2);
    // A path that leads nowhere gives null, which is how a caller learns that an optional part is
    // absent.
    EXPECT_EQ(cell->GetTransform().Find("edges/missing"), nullptr);

    auto* glow = cell->GetTransform().Find("glow");
    auto* particles = glow->GetGameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->MaxParticles(), 12);
    EXPECT_EQ(particles->Settings().simulationSpace, engine::SimulationSpace::World);
    EXPECT_FLOAT_EQ(glow->GetGameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetFloat("_Opacity"), 0.5f);
}

TEST_F(TemplateLibraryTest, InstancesAreDeepCopiesThatShareOnlyTheirMaterials) {
    GameObject* a = library.Instantiate("prefabs/Cell");
    // The second instance is placed under the first, so a lookup or reference that strayed outside
    // its own tree would show up below.
    GameObject* b = library.Instantiate("prefabs/Cell", &a->GetTransform());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->Parent(), a);
    a->GetComponent<Marker>()->number = 99;
    EXPECT_EQ(b->GetComponent<Marker>()->number, 7);
    EXPECT_NE(a->GetTransform().Find("edges/top"), b->GetTransform().Find("edges/top"));
    // The reference has to lead to b's own "top"; pointing into a would mean that the target was
    // shared between instances.
    EXPECT_EQ(b->GetComponent<Marker>()->partner.Get(), &b->GetTransform().Find("edges/top")->GetGameObject());
    auto* glowA = a->GetTransform().Find("glow")->GetGameObject().GetComponent<engine::MeshRenderer>();
    auto* glowB = b->GetTransform().Find("glow")->GetGameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(glowA->SharedMaterial(), glowB->SharedMaterial());
    // GetMaterial gives this renderer a material of its own before the change, whereas
    // SharedMaterial is the one both hold. Writing through the shared one would fade both glows.
    glowA->GetMaterial()->SetFloat("_Opacity", 0.0f);
    EXPECT_FLOAT_EQ(glowB->SharedMaterial()->GetFloat("_Opacity"), 0.5f) << "a piece's own copy leaves the others";
}

TEST_F(TemplateLibraryTest, PanelTemplatesUseTheSameMechanism) {
    GameObject* panel = library.Instantiate("gui/panels/Panel_test");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetTransform().Find("title"));
    // Exists answers for a name without building any objects.
    EXPECT_TRUE(library.Exists("gui/panels/Panel_test"));
    EXPECT_FALSE(library.Exists("gui/panels/Panel_none"));
}

TEST_F(TemplateLibraryTest, DamagedMissingAndEscapingTemplatesAreRefused) {
    write("prefabs/Broken.json", R"({ "name": "Broken", "components": [ )");
    // An unknown component type refuses the whole template, unlike a bad property value, which
    // costs only that property.
    write("prefabs/Unknown.json", R"({ "name": "Unknown", "components": [ { "type": "Teleporter" } ] })");
    // The name of the root is required, even where the rest of the JSON is valid.
    write("prefabs/Nameless.json", R"({ "children": [] })");
    EXPECT_EQ(library.Instantiate("prefabs/Broken"), nullptr);
    EXPECT_EQ(library.Instantiate("prefabs/Unknown"), nullptr);
    EXPECT_EQ(library.Instantiate("prefabs/Nameless"), nullptr);
    EXPECT_EQ(library.Instantiate("prefabs/Missing"), nullptr);
    // Names that climb out of the resource root or start at the root of the file system are
    // refused like missing ones.
    EXPECT_EQ(library.Instantiate("../outside"), nullptr);
    EXPECT_EQ(library.Instantiate("/etc/passwd"), nullptr);
}

TEST_F(TemplateLibraryTest, BadValuesAreReportedAndTheRestStillLoads) {
    write("prefabs/Odd.json", R"({ "name": "Odd", "position": "here",
        "components": [ { "type": "Marker", "number": "seven", "partner": "@nowhere" },
                        { "type": "ParticleSystem", "maxParticles": 5 } ] })");
    // Load gives the template itself, which is needed here because the error list is kept on it
    // and not on the objects it makes.
    auto loaded = library.Load("prefabs/Odd");
    ASSERT_TRUE(loaded);
    GameObject* odd = loaded->Instantiate();
    ASSERT_TRUE(odd);
    // The text "seven" is not an integer, so number stays at its default of 0.
    EXPECT_EQ(odd->GetComponent<Marker>()->number, 0);
    EXPECT_EQ(odd->GetComponent<engine::ParticleSystem>()->MaxParticles(), 5);
    // The three are the position that is text, the number that is text and the partner that names
    // no object. They are read after Instantiate, since a reference needs the finished tree to be
    // found missing.
    EXPECT_EQ(loaded->LastErrors().size(), 3u);
}

TEST_F(TemplateLibraryTest, TemplatesDeeperThanTheLimitAreRefused) {
    std::string deep = R"({"name":"leaf"})";
    // Each pass wraps an object and an array around the text, so 80 passes leave 81 nested objects
    // and 161 levels of JSON.
    for (int i = 0; i < 80; ++i) deep = R"({"name":"n","children":[)" + deep + "]}";
    // Parse is called directly on the text, so no file or library lookup can be the cause of the
    // refusal.
    EXPECT_FALSE(engine::ObjectTemplate::Parse(deep, "deep", registry));
}

TEST_F(TemplateLibraryTest, EffectTemplatesCarryTheReplayAndRenderQueueComponents) {
    write("fx/Glow.json", R"({
      "name": "Glow",
      "components": [
        { "type": "MeshFilter", "mesh": "quad" },
        { "type": "MeshRenderer", "material": { "shader": "Tactics/Additive", "renderQueue": 3000 } },
        { "type": "Animator", "states": [ { "name": "show", "loop": false,
            "curves": [ { "property": "ScaleX", "keys": [[0, 0], [1, 1]] } ] } ] },
        { "type": "ClipAutoReplay" },
        { "type": "SetRenderQueue", "renderQueue": 3500 } ] })");
    GameObject* glow = library.Instantiate("fx/Glow");
    ASSERT_TRUE(glow);
    ASSERT_TRUE(glow->GetComponent<engine::ClipAutoReplay>());
    auto* setter = glow->GetComponent<engine::SetRenderQueue>();
    ASSERT_TRUE(setter);
    EXPECT_EQ(setter->renderQueue, 3500);
    // 40 frames of 0.05 second make two seconds, twice the length of the clip, whose keys run from
    // 0 to 1.
    engine.StepFrames(40, 0.05);
    // The material was written with queue 3000; the setter's 3500 has replaced it by the time the
    // frames have run.
    EXPECT_EQ(glow->GetComponent<engine::MeshRenderer>()->SharedMaterial()->RenderQueue(), 3500);
    // The state does not loop, so without the replay component its normalized time would have
    // reached 1 and not fallen back.
    EXPECT_LT(glow->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f)
        << "two seconds in, the one-second show clip is playing again";
    // A second instance still gets its own setter with the template's value after the first one
    // has been running.
    EXPECT_EQ(library.Instantiate("fx/Glow")->GetComponent<engine::SetRenderQueue>()->renderQueue, 3500);
}

TEST_F(TemplateLibraryTest, AnAnimatorOfItsOwnStatesCarriesBoolParametersAndTransitions) {
    // The first transition names the state it leaves. The second has no "from", so it is not tied
    // to a starting state and applies while "shown" is playing.
    write("fx/Sign.json", R"({
      "name": "Sign",
      "components": [
        { "type": "Animator",
          "states": [ { "name": "hidden", "loop": true }, { "name": "shown", "loop": true } ],
          "parameters": { "isVisible": false },
          "transitions": [ { "from": "hidden", "to": "shown", "when": { "isVisible": true } },
                           { "to": "hidden", "when": { "isVisible": false } } ] } ] })");
    GameObject* sign = library.Instantiate("fx/Sign");
    ASSERT_TRUE(sign);
    auto* animator = sign->GetComponent<engine::Animator>();
    animator->SetBool("isVisible", true);
    // SetBool only stores the parameter; the transition is taken when the animator is stepped, so
    // one frame has to pass before the state is read.
    engine.StepFrames(1, 0.05);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("shown"));
    animator->SetBool("isVisible", false);
    engine.StepFrames(1, 0.05);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hidden"));

    write("fx/BadSign.json", R"({
      "name": "BadSign",
      "components": [
        { "type": "Animator",
          "states": [ { "name": "hidden" } ],
          "parameters": { "isVisible": 1 },
          "transitions": [ { "to": "gone" }, { "to": "hidden", "when": { "isShaking": true } } ] } ] })");
    auto loaded = library.Load("fx/BadSign");
    ASSERT_TRUE(loaded);
    // Instantiated before the errors are counted, because the states, parameters and transitions
    // are read when the animator is set up.
    ASSERT_TRUE(loaded->Instantiate()) << "the rest still loads";
    EXPECT_EQ(loaded->LastErrors().size(), 3u) << "a number for a bool, an unknown state, an unknown parameter";
}

} // namespace
