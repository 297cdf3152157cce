/*
 * Drives the animation machine of a ModelObject that has a 3D and a 2D model, both built in memory
 * by an asset class that registers itself as the shared instance. Requests go in through SetAnim;
 * Frames then advances the engine and lets the piece react after each frame. The outcome is read
 * from the playing type, the lock, the start and end events, the active models and the rotation of
 * the 3D model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DesignRows.h"
#include "rules/board/ModelAssets.h"
#include "rules/board/ModelObject.h"
#include "design/ModelDataPacket.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestSupport.h"
#include "support/DesignValues.h"

namespace game {
namespace {

// SetAnim takes numbers and not these names; the tests pair type 2 with "attack" and type 7 with
// "skill2".
const char* const kStates[] = {"idle", "attack", "hit", "into", "skill2", "walk", "die"};

// Models whose animators override the base controller's placeholder clips
// for the states they have; model 1 is a 3D figure without "skill2", model 2 a
// 2D figure with every state.
class AnimatedAssets : public ModelAssets {
public:
    AnimatedAssets() { SetInstance(this); }
    // Clearing the shared instance keeps later code from reaching an asset object that no longer
    // exists.
    ~AnimatedAssets() override { SetInstance(nullptr); }

    engine::GameObject* InstantiateObject(const std::string& path, const std::string&, engine::Transform* parent) override
    {
        engine::GameObject* instance = engine::GameObject::Create(path, parent);
        engine::GameObject* model = engine::GameObject::Create("model", &instance->GetTransform());
        // The end of the path decides which figure is built. The 3D one alone gets the "switch"
        // and "turn" children, and the tests move "turn" by hand in place of an animation.
        if (path.ends_with("m1")) {
            engine::GameObject::Create("switch", &model->GetTransform());
            engine::GameObject::Create("turn", &model->GetTransform());
        }
        auto base = std::make_shared<engine::AnimatorController>("base");
        std::vector<std::shared_ptr<engine::AnimationClip>> placeholders;
        for (const char* state : kStates) {
            // An override is keyed by the clip object and not by its name, so the placeholders are
            // kept for the second loop.
            placeholders.push_back(std::make_shared<engine::AnimationClip>(state));
            base->AddState(state, placeholders.back());
        }
        auto overrides = std::make_shared<engine::AnimatorOverrideController>(base);
        for (const auto& placeholder : placeholders) {
            // Without an override the state still exists in the base controller but has just its
            // placeholder clip, and that is how a model counts as lacking it.
            if (path.ends_with("m1") && placeholder->Name() == "skill2") {
                continue;
            }
            auto clip = std::make_shared<engine::AnimationClip>(placeholder->Name() + "_own");
            // One second per clip means that 40 frames of 0.05 s, two seconds together, are enough
            // for a one-shot to end.
            clip->SetLength(1.0f);
            overrides->SetOverride(placeholder, clip);
        }
        instance->AddComponent<engine::Animator>()->SetController(overrides);
        return instance;
    }
    std::shared_ptr<engine::Material> LoadMaterial(const std::string&, const std::string&) override { return nullptr; }
};

ModelGameData Row(int id)
{
    ModelGameData row;
    row.id = id;
    row.AssetName = testing_support::HeldText("asset/model/m" + std::to_string(id));
    return row;
}

class Animation : public ::testing::Test {
protected:
    Animation()
    {
        piece.Set3DModel(1);
        piece.Set2DModel(2);
        piece.onAnimStart.Subscribe(BattleEvent<int>::Handler::Of(this, 1, [this](int h) { started.push_back(h); }));
        piece.onAnimEnd.Subscribe(BattleEvent<int>::Handler::Of(this, 2, [this](int h) { ended.push_back(h); }));
    }

    // The end event carries this hash of the state name rather than the type number, so the
    // recorded values are compared with Hash("attack") and not with 2.
    static int Hash(const char* name) { return engine::Animator::StringToHash(name); }
    // Frames of the engine, each followed by the machine's step.
    void Frames(int count, double seconds)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(seconds);
            piece.V_UpdateAfter();
        }
    }

    // Members are built from top to bottom, so the engine, the assets and the rows exist before
    // the piece and are destroyed after it. The constructor body runs last and can therefore set
    // the models.
    engine::Engine engine;
    AnimatedAssets assets;
    testing::DesignRows<ModelDataPacket> rows{{Row(1), Row(2)}};
    ModelObject piece;
    std::vector<int> started;
    std::vector<int> ended;
};

TEST_F(Animation, AOneShotPlaysOnceOverTheLockAndEndsWhenIdleReturns)
{
    // The looping request takes the lock. The one-shot plays over it and leaves the lock at 1, so
    // idle is what returns when the attack clip is over.
    piece.SetAnim(1, true, 1.0f, false);
    piece.SetAnim(2, false, 1.0f, false);
    EXPECT_EQ(piece.AnimPlaying().type, 2);
    EXPECT_EQ(piece.AnimLock(), 1);
    Frames(40, 0.05); // the attack clip lasts one second
    EXPECT_EQ(piece.AnimPlaying().type, 1);
    EXPECT_EQ(ended, std::vector<int>{Hash("attack")});
}

TEST_F(Animation, TheEntranceIsNotCutByAHitUnlessItInterrupts)
{
    piece.SetAnim(1, true, 1.0f, false);
    piece.SetAnim(5, false, 1.0f, false);
    // The hit is refused while the entrance, type 5, is playing. The same request with the last
    // argument true gets through and drops the lock from 1 to 0, yet idle still loops afterwards.
    piece.SetAnim(3, false, 1.0f, false);
    EXPECT_EQ(piece.AnimPlaying().type, 5);
    piece.SetAnim(3, false, 1.0f, true);
    EXPECT_EQ(piece.AnimPlaying().type, 3);
    EXPECT_EQ(piece.AnimLock(), 0) << "an interrupting request clears the lock";
    Frames(40, 0.05);
    EXPECT_EQ(piece.AnimPlaying().type, 1);
    EXPECT_TRUE(piece.AnimPlaying().loop);
}

TEST_F(Animation, AskingOnceForTheLockedAnimationReturnsToIdle)
{
    piece.SetAnim(11, true, 2.0f, false);
    EXPECT_EQ(piece.AnimLock(), 11);
    // A request without loop for the type that holds the lock counts as its release: the lock goes
    // from 11 to 1 and idle plays at once, with no frame in between.
    piece.SetAnim(11, false, 1.0f, false);
    EXPECT_EQ(piece.AnimLock(), 1);
    EXPECT_EQ(piece.AnimPlaying().type, 1);
}

TEST_F(Animation, AStateTheThreeDModelLacksPlaysOnTheTwoDModel)
{
    // The result is a set of bits, one for each model that has its own clip for the state. Where
    // both bits are set, the 3D model is the one shown.
    EXPECT_EQ(piece.FindAnimType(Hash("skill2")), ModelObject::TYPE_2D);
    EXPECT_EQ(piece.FindAnimType(Hash("attack")), ModelObject::TYPE_3D | ModelObject::TYPE_2D);
    piece.SetAnim(7, false, 1.0f, false);
    EXPECT_TRUE(piece.Model2D()->ActiveSelf());
    EXPECT_FALSE(piece.Model3D()->ActiveSelf());
    piece.SetAnim(2, false, 1.0f, false);
    EXPECT_TRUE(piece.Model3D()->ActiveSelf()) << "the 3D model plays what it has";
}

TEST_F(Animation, UnknownTypesDoNothing)
{
    piece.SetAnim(13, false, 1.0f, false);
    // Even a looping request leaves the lock at 0 when its type is unknown.
    piece.SetAnim(0, true, 1.0f, false);
    EXPECT_EQ(piece.AnimPlaying().type, 0);
    EXPECT_EQ(piece.AnimLock(), 0);
    EXPECT_TRUE(started.empty());
}

TEST_F(Animation, AnInactivePieceKeepsTheLockForWhenItIsShown)
{
    piece.root()->GetGameObject().SetActive(false);
    // While the piece is inactive the request just stores the lock. The first frame after it
    // becomes active again starts the animation from it.
    piece.SetAnim(11, true, 1.0f, false);
    EXPECT_EQ(piece.AnimPlaying().type, 0);
    piece.root()->GetGameObject().SetActive(true);
    Frames(1, 0.05);
    EXPECT_EQ(piece.AnimPlaying().type, 11);
}

// The 3D figure turns to its target yaw only while its animation holds the
// "turn" marker out, and looks ahead again when the marker comes back.
TEST_F(Animation, TheTurnMarkerTurnsTheThreeDModelWithADeadBand)
{
    engine::Transform& turn = *piece.Model3D()->GetTransform().Find("turn");
    auto yawIs = [this](float degrees) {
        const glm::quat expected = engine::Transform::EulerToRotation({0.0f, degrees, 0.0f});
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1. For the same reason -270 degrees matches 90.
        return std::abs(glm::dot(piece.Model3D()->GetTransform().LocalRotation(), expected)) > 0.9999f;
    };
    piece.SetRotate({1, 0});
    EXPECT_FLOAT_EQ(piece.TargetYaw(), -270.0f);
    piece.SetAnim(2, false, 1.0f, false);
    EXPECT_TRUE(yawIs(0.0f)) << "nothing turns at once";

    // The marker counts as out at x -0.8 and as back at -0.2; at -0.5, between the two, the last
    // facing holds. Each position gets eight frames, 0.4 s, to take effect.
    turn.SetLocalPosition({-0.8f, 0.0f, 0.0f});
    Frames(8, 0.05);
    EXPECT_TRUE(yawIs(-270.0f));

    turn.SetLocalPosition({-0.5f, 0.0f, 0.0f});
    Frames(8, 0.05);
    EXPECT_TRUE(yawIs(-270.0f)) << "inside the dead band nothing changes";

    turn.SetLocalPosition({-0.2f, 0.0f, 0.0f});
    Frames(8, 0.05);
    EXPECT_TRUE(yawIs(0.0f));
}

TEST_F(Animation, ANewThreeDStateLooksAheadAgainAtOnce)
{
    engine::Transform& turn = *piece.Model3D()->GetTransform().Find("turn");
    piece.SetRotate({0, -1});
    piece.SetAnim(2, false, 1.0f, false);
    turn.SetLocalPosition({-0.9f, 0.0f, 0.0f});
    Frames(8, 0.05);
    // The marker is still out at -0.9, but a new state resets the facing without waiting for a
    // frame.
    piece.SetAnim(3, false, 1.0f, false);
    const glm::quat ahead = engine::Transform::EulerToRotation({0.0f, 0.0f, 0.0f});
    EXPECT_GT(std::abs(glm::dot(piece.Model3D()->GetTransform().LocalRotation(), ahead)), 0.9999f);
}

} // namespace
} // namespace game
