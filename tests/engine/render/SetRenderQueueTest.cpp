/*
 * Drives SetRenderQueue through engine frames and checks which material the neighbouring renderer
 * ends up with. Objects share one material in queue 3000; a setter is added, one frame runs, and
 * the setter either leaves the renderer alone or hands it a copy in the wanted queue. Later steps
 * destroy the object or the setter and run another frame, to see that the copy is freed.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SetRenderQueue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::GameObject;
using engine::Material;
using engine::SetRenderQueue;

// Each test gets a fresh engine, built before SetUp runs, and a fresh material. The expected
// queues are all relative to the 3000 set here.
class SetRenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetFixedDeltaTime(1000.0f);
        shared = std::make_shared<Material>("Tactics/Unlit");
        shared->SetRenderQueue(3000);
    }
    engine::MeshRenderer* Quad(const char* name) {
        auto* object = GameObject::Create(name);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::make_shared<engine::Mesh>(engine::Mesh::Quad(1, 1)));
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return renderer;
    }
    engine::Engine engine;
    // Counts as one owner in the use_count check, next to each renderer that still holds the
    // material.
    std::shared_ptr<Material> shared;
};

TEST_F(SetRenderQueueTest, AnObjectWithoutARendererOnlySwitchesItOff) {
    auto* setter = GameObject::Create("empty")->AddComponent<SetRenderQueue>();
    EXPECT_TRUE(setter->Enabled());
    engine.Frame(0.02);
    EXPECT_FALSE(setter->Enabled());
    EXPECT_EQ(setter->OwnMaterial(), nullptr);
}

TEST_F(SetRenderQueueTest, TheSameQueueKeepsTheSharedMaterial) {
    auto* renderer = Quad("same");
    // renderQueue stays at its default, so this test relies on that default counting as the same
    // queue as the 3000 from SetUp.
    auto* setter = renderer->GetGameObject().AddComponent<SetRenderQueue>();
    engine.Frame(0.02);
    EXPECT_EQ(renderer->SharedMaterial(), shared);
    EXPECT_EQ(setter->OwnMaterial(), nullptr) << "no copy is made";
    EXPECT_FALSE(setter->Enabled());
}

TEST_F(SetRenderQueueTest, AnotherQueueGivesTheRendererACopyThatGoesWithTheObject) {
    auto* camera = GameObject::Create("camera");
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<engine::Camera>();
    auto* raised = Quad("raised");
    auto* plain = Quad("plain");
    auto* setter = raised->GetGameObject().AddComponent<SetRenderQueue>();
    // Set after AddComponent but before the frame: the setter has to read the value during the
    // frame, not when it is added.
    setter->renderQueue = 4000;
    engine.Frame(0.02);

    // A weak pointer, so that the test itself does not keep the copy alive; the expired() check at
    // the end depends on this.
    const std::weak_ptr<Material> copy = raised->SharedMaterial();
    ASSERT_NE(copy.lock(), shared);
    EXPECT_EQ(copy.lock(), setter->OwnMaterial());
    EXPECT_EQ(copy.lock()->RenderQueue(), 4000);
    EXPECT_EQ(shared->RenderQueue(), 3000) << "the shared material is left alone";
    EXPECT_EQ(plain->SharedMaterial(), shared);
    EXPECT_FALSE(setter->Enabled());

    // Headless, since only the order of the queued items matters. The raised quad was created
    // before the plain one, so creation order would give 4000, 3000; the expected 3000, 4000 shows
    // that the queue number decides.
    auto device = engine::RenderDevice::Create({.logicalWidth = 32, .logicalHeight = 32, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem system(*device);
    engine::RenderQueue queue;
    engine::DrawList list;
    system.BuildQueue(*view, queue);
    queue.Emit(list, {0, 0, 32, 32});
    std::vector<int> queues;
    for (const auto& item : queue.Items()) queues.push_back(item.queue);
    EXPECT_EQ(queues, (std::vector<int>{3000, 4000})) << "the raised quad draws last, in its new queue";

    engine::Object::Destroy(&raised->GetGameObject());
    engine.Frame(0.02);
    EXPECT_TRUE(copy.expired()) << "destroying the object freed the copy";
    EXPECT_EQ(shared.use_count(), 2) << "the test and the plain quad";
}

TEST_F(SetRenderQueueTest, AParticleSystemIsRaisedThroughItsRenderer) {
    auto* object = GameObject::Create("sparks");
    object->AddComponent<engine::ParticleSystem>();
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(shared);
    object->AddComponent<SetRenderQueue>()->renderQueue = 3100;
    engine.Frame(0.02);
    EXPECT_EQ(renderer->SharedMaterial()->RenderQueue(), 3100);
}

TEST_F(SetRenderQueueTest, RemovingTheComponentAloneGivesTheRendererItsSharedMaterialBack) {
    auto* renderer = Quad("raised");
    auto* setter = renderer->GetGameObject().AddComponent<SetRenderQueue>();
    // Lower than the shared 3000, so moving a material to an earlier queue makes a copy too.
    setter->renderQueue = 2000;
    engine.Frame(0.02);
    const std::weak_ptr<Material> copy = renderer->SharedMaterial();
    ASSERT_EQ(copy.lock()->RenderQueue(), 2000);
    // Only the component goes; the object and its renderer live on, so the renderer must be given
    // the shared material again before the copy can expire.
    engine::Object::Destroy(setter);
    engine.Frame(0.02);
    EXPECT_EQ(renderer->SharedMaterial(), shared);
    EXPECT_TRUE(copy.expired());
}

} // namespace
