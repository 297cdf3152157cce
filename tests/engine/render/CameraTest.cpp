/*
 * Checks cameras together with the parts that depend on them: projection to the screen and back,
 * picking by ray, layer masks, and the list of cameras in drawing order. The fixture fixes the
 * screen size and owns the engine in which the objects live. Points go from the world to the
 * screen and return as points or as rays into Physics. The last test changes the scene step by
 * step and compares the camera list with a plain walk over all objects.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Physics.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Camera;
using engine::GameObject;

// Failures are reported at these lines and not at the caller, so what has to tell the calls apart.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static and decides the aspect ratio and the pixel results, so it is set
    // anew for each test.
    void SetUp() override { engine::Screen::SetSize(720, 1280); }
    // Stands above and behind the origin, pitched 50 degrees down, so that points near the origin
    // lie in front of it. The orthographic size is set for both projections.
    Camera* makeCamera(Camera::Projection projection) {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform().SetPosition({1.0f, 8.0f, -6.0f});
        object->GetTransform().SetEulerAngles({50.0f, 10.0f, 0.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->SetProjection(projection);
        camera->SetOrthographicSize(6.0f);
        return camera;
    }
    engine::Engine engine;
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsForBothProjections) {
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, 0, 3.5f}, {-2.5f, 1.0f, -3.5f}, {0.3f, 2.0f, 1.0f}};
    for (auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        Camera* camera = makeCamera(projection);
        for (const auto& point : points) {
            const glm::vec3 screen = camera->WorldToScreenPoint(point);
            // The z of the screen point carries the depth; x and y alone would only name a line
            // through the world.
            expectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f, "screen round trip");
            const glm::vec3 viewport = camera->WorldToViewportPoint(point);
            expectNear(camera->ViewportToWorldPoint(viewport), point, 1e-3f, "viewport round trip");
            EXPECT_NEAR(viewport.x * 720.0f, screen.x, 1e-2f);
        }
        camera->SetEnabled(false);
    }
}

TEST_F(CameraTest, WhatTheCameraLooksAtSitsInTheMiddleOfItsView) {
    GameObject* object = GameObject::Create("Camera");
    object->GetTransform().SetPosition({0, 10, 0});
    // Looking straight down, the usual +Y up hint would lie along the view, so +Z is given as the
    // top of the picture.
    object->GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
    auto* camera = object->AddComponent<Camera>();
    const glm::vec3 centre = camera->WorldToViewportPoint({0, 0, 0});
    // The middle of the viewport is (0.5, 0.5), and z is the distance of 10 from camera to target.
    expectNear(centre, {0.5f, 0.5f, 10.0f}, 1e-4f, "target");
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 0}).x, 0.5f) << "world +x is to the right";
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 1}).y, 0.5f) << "the up hint is up on screen";
    camera->SetProjection(Camera::Projection::Orthographic);
    camera->SetOrthographicSize(5.0f);
    // Size 5 shows 10 units from bottom to top, so 5 units up from the centre is 0.5 + 5 / 10 = 1.
    EXPECT_NEAR(camera->WorldToViewportPoint({0, 0, 5}).y, 1.0f, 1e-4f) << "orthographic size is half the view height";
}

TEST_F(CameraTest, CopyFromTakesEverySettingAndThePose) {
    Camera* source = makeCamera(Camera::Projection::Orthographic);
    source->SetDepth(4);
    source->SetCullingMask(1u << 15);
    source->SetClearFlags(Camera::ClearFlags::DepthOnly);
    auto* copy = GameObject::Create("Copy")->AddComponent<Camera>();
    copy->CopyFrom(*source);
    // Changed after the copy, so these two show that the copy has values of its own: 128 is the
    // bit of layer 7, and the source keeps depth 4.
    copy->SetDepth(2);
    copy->SetCullingMask(128);
    EXPECT_TRUE(copy->Orthographic());
    EXPECT_FLOAT_EQ(copy->OrthographicSize(), 6.0f);
    EXPECT_EQ(copy->GetClearFlags(), Camera::ClearFlags::DepthOnly);
    expectNear(copy->GetTransform().Position(), source->GetTransform().Position(), 1e-5f, "pose");
    EXPECT_FALSE(copy->DrawsLayer(15));
    EXPECT_TRUE(copy->DrawsLayer(7));
    const auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    // The copy was made later but has depth 2 against 4, so depth decides and not age.
    EXPECT_EQ(all[0], copy) << "cameras come in order of depth";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstOneTaggedSo) {
    // Without a tagged camera there is no main camera, and an untagged one is not used instead.
    // The last check shows the same for a tagged camera that is disabled.
    EXPECT_EQ(Camera::Main(), nullptr);
    makeCamera(Camera::Projection::Perspective);
    Camera* tagged = makeCamera(Camera::Projection::Perspective);
    tagged->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ARayFromATouchPicksTheFrontCollider) {
    Camera* camera = makeCamera(Camera::Projection::Perspective);
    auto* back = GameObject::Create("Back")->AddComponent<engine::BoxCollider>();
    back->GetTransform().SetPosition({0, 0, 0});
    auto* front = GameObject::Create("Front")->AddComponent<engine::SphereCollider>();
    // On the line from the camera to the back box, nearer the camera.
    const glm::vec3 eye = camera->GetTransform().Position();
    // Halfway along the line, so one ray passes through both colliders.
    front->GetTransform().SetPosition(eye + (glm::vec3(0) - eye) * 0.5f);
    const glm::vec3 touch = camera->WorldToScreenPoint({0, 0, 0});

    auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(touch));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, front);
    // Half the way is the sphere's centre, about 5.02 of 10.05 units; the hit is on its surface
    // and so a little nearer.
    EXPECT_LT(hit->distance, glm::length(eye) * 0.5f);

    front->GetGameObject().SetLayer(5);
    // The mask has all bits but the one for layer 5, so the ray goes on to the box behind.
    hit = engine::Physics::Raycast(camera->ScreenPointToRay(touch), 1000.0f, ~(1u << 5));
    ASSERT_TRUE(hit) << "a layer mask leaves the front collider out";
    EXPECT_EQ(hit->collider, back);
    // Two ways to take a collider out of the raycast: its object is inactive, or the collider
    // itself is disabled.
    front->GetGameObject().SetActive(false);
    back->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Raycast(camera->ScreenPointToRay(touch)));
}

TEST_F(CameraTest, RotatedAndScaledBoxesAreHitWhereTheyAre) {
    auto* box = GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    box->GetTransform().SetEulerAngles({0, 45, 0});
    box->GetTransform().SetLocalScale({2, 2, 2});
    // The box's corner points along -x after a 45 degree turn: sqrt(2) out.
    const engine::Ray ray{{-5, 0, 0}, {1, 0, 0}};
    auto hit = engine::Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    // The unit box scaled by 2 reaches 1 from its centre to a side and 1.414 to an edge, so the
    // ray hits after about 3.586.
    EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(2.0f), 1e-3f);
    // The top of the box is at y = 1, so a ray at y = 3 passes over it.
    EXPECT_FALSE(engine::Physics::Raycast({{-5, 3, 0}, {1, 0, 0}}));
    EXPECT_FALSE(engine::Physics::Raycast(ray, 2.0f)) << "beyond the maximum distance";
}

} // namespace

#include "engine/render/LayerMask.h"

namespace {

TEST(LayerMaskTest, TheProjectsLayersHaveTheirNumbers) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Game"), 15);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI3D"), 16);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Scene"), 10);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Overlay"), 7);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);
    // An unknown name must add no bit. Its layer number is -1, and shifting by that is undefined
    // in C++.
    EXPECT_EQ(engine::LayerMask::GetMask({"Game", "Overlay", "Nowhere"}), (1u << 15) | 128u);
    EXPECT_EQ(engine::LayerMask::LayerToName(15), "Game");
    // A mask has 32 bits, so 40 is no layer and gives an empty name.
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
}

} // namespace

#include "engine/core/Object.h"

#include <algorithm>
#include <functional>

namespace {

TEST_F(CameraTest, AllCamerasAreTheEnabledCamerasOfActiveObjectsByDepthThenInTheWorldsOrder) {
    // What a walk over every object of the world gives.
    const auto walked = [] {
        std::vector<Camera*> cameras;
        // Only Enabled is tested here; the walk relies on FindObjectsOfType to leave out inactive
        // objects.
        for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
            if (camera->Enabled()) cameras.push_back(camera);
        // Stable, so cameras of equal depth stay in the order of the walk, which is the order the
        // list promises.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
        return cameras;
    };
    // The order in which the objects are made is the world's order. The cameras are added in a
    // different one, so a list kept in order of adding would fail the first step.
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Camera* onSecond = second->AddComponent<Camera>();
    // Made later, on the older object: before the second's in the world's order.
    Camera* onFirst = first->AddComponent<Camera>();
    // Two cameras on one object follow each other in the order they were added.
    Camera* alsoOnFirst = first->AddComponent<Camera>();
    Camera* onHidden = hidden->AddComponent<Camera>();
    // The youngest object: last of equal depths.
    Camera* onChild = GameObject::Create("child", &second->GetTransform())->AddComponent<Camera>();
    // One change to the scene and the list expected after it. The pointers in expected are only
    // compared, so they may outlive the cameras they name.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<Camera*> expected;
    };
    // The steps build on one another: each expected list includes all changes made before it, so a
    // step cannot be moved or left out alone.
    const Step steps[] = {
        {"equal depths keep the world's order", [] {}, {onFirst, alsoOnFirst, onSecond, onChild}},
        {"a lower depth comes first", [&] { onSecond->SetDepth(-1); }, {onSecond, onFirst, alsoOnFirst, onChild}},
        {"a disabled camera is left out", [&] { onFirst->SetEnabled(false); }, {onSecond, alsoOnFirst, onChild}},
        {"a camera woken when its object is shown", [&] { hidden->SetActive(true); },
         {onSecond, alsoOnFirst, onHidden, onChild}},
        {"a hidden parent hides its child's", [&] { second->SetActive(false); }, {alsoOnFirst, onHidden}},
        {"shown again", [&] { second->SetActive(true); }, {onSecond, alsoOnFirst, onHidden, onChild}},
        {"a destroyed camera goes at once", [&] { engine::Object::Destroy(alsoOnFirst); },
         {onSecond, onHidden, onChild}},
        {"and after the sweep", [&] { engine.Frame(1.0 / 30.0); }, {onSecond, onHidden, onChild}},
        {"a destroyed object takes its camera", [&] {
             // Destroy only marks the object; the frame that follows sweeps it away, and the list
             // is checked after both.
             engine::Object::Destroy(hidden);
             engine.Frame(1.0 / 30.0);
         },
         {onSecond, onChild}},
        {"enabled again with a lower depth, tied: the world's order", [&] {
             onFirst->SetEnabled(true);
             // Both now have depth -1. The first object is older than the second, so its camera
             // leads although it was enabled last.
             onFirst->SetDepth(-1);
         },
         {onFirst, onSecond, onChild}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Camera::AllCameras(), step.expected) << step.what;
        // The fixed list pins the right answer and the walk shows that the list agrees with the
        // scene as it now stands.
        EXPECT_EQ(Camera::AllCameras(), walked()) << step.what;
    }
}

} // namespace
