/*
 * Checks a bone group that bends the vertices of a grid sprite. A bone pulls the vertices within
 * its radius by a weight that falls with their distance, and the sprite is refilled only while
 * bones move. MakeGroup builds the sprite, the group and its bones; tests then move bones, run
 * frames and look at the vertices or the fill counters. Frames matter because a move is answered
 * one frame late.
 */
#include "WidgetTestScene.h"

#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISprite.h"
#include "panels/QXGridFillBones.h"

namespace {

using game::QXGridFillBones;
using Bone = QXGridFillBones::Bone;

class GridFillBonesTest : public widget_testing::WidgetScene {
protected:
    // A grid sprite with a bone group below it; bones at `rests` with
    // object scale (radius, power, 1).
    QXGridFillBones* MakeGroup(std::vector<std::pair<glm::vec3, glm::vec3>> bonesAt) {
        sprite = MakeWith<engine::UISprite>("portrait");
        sprite->SetType(engine::SpriteType::Grid);
        sprite->SetDimensions(80, 80);
        sprite->SetGrid(4, 4);
        engine::GameObject* object = Make("bones", &sprite->GetGameObject());
        // Kept inactive until the bones are listed, so the group finds them complete when it is
        // first enabled.
        object->SetActive(false);
        auto* group = object->AddComponent<QXGridFillBones>();
        for (const auto& [rest, scale] : bonesAt) {
            engine::GameObject* bone = Make("bone", object);
            bone->GetTransform().SetLocalPosition(rest);
            bone->GetTransform().SetLocalScale(scale);
            Bone entry;
            entry.transform = &bone->GetTransform();
            // The rest position is stored apart from the transform, so that moving the bone later
            // leaves a displacement to measure.
            entry.bindPos = rest;
            group->bones.push_back(entry);
        }
        object->SetActive(true);
        Run(1);
        return group;
    }
    engine::UISprite* sprite = nullptr;
};

TEST(GridFillBone, InfluenceFallsOffByThePowerAndIsZeroFromTheRadius) {
    Bone bone;
    bone.influence = 40.0f;
    struct Case {
        float power, distance, weight;
    };
    // The weight is (1 - distance / radius) raised to the power: with radius 40, distance 20 and
    // power 2 it is 0.5 * 0.5 = 0.25. Power 0 gives 1 inside the radius and 0 from it on, a case
    // of its own because 0 to the power 0 would count as 1.
    for (const Case& c : {Case{2, 0, 1}, Case{2, 20, 0.25f}, Case{2, 40, 0}, Case{2, 55, 0}, Case{1, 30, 0.25f},
                          Case{0, 20, 1}, Case{0, 40, 0}, Case{0, 80, 0}}) {
        bone.power = c.power;
        EXPECT_FLOAT_EQ(bone.GetInfluence({c.distance, 0.0f, 0.0f}), c.weight) << c.power << " at " << c.distance;
    }
    // A radius of 0 must give 0 even at the bone itself, where distance / radius would be 0 / 0.
    bone.influence = 0.0f;
    EXPECT_EQ(bone.GetInfluence({}), 0.0f);
    EXPECT_FLOAT_EQ(Bone::Magnitude({3.0f, 4.0f, 12.0f}), 5.0f) << "z is ignored";
}

TEST_F(GridFillBonesTest, ANegativePowerCountsAsOneAndAZeroPowerGivesNothingBeyondTheRadius) {
    // Scale x becomes the radius and y the power, so both bones reach 40 units, with powers given
    // as -1 and 0.
    QXGridFillBones* group = MakeGroup({{{0, 0, 0}, {40, -1, 1}}, {{0, 0, 0}, {40, 0, 1}}});
    EXPECT_FLOAT_EQ(group->bones[0].power, 1.0f);
    EXPECT_FLOAT_EQ(group->bones[0].GetInfluence({40, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(group->bones[1].GetInfluence({40, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(group->bones[1].GetInfluence({1000, 0, 0}), 0.0f);
}

TEST_F(GridFillBonesTest, AMovedBoneMovesAVertexAtItsRestHalfWayAndADeactivatedOneNoLonger) {
    // A vertex of the 4 x 4 grid over 80 x 80 sits at (0, 0): the centre.
    QXGridFillBones* group = MakeGroup({{{0, 0, 0}, {10, 1, 1}}});
    EXPECT_EQ(group->sprite.Get(), sprite) << "the parent's sprite";
    auto centre = [&] {
        for (const auto& v : sprite->Geometry().vertices)
            if (std::abs(v.position.x - 4.0f) < 1e-3f && std::abs(v.position.y) < 1e-3f) return true;
        return false;
    };
    // Grid points lie 20 apart and the radius is 10, so only the centre vertex follows. Its weight
    // is 1, and it goes half of the bone's 8 units.
    group->bones[0].transform->SetLocalPosition({8.0f, 0.0f, 0.0f});
    Run(3);
    EXPECT_TRUE(centre()) << "moved by (4, 0)";
    group->bones[0].transform->GetGameObject().SetActive(false);
    // If the bone still counted, the vertex would now be at 8; it must be back at exactly (0, 0).
    group->bones[0].transform->SetLocalPosition({16.0f, 0.0f, 0.0f});
    Run(3);
    bool atRest = false;
    for (const auto& v : sprite->Geometry().vertices) atRest = atRest || (v.position == glm::vec2(0.0f));
    EXPECT_TRUE(atRest) << "a deactivated bone moves nothing";
}

TEST_F(GridFillBonesTest, StillBonesStopTheRebuildAFrameAfterTheLastMove) {
    QXGridFillBones* group = MakeGroup({{{0, 0, 0}, {30, 1, 1}}, {{20, 0, 0}, {30, 2, 1}}});
    // Each frame draws the sprite, which refills it when it changed.
    auto Run = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(FrameTime);
            sprite->Geometry();
        }
    };
    Run(3);
    const std::uint64_t still = sprite->FillCount();
    Run(5);
    EXPECT_EQ(sprite->FillCount(), still) << "nothing moves, nothing is rebuilt";
    group->bones[1].transform->SetLocalPosition({22.0f, 1.0f, 0.0f});
    Run(1);
    Run(1);  // the move is answered in the next frame
    const std::uint64_t moved = sprite->FillCount();
    EXPECT_GT(moved, still);
    Run(4);
    EXPECT_EQ(sprite->FillCount(), moved);
    // The weights come from the rest layout, which moving a bone leaves alone, so one computation
    // lasts for the whole test.
    EXPECT_EQ(group->InfluenceFills(), 1) << "the influences are kept while the layout stays";
}

TEST_F(GridFillBonesTest, TheFirstCheckOfAFrameAnswersForThePreviousOne) {
    QXGridFillBones* group = MakeGroup({{{0, 0, 0}, {30, 1, 1}}});
    Run(2);
    EXPECT_FALSE(group->IsBoneChanged()) << "already checked this frame by the group";
    // Indexes below 0 or past the single bone answer false, and index 0 does because its bone is
    // active.
    EXPECT_FALSE(group->IsBoneIndexDisable(-1));
    EXPECT_FALSE(group->IsBoneIndexDisable(5));
    EXPECT_FALSE(group->IsBoneIndexDisable(0));
}

} // namespace
