/*
 * Checks what a unit's entrance does to its models and that all of it is undone afterwards.
 * Spawning lifts the 3D figure and its border from the Game layer to UI3D and starts the entry
 * effect. When the entrance ends or another animation cuts it short, the layers go back and the
 * effect disappears. The fixture joins a board, an engine, fake models and effects and a temporary
 * preference store, since the high performance setting decides whether the effect plays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "FakeModelEffects.h"
#include "rules/board/CharObject.h"
#include "rules/board/ModelObject.h"
#include "core/ClientPrefs.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "support/TestSupport.h"

namespace game {
namespace {

constexpr int kEntryEffect = 9;

// Monster 1 has a 3D figure (model 20), a border (30) and an entry effect;
// monster 2 the same without an entry effect; monster 3 only a 2D figure.
std::vector<MonsterGameData> Monsters()
{
    MonsterGameData figure;
    figure.id = 1;
    figure.chartype = TARGET_TYPE::MINION;
    figure.modelid3d = 20;
    figure.borderid = 30;
    figure.intofx = kEntryEffect;
    // The border is copied along with the rest, so the three monsters differ only in their figure
    // and entry effect.
    MonsterGameData plain = figure;
    plain.id = 2;
    plain.intofx = 0;
    MonsterGameData flat = figure;
    flat.id = 3;
    flat.modelid3d = 0;
    flat.modelid2d = 21;
    return {figure, plain, flat};
}

class UnitEntrance : public ::testing::Test {
protected:
    // ClientPrefs works on the store and vault of this fixture. High performance mode starts
    // switched off because it would suppress the entry effect.
    UnitEntrance()
    {
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
        ClientPrefs::SetHighPerformanceMode(false);
        assets.animatedStates = {"idle", "into", "hit"};
    }
    // Runs before the members are destroyed, so ClientPrefs lets go of the store and the vault
    // while both still exist.
    ~UnitEntrance() override { ClientPrefs::Attach(nullptr, nullptr); }

    // A unit of the local team with its models, making its entrance.
    CharObject& Enter(int dataID, MapVector pos = {1, 1})
    {
        // The models have to exist before SpawnChar, which starts the entrance and moves them to
        // another layer.
        CharObject& unit = board.Unit(pos, 1, 1, dataID);
        unit.SetAllModel();
        unit.SpawnChar(false);
        return unit;
    }
    // Frames of the engine, each followed by the unit's animation step.
    void Frames(CharObject& unit, int count)
    {
        // A frame lasts 0.05 seconds, so 30 of them make 1.5 seconds and outlast the one-second
        // entrance. The unit is not stepped by the engine here, hence the call after each frame.
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.05);
            unit.V_UpdateAfter();
        }
    }
    static engine::GameObject* EntryEffect(const CharObject& unit)
    {
        // Null stands for a unit without the effect point as well as for a point with no entry
        // effect below it. The effect is found by its name, "fx9" for ID 9.
        engine::Transform* point = unit.GetEffectHP(ModelObject::EffectPositionType::Default_3D);
        engine::Transform* effect = point ? point->Find("fx" + std::to_string(kEntryEffect)) : nullptr;
        return effect ? &effect->GetGameObject() : nullptr;
    }
    // The layer of an object and of the renderer's object below it.
    static void ExpectOnLayer(engine::GameObject* object, const char* layer, const char* what)
    {
        ASSERT_NE(object, nullptr) << what;
        const int expected = engine::LayerMask::NameToLayer(layer);
        EXPECT_EQ(object->Layer(), expected) << what;
        // Looks at the first child only; further children may be on other layers.
        if (object->ChildCount() > 0) {
            EXPECT_EQ(object->ChildAt(0)->Layer(), expected) << what << "'s parts";
        }
    }

    testing_support::TempDir dir;
    engine::MemoryCredentialStore vault;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Engine engine;
    testing::FakeAssets assets;
    testing::FakeEffects effects;
    testing::BoardFixture board;
    testing::DesignRows<ModelDataPacket> models{
        {testing::ModelRow(20), testing::ModelRow(21), testing::ModelRow(30)}};
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
};

TEST_F(UnitEntrance, TheEntranceShowsTheFigureItsEffectAndItsBorderOverTheBoardUntilItEnds)
{
    CharObject& unit = Enter(1);
    ASSERT_EQ(unit.AnimPlaying().type, 5);
    ExpectOnLayer(unit.Model3D(), "UI3D", "the figure");
    ExpectOnLayer(unit.Border(), "UI3D", "the border");
    engine::GameObject* effect = EntryEffect(unit);
    ExpectOnLayer(effect, "UI3D", "the entry effect");
    // The fatal check inside ExpectOnLayer returns from that helper alone, so the pointer is
    // checked again here before it is used.
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf()) << "the entry effect plays";

    Frames(unit, 30); // the entrance lasts one second
    EXPECT_EQ(unit.AnimPlaying().type, 1) << "back to idle";
    ExpectOnLayer(unit.Model3D(), "Game", "the figure");
    ExpectOnLayer(unit.Border(), "Game", "the border");
    EXPECT_EQ(EntryEffect(unit), nullptr) << "the entry effect is gone with the entrance";
}

TEST_F(UnitEntrance, AnEntranceCutShortByAnotherAnimationStillPutsEverythingBack)
{
    CharObject& unit = Enter(1);
    // The layers have to be back right after this call, without waiting for a frame. The effect is
    // looked for after the next frame.
    unit.SetAnim(3, false, 1.0f, true); // an interrupting hit
    ExpectOnLayer(unit.Model3D(), "Game", "the figure");
    ExpectOnLayer(unit.Border(), "Game", "the border");
    engine.Frame(0.05);
    EXPECT_EQ(EntryEffect(unit), nullptr);
}

TEST_F(UnitEntrance, PartsOfTheBorderShownWithTheSceneryStayThere)
{
    // Enter is not used because the extra part must be added between building the models and
    // spawning.
    CharObject& unit = board.Unit({2, 2}, 1, 1, 1);
    unit.SetAllModel();
    ASSERT_NE(unit.Border(), nullptr);
    engine::GameObject* frame = engine::GameObject::Create("frame", &unit.Border()->GetTransform());
    const int scene = engine::LayerMask::NameToLayer("Scene");
    frame->SetLayer(scene);
    unit.SpawnChar(false);
    // Checked during the entrance and again after it: lifting must skip this part, and putting the
    // border back must not pull it to Game.
    EXPECT_EQ(frame->Layer(), scene);
    Frames(unit, 30);
    EXPECT_EQ(frame->Layer(), scene);
    // Holds for the border's first child, which is its own part and not the frame added above.
    ExpectOnLayer(unit.Border(), "Game", "the border");
}

TEST_F(UnitEntrance, WhatTheEntranceMovesDependsOnTheFigureTheEffectAndTheSetting)
{
    struct Case {
        int dataID;
        bool highPerformance;
        bool figureLifted;
        bool effect;
        const char* why;
    };
    // The border follows the 3D figure in all three cases. Monster 3 still has entry effect 9 in
    // its row, but without a 3D figure neither the effect nor the border's lift happens.
    const Case cases[] = {
        {1, true, true, false, "high performance plays no entry effect but still lifts the figure"},
        {2, false, true, false, "a monster without an entry effect"},
        {3, false, false, false, "a unit with only a 2D figure changes no layer"},
    };
    int column = 0;
    for (const Case& c : cases) {
        ClientPrefs::SetHighPerformanceMode(c.highPerformance);
        // The cases share one board, so each unit gets a cell of its own: (0, 3), (1, 3) and (2,
        // 3). The setting above must be made first, since the entrance starts in here.
        CharObject& unit = Enter(c.dataID, {column++, 3});
        EXPECT_EQ(EntryEffect(unit) != nullptr, c.effect) << c.why;
        const char* expected = c.figureLifted ? "UI3D" : "Game";
        if (unit.Model3D()) {
            ExpectOnLayer(unit.Model3D(), expected, c.why);
        }
        ExpectOnLayer(unit.Border(), expected, c.why);
        if (unit.Model2D()) {
            ExpectOnLayer(unit.Model2D(), "Game", c.why);
        }
    }
}

TEST_F(UnitEntrance, AFigureNotOnTheBoardLayerIsLeftWhereItIs)
{
    CharObject& unit = board.Unit({4, 4}, 1, 1, 1);
    unit.SetAllModel();
    const int overlay = engine::LayerMask::NameToLayer("Overlay");
    // Moved off the Game layer before spawning. The entrance then leaves out the effect and the
    // border's lift too, not just the figure's.
    unit.Model3D()->SetLayer(overlay);
    unit.SpawnChar(false);
    EXPECT_EQ(unit.Model3D()->Layer(), overlay);
    EXPECT_EQ(EntryEffect(unit), nullptr);
    ExpectOnLayer(unit.Border(), "Game", "the border");
}

} // namespace
} // namespace game
