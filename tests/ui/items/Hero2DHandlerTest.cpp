/*
 * Drives the 2D unit portrait through its model, names, marks, effects and opacity, using rows of
 * the game data as input. SetHero picks the model from the unit's row and keeps the loaded one
 * when the same model is asked for again, so some tests compare object pointers across two calls.
 * Effect visibility depends on two things together, the static high performance setting and the
 * alive state. That setting outlives a test, so the fixture switches it off again at the end.
 */
#include "ItemsFixture.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/LogCapture.h"
#include "ui/items/Hero2DHandler.h"
#include "ui/items/WyVipMark.h"

#include <algorithm>

namespace items_testing {
namespace {

using game::Hero2DHandler;

constexpr int Tower = 2101;        // flag 16, model 5221 (5222 in the enemy colour)
constexpr int WrenAutumn = 612;    // model 5112, an effect on its head
constexpr int Alden = 601;

// The mark of the game-hall edition, as its screens will fill it.
class RecordingVip final : public game::WyVipMark {
public:
    void SetInfo(bool isYear, bool isSuper, int vipLevel) override {
        year = isYear;
        super = isSuper;
        level = vipLevel;
    }
    bool year = false, super = false;
    // Starting at -1 lets a stored level be told from no call at all.
    int level = -1;
};

class Hero2DHandlerTest : public ItemsTest {
protected:
    // Wires up the widget by hand: the parts are children of one object on UILayer, and the first
    // test expects the loaded model to take that layer too. The recording mark sits on gpWyVip
    // itself.
    Hero2DHandlerTest() {
        engine::GameObject* object = engine::GameObject::Create("model2D", &root->GetTransform());
        object->SetLayer(UILayer);
        widget = object->AddComponent<Hero2DHandler>();
        auto part = [object](const char* name) {
            engine::GameObject* made = engine::GameObject::Create(name, &object->GetTransform());
            made->SetLayer(UILayer);
            return made;
        };
        widget->frame = part("frame")->AddComponent<engine::UISprite>();
        widget->Name = part("name")->AddComponent<engine::UILabel>();
        widget->heroName = part("heroName")->AddComponent<engine::UILabel>();
        widget->unknowMark = part("unknown");
        widget->gpWyVip = part("vip");
        vip = widget->gpWyVip->AddComponent<RecordingVip>();
        widget->rootObj = part("root");
        Run(1);
    }
    // The setting is static and shared by the whole run; left on, it would hide the effects in
    // whichever test comes next.
    ~Hero2DHandlerTest() override { game::ClientPrefs::SetHighPerformanceMode(false); }

    // Only for ids that have a row, as the result is dereferenced directly; 123456 below does not
    // go through it.
    static int ModelOf(int unit) { return game::GameData::Instance().GetMonsterData(unit)->modelid2d; }

    Hero2DHandler* widget = nullptr;
    RecordingVip* vip = nullptr;
};

TEST_F(Hero2DHandlerTest, AnEnemyWithTheTeamColourLoadsTheNextModelAndAFriendItsOwn) {
    // Pins the table value the test builds on: a friend gets 5221 and an enemy 5221 + 1 = 5222.
    ASSERT_EQ(ModelOf(Tower), 5221);
    widget->SetHero(Tower, true, "them");
    EXPECT_EQ(widget->ModelID(), 5222);
    ASSERT_NE(widget->Model(), nullptr);
    EXPECT_EQ(widget->Model()->Parent(), widget->rootObj.Get());
    EXPECT_EQ(widget->Model()->Layer(), UILayer);
    EXPECT_EQ(widget->Name->Text(), "them");
    EXPECT_EQ(widget->heroName->Text(), std::string(game::GameData::Instance().GetMonsterData(Tower)->name));
    EXPECT_FALSE(widget->unknowMark->ActiveSelf());
    widget->SetHero(Tower, false, "us");
    EXPECT_EQ(widget->ModelID(), 5221);
    widget->SetHero(Alden, true, "");
    EXPECT_EQ(widget->ModelID(), ModelOf(Alden)) << "no team colour: the same model for an enemy";
}

TEST_F(Hero2DHandlerTest, TheSameModelIsKeptWithItsMaterialCopyAndEffects) {
    widget->SetHero(WrenAutumn, false, "a");
    engine::GameObject* model = widget->Model();
    ASSERT_NE(model, nullptr);
    const auto material = widget->ModelMaterial();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(widget->ModelMesh(), nullptr);
    EXPECT_EQ(widget->ModelMesh()->SharedMaterial(), material) << "the mesh draws the widget's own copy";
    ASSERT_EQ(widget->Effects().size(), 1u);
    // The address matters, not only the count: effects destroyed and made again would still be one
    // in number.
    engine::GameObject* effect = widget->Effects()[0].Get();
    widget->SetHero(WrenAutumn, true, "b");
    EXPECT_EQ(widget->Model(), model);
    EXPECT_EQ(widget->ModelMaterial(), material);
    ASSERT_EQ(widget->Effects().size(), 1u);
    EXPECT_EQ(widget->Effects()[0].Get(), effect);
    EXPECT_EQ(widget->Name->Text(), "b");
}

TEST_F(Hero2DHandlerTest, IdZeroClearsTheNamesAndShowsTheUnknownMarkButKeepsTheModel) {
    widget->SetHero(Alden, false, "me");
    engine::GameObject* model = widget->Model();
    // The mark is switched on first so that id 0 has something to hide.
    widget->gpWyVip->SetActive(true);
    widget->SetHero(0, false, "ignored");
    EXPECT_EQ(widget->Name->Text(), "");
    EXPECT_EQ(widget->heroName->Text(), "");
    EXPECT_FALSE(widget->gpWyVip->ActiveSelf());
    EXPECT_TRUE(widget->unknowMark->ActiveSelf());
    EXPECT_EQ(widget->Model(), model);
}

TEST_F(Hero2DHandlerTest, AUnitWithoutARowIsLoggedAndChangesNothing) {
    widget->SetHero(Alden, false, "me");
    // Capture starts after the valid unit is set, leaving the log to the call with the missing
    // row.
    testing_support::LogCapture log;
    widget->SetHero(123456, false, "other");
    const auto warnings = log.Lines(engine::LogType::Warning);
    // Other warnings may be present; one line containing the id is enough, and on failure the
    // whole list is printed.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("No Monster Data for 123456") != std::string::npos;
    })) << ::testing::PrintToString(warnings);
    EXPECT_EQ(widget->Name->Text(), "me");
    EXPECT_EQ(widget->ModelID(), ModelOf(Alden));
}

TEST_F(Hero2DHandlerTest, HighPerformanceModeHidesTheEffectsAndADeadUnitsStayHidden) {
    widget->SetHero(WrenAutumn, false, "");
    ASSERT_EQ(widget->Effects().size(), 1u);
    engine::GameObject* effect = widget->Effects()[0].Get();
    EXPECT_TRUE(effect->ActiveSelf());
    game::ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_FALSE(effect->ActiveSelf());
    game::ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_TRUE(effect->ActiveSelf());
    widget->SetAliveState(false);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->ModelMaterial()->GetFloat("_Saturation"), 0.0f) << "grey";
    // The round trip through the setting would show the effect again if leaving the mode looked
    // only at the setting and not at the alive state.
    game::ClientPrefs::SetHighPerformanceMode(true);
    game::ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_FALSE(effect->ActiveSelf()) << "dead: the effect stays hidden";
    widget->SetAliveState(true);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->ModelMaterial()->GetFloat("_Saturation"), 1.0f);
}

TEST_F(Hero2DHandlerTest, AWidgetMadeInHighPerformanceModeShowsNoEffects) {
    game::ClientPrefs::SetHighPerformanceMode(true);
    widget->SetHero(WrenAutumn, false, "");
    // The effect is still created in this mode, only inactive, so the count stays 1.
    ASSERT_EQ(widget->Effects().size(), 1u);
    EXPECT_FALSE(widget->Effects()[0]->ActiveSelf());
}

TEST_F(Hero2DHandlerTest, AlphaZeroHidesTheMeshAndAHalfFadesIt) {
    widget->SetHero(Alden, false, "");
    ASSERT_NE(widget->ModelMesh(), nullptr);
    widget->SetAlpha(0.0f);
    EXPECT_FALSE(widget->ModelMesh()->GetGameObject().ActiveSelf());
    // Going from 0 to 0.5 has to bring the mesh object back as well as set _Opacity.
    widget->SetAlpha(0.5f);
    EXPECT_TRUE(widget->ModelMesh()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(widget->ModelMaterial()->GetFloat("_Opacity"), 0.5f);
    EXPECT_FLOAT_EQ(widget->GetAlpha(), 0.5f);
}

TEST_F(Hero2DHandlerTest, BordersVipMarkAndNames) {
    // Ranks count from 0 and frames from 1, so rank 2 gives frame 3. A minion border is used as it
    // stands: 4 gives frame 4.
    widget->SetRank(2);
    EXPECT_EQ(widget->frame->SpriteName(), "hero_frame_big_3");
    widget->SetRank(6);
    EXPECT_EQ(widget->frame->SpriteName(), "hero_frame_big_3") << "no such rank: nothing";
    widget->SetMinionBorder(4);
    EXPECT_EQ(widget->frame->SpriteName(), "hero_frame_big_4");
    // 0 empties the sprite name, unlike rank 6 above, which leaves the old frame.
    widget->SetMinionBorder(0);
    EXPECT_EQ(widget->frame->SpriteName(), "");
    widget->SetWyVip(true, false, 3);
    EXPECT_TRUE(vip->year);
    EXPECT_EQ(vip->level, 3);
    widget->SetName("p");
    widget->SetHeroName("u");
    EXPECT_EQ(widget->Name->Text(), "p");
    EXPECT_EQ(widget->heroName->Text(), "u");
}

} // namespace
} // namespace items_testing
