// The instance pool, its give-backs and the overlay layer and camera.
#include "SkillFxFixture.h"

#include "rules/skills/SkillFx.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/templates/ObjectTemplate.h"
#include "effects/EffectLayers.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Follows instances out of the pool and back, and checks the layer and camera used for overlay
// effects. The pool keeps a list of slots for each template, and each used slot holds the id of
// the playback that owns it; a give-back counts only if its id still matches. Some tests take and
// release instances directly with made-up ids, others go through whole playbacks and wait some
// frames after a stop before they look. The pooling switch is shared by all tests, so the one that
// turns it off turns it on again.
class SkillFxPool : public SkillFxFixture {
protected:
    std::shared_ptr<const engine::ObjectTemplate> Load(const std::string& name)
    {
        return QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>("asset/fx/" + name);
    }
    // A live playback to own instances (ids 4, 5 and 6 stand for three).
    const SkillFxPlayer::Pool& PoolOf(const std::shared_ptr<const engine::ObjectTemplate>& prefab)
    {
        // at() throws when the template has no pool yet, so an instance must have been taken from
        // it first.
        return SkillFxPlayer::instance()->objectPool().at(SkillFxPlayer::TemplateId(prefab));
    }
};

TEST_F(SkillFxPool, SlotsAreReusedInOrderAndStaleGiveBacksAreIgnored)
{
    auto spark = Load("spark");
    ASSERT_TRUE(spark);
    GameObject* a = SkillFxPlayer::GetObjectFromPool(4, spark, "a", glm::vec3(1.0f), glm::quat(1, 0, 0, 0), "");
    GameObject* b = SkillFxPlayer::GetObjectFromPool(5, spark, "b", glm::vec3(2.0f), glm::quat(1, 0, 0, 0), "");
    ASSERT_TRUE(a && b && a != b);
    // The position in the list is the slot and the value is its owner: slot 0 belongs to 4, slot 1
    // to 5.
    EXPECT_EQ(PoolOf(spark).used, (std::vector<int>{4, 5}));
    EXPECT_EQ(a->GetTransform().Parent(), SkillFxPlayer::cachedTransform());

    SkillFxPlayer::ReleaseToPool(4, a);
    EXPECT_FALSE(a->ActiveSelf());
    GameObject* c = SkillFxPlayer::GetObjectFromPool(6, spark, "c", glm::vec3(3.0f), glm::quat(1, 0, 0, 0), "");
    // The freed slot 0 is taken before a new one is made, so the same object comes back with a new
    // name, place and owner.
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->Name(), "c(SkillFx)");
    EXPECT_EQ(c->GetTransform().Position(), glm::vec3(3.0f));
    EXPECT_EQ(PoolOf(spark).used, (std::vector<int>{6, 5}));

    // Id 4 no longer owns slot 0: its give-backs, timed or not, leave it be.
    SkillFxPlayer::ReleaseToPool(4, c);
    SkillFxPlayer::ReleaseToPool(4, c, 0.0f);
    // Gives the timed give-back room to run; without it the check would pass before it had a
    // chance to act.
    Run(0.3);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(PoolOf(spark).used, (std::vector<int>{6, 5}));
    // Giving back nothing is allowed.
    SkillFxPlayer::ReleaseToPool(4, nullptr);
}

TEST_F(SkillFxPool, AStoppedOldPlaybackNeitherFindsNorStopsTheInstanceItGaveBack)
{
    auto data = StartOf({Track("kept")});
    const int first = Play(data, Prepared());
    Run(Frame);
    // The pointer stays usable after the stop because the pool switches instances off and keeps
    // them.
    GameObject* instance = Shown("kept")[0];
    SkillFx::Stop(first, true);
    Run(0.2);
    ASSERT_FALSE(instance->ActiveSelf());

    const int second = Play(data, Prepared());
    Run(Frame);
    ASSERT_EQ(Shown("kept").size(), 1u);
    EXPECT_EQ(Shown("kept")[0], instance);
    // Both playbacks used the same object under the same name, so only the owner id tells them
    // apart. The old id must not reach what the second playback now holds.
    EXPECT_EQ(SkillFx::FindControlledTransform(first, "kept"), nullptr);
    SkillFx::Stop(first, true);
    Run(0.3);
    EXPECT_TRUE(instance->ActiveSelf());
    EXPECT_EQ(SkillFx::FindControlledTransform(second, "kept"), &instance->GetTransform());
}

TEST_F(SkillFxPool, ForcedInstancesGoBackAtTheirTimeOthersOnceTheirParticlesDie)
{
    Template("smoke", R"({"name": "smoke", "components": [
        {"type": "ParticleSystem", "looping": true, "rateOverTime": 50, "startLifetime": 0.35}]})");
    SkillFxData::EffectTrack forced = Track("forced");
    forced.prefab = "asset/fx/smoke";
    forced.duration = 0.5f;
    forced.forceDel = true;
    // A copy of the forced track, so the two differ only in name and in forceDel.
    SkillFxData::EffectTrack waits = forced;
    waits.name = "waits";
    waits.forceDel = false;
    Play(StartOf({forced, waits}), Prepared());
    Run(0.3);
    GameObject* smoke = Shown("waits")[0];
    // Makes sure there are live particles to wait for; without them both tracks would go back at
    // the same time.
    ASSERT_TRUE(smoke->GetComponent<engine::ParticleSystem>()->IsAlive(true));
    Run(0.25);
    // 0.3 + 0.25 = 0.55 s, just past the duration of 0.5 s: the forced instance is gone at once,
    // while the other has only stopped emitting.
    EXPECT_TRUE(Shown("forced").empty());
    ASSERT_EQ(Shown("waits").size(), 1u);
    EXPECT_FALSE(smoke->GetComponent<engine::ParticleSystem>()->EmissionEnabled() &&
                 smoke->GetComponent<engine::ParticleSystem>()->IsEmitting());
    // The last particles live 0.35 s; the pool looks every 0.1 s.
    ResetClock();
    while (!Shown("waits").empty() && Now() < 2.0) engine.Frame(Frame);
    // Emission ends at 0.5 s and the last particles die near 0.85 s, about 0.3 s after this clock
    // was reset at 0.55 s. The poll can add another 0.1 s, so both limits leave a margin.
    EXPECT_GT(Now(), 0.25);
    EXPECT_LT(Now(), 0.55);
}

TEST_F(SkillFxPool, AnAttachedInstanceGoesBackUnderThePlayerWithTheTemplatesScaleInactive)
{
    Template("big", R"({"name": "big", "scale": [2, 2, 2]})");
    GameObject* unit = GameObject::Create("unit");
    unit->GetTransform().SetPosition({3.0f, 0.0f, 1.0f});
    // The unit's scale differs from both 1 and the template's 2, so a scale picked up from the
    // unit would show after the give-back.
    unit->GetTransform().SetLocalScale(glm::vec3(0.5f));
    SkillFxData::EffectTrack attached = Track("att");
    attached.prefab = "asset/fx/big";
    attached.motion = SkillFxData::Motion::Parent;
    attached.depth = SkillFxData::Depth::MostTop;
    auto data = Prepared();
    data->caster = HardPoints(unit->GetTransform().Position(), &unit->GetTransform());
    const int id = Play(StartOf({attached}), data);
    Run(Frame);
    GameObject* instance = Shown("att")[0];
    EXPECT_EQ(instance->GetTransform().Parent(), &unit->GetTransform());
    // The depth sets the world height even under a parent: 8 plus a tenth of the unit's z of 1
    // gives 8.1.
    EXPECT_EQ(instance->GetTransform().Position(), glm::vec3(3.0f, 8.1f, 1.0f));
    SkillFx::Stop(id, true);
    Run(0.2);
    EXPECT_EQ(instance->GetTransform().Parent(), SkillFxPlayer::cachedTransform());
    // The template's own scale is put back, so the next borrower does not inherit what attaching
    // did to it.
    EXPECT_EQ(instance->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(instance->ActiveSelf());
}

TEST_F(SkillFxPool, UiLayerTemplatesGoToTheOverlayLayerDrawnByOneCopyOfTheMainCamera)
{
    Template("ui", R"({"name": "ui", "layer": 5, "children": [{"name": "glow", "active": false}]})");
    SkillFxData::EffectTrack overlay = Track("ui");
    overlay.prefab = "asset/fx/ui";
    auto overlays = [] {
        int count = 0;
        for (engine::Camera* camera : engine::Camera::AllCameras()) {
            if (camera->GetGameObject().Name() == SkillFxPlayer::OverlayCameraName) ++count;
        }
        return count;
    };

    // No main camera yet: the layer changes, no camera is made.
    Play(StartOf({overlay}), Prepared());
    Run(Frame);
    GameObject* first = Shown("ui(SkillFx)")[0];
    EXPECT_EQ(first->Layer(), 7);
    // The layer change reaches children too, including one that is inactive.
    EXPECT_EQ(first->ChildAt(0)->Layer(), 7);
    // There is no main camera to copy yet, so the overlay camera has to wait for a later overlay
    // object.
    EXPECT_EQ(overlays(), 0);

    GameObject* main = GameObject::Create("Main Camera");
    main->SetLayer(15);
    main->SetTag("MainCamera");
    main->GetTransform().SetPosition({0.0f, 10.0f, -4.0f});
    engine::Camera* camera = main->AddComponent<engine::Camera>();
    camera->SetProjection(engine::Camera::Projection::Orthographic);
    camera->SetOrthographicSize(6.0f);
    SkillFxPlayer::instance()->objectPool();
    Play(StartOf({overlay, overlay}), Prepared());
    Run(Frame);
    // Two more overlay tracks in one play still share a single camera.
    EXPECT_EQ(overlays(), 1);
    engine::Camera* copy = SkillFxPlayer::instance()->gameOverlayCamera();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Depth(), 2.0f);
    // 128 is 1 << 7: the copy draws layer 7 and nothing else.
    EXPECT_EQ(copy->CullingMask(), 128u);
    EXPECT_EQ(copy->OrthographicSize(), 6.0f);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(0.0f, 10.0f, -4.0f));
    for (GameObject* placed : Shown("ui(SkillFx)")) EXPECT_EQ(placed->Layer(), 7);

    GameObject* hit = GameObject::Create("counter");
    SkillFx::ApplyOverlayLayer(*hit);
    EXPECT_EQ(hit->Layer(), 7);
    EXPECT_EQ(overlays(), 1);

    // The board's counter-attack effect goes the same way: with the camera
    // gone (a new scene), the next overlay object makes it again.
    engine::Object::Destroy(&copy->GetGameObject());
    engine.Frame(Frame);
    GameObject* counter = GameObject::Create("counter hit");
    game::ApplyOverlayLayer(*counter);
    EXPECT_EQ(counter->Layer(), 7);
    // Exactly one again: the destroyed copy is no longer listed, and the other entry point has
    // made a new one.
    EXPECT_EQ(overlays(), 1);
}

TEST_F(SkillFxPool, WithPoolingOffEveryPlacementIsNewAndEveryGiveBackDestroys)
{
    // Must come before the play, since it decides how the instance is made.
    SkillFxPlayer::SetEnablePool(false);
    auto data = StartOf({Track("free")});
    const int first = Play(data, Prepared());
    Run(Frame);
    GameObject* instance = Shown("free")[0];
    // An unpooled instance stands at the top of the scene, not under the player.
    EXPECT_EQ(instance->GetTransform().Parent(), nullptr);
    SkillFx::Stop(first, true);
    Run(0.2);
    // The instance is destroyed this time, so the test searches by name and no longer touches the
    // old pointer.
    EXPECT_TRUE(Shown("free").empty());
    EXPECT_TRUE(SkillFxPlayer::instance()->objectPool().empty());
    // The switch is static and would otherwise stay off for later tests in the same process.
    SkillFxPlayer::SetEnablePool(true);
}

} // namespace
} // namespace game::testing
