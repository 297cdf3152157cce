// The battle HUD opened from its template over a battle scene.

#include "battle/BattleComponents.h"
#include "battle/SceneFixture.h"
#include "battle/TutorialState.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "scenes/SceneStage.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "panels/EquipmentWidgets.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "panels/TextWidgets.h"

#include <utility>
#include <vector>

namespace game::testing {
namespace {

// Opens the battle HUD through the panel manager over a battle scene and checks what it shows and
// what it hands on. Tests on the fixture call OpenHud first: it registers the components, builds a
// UI root, runs frames and hooks the HUD's touch input and board codes to the fixture's members.
// The tests then call the HUD's handlers directly and step the engine by 1/30 s wherever a refresh
// or a fade has to run. The tutorial tests at the end need no HUD; they work on static state,
// which they reset at both ends.
class PanelBattleTest : public SceneTest {
protected:
    explicit PanelBattleTest(bool viewMode = false) : SceneTest(true, viewMode) {}
    // The tweens and the tutorial flags are static state that would outlive the test. This body
    // runs while the engine member and the scene base still exist, as both are destroyed only
    // after it.
    ~PanelBattleTest() override
    {
        engine::TweenManager::Default().KillAll();
        PanelBattleTutorial::Reset();
    }

    // Gives null when the panel is not there after the frames, so callers assert on the result
    // before using it. The height sets both the root's manual height and the screen height, which
    // keeps the two in step.
    PanelBattle* OpenHud(int rootHeight = 1280)
    {
        // Registration has to come before the load, because the template's components are made
        // through this registry.
        RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        RegisterBattleComponents(engine::ComponentRegistry::Shared());
        RegisterBattleHudComponents(engine::ComponentRegistry::Shared());
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        auto* ui = root->AddComponent<engine::UIRoot>();
        ui->SetManualHeight(rootHeight);
        ui->SetScreenSize({720.0f, static_cast<float>(rootHeight)});
        root->AddComponent<SceneStage>()->SetUICamera(root);
        engine.Frame(1.0 / 30.0);
        PanelManager::Instance()->LoadPanelAndActive(PanelBattle::PanelName, root);
        for (int frame = 0; frame < 4; ++frame)
            engine.Frame(1.0 / 30.0);
        PanelBattle* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
        if (hud) {
            // The hooks capture the fixture and read its members at the time of the call. A test
            // therefore moves the finger by assigning to cell, and makes a pinch by setting
            // touches to 2.
            hud->touchCount = [this] { return touches; };
            hud->touchCell = [this] { return std::optional<MapVector>(cell); };
            hud->onBoardCode = [this](MapVector at, int code) { codes.emplace_back(at, code); };
        }
        return hud;
    }

    engine::Engine engine;
    int touches = 1;
    MapVector cell{0, 0};
    // Board codes in the order the HUD sent them, repeats included, so a test can compare the
    // whole sequence.
    std::vector<std::pair<MapVector, int>> codes;
};

TEST_F(PanelBattleTest, TheTemplateHasEveryPartAndTheAnchorsFollowTheRootHeight)
{
    PanelBattle* hud = OpenHud(1280);
    ASSERT_NE(hud, nullptr);
    // Comparing with an empty list, rather than asking for its size, prints the names of the
    // absent parts when it fails.
    EXPECT_EQ(hud->MissingParts(), std::vector<std::string>{});
    // Half of the 1280 root is 640: the top anchor stands 2 units beyond that and the bottom one 4
    // units beyond it.
    EXPECT_FLOAT_EQ(hud->transAnchorTop->GetTransform().LocalPosition().y, 642.0f);
    EXPECT_FLOAT_EQ(hud->transAnchorBtm->GetTransform().LocalPosition().y, -644.0f);
    EXPECT_EQ(BattleScreenServices::Instance() != nullptr, true) << "the units reach the screens while it is shown";
}

TEST_F(PanelBattleTest, ADragOverTheBoardReachesTheSceneAsCellCodes)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    engine::GameObject& area = *hud->MapAll;
    cell = {2, 3};
    hud->dragStartMap(area);
    hud->dragMap(area);
    cell = {2, 4};
    hud->dragMap(area);
    hud->dragMap(area);
    cell = {3, 4};
    hud->dragMap(area);
    hud->dragEndMap(area);
    // Six calls give four codes. The start and the first drag on {2, 3} together send one 3, each
    // newly entered cell sends a 4, the repeated drag on {2, 4} sends nothing, and the end sends a
    // 5 with the last cell.
    const std::vector<std::pair<MapVector, int>> expected{
        {{2, 3}, 3}, {{2, 4}, 4}, {{3, 4}, 4}, {{3, 4}, 5}};
    EXPECT_EQ(codes, expected);
    codes.clear();
    // With two touches the tap, the drag start and the long press must all stay silent.
    touches = 2;
    hud->touchMap(area);
    hud->dragStartMap(area);
    hud->OnLongPressMap(area);
    EXPECT_TRUE(codes.empty()) << "a pinch never reaches the battle";
}

TEST_F(PanelBattleTest, ThePlayerSeesTheMenuButtonAndTheMenuShowsNoVoiceOptionsWithoutPartners)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->btnMenu->ActiveSelf());
    EXPECT_FALSE(hud->btnView->ActiveSelf());
    EXPECT_EQ(hud->lbMenu->UIStringID, 31);
    // The options are read only after a frame has followed the dirty mark; the same pair of calls
    // is needed again after the player is added.
    hud->MarkUIDirty();
    engine.Frame(1.0 / 30.0);
    EXPECT_FALSE(hud->btnMenuOption[8]->ActiveSelf());
    EXPECT_FALSE(hud->btnMenuOption[9]->ActiveSelf());
    EXPECT_FLOAT_EQ(hud->gridbtnMenuOption->cellHeight, PanelBattle::MenuRows);

    // The added player is the only change between the two halves, so the two extra options and the
    // other row height must come from it.
    match.AddPlayer(3, 1);
    hud->MarkUIDirty();
    engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(hud->btnMenuOption[8]->ActiveSelf());
    EXPECT_TRUE(hud->btnMenuOption[9]->ActiveSelf());
    EXPECT_FLOAT_EQ(hud->gridbtnMenuOption->cellHeight, PanelBattle::MenuRowsWithPartners);
    // Every option stands above the menu's Close button, none overlapping the next.
    // In the menu page's units: the options stand in the grid, Close beside it.
    const float close = hud->btnMenuClose->GetTransform().LocalPosition().y;
    const float grid = hud->gridbtnMenuOption->GetTransform().LocalPosition().y;
    // Starts at the largest float so that the first option passes the spacing check. After that an
    // option at 200 requires the next one to be at 130 or lower, which also means the list must
    // run from top to bottom.
    float above = std::numeric_limits<float>::max();
    for (const auto& option : hud->btnMenuOption) {
        // A hidden option takes no part in the spacing, so it must not move the mark for the next
        // one.
        if (!option || !option->ActiveSelf()) continue;
        const float y = grid + option->GetTransform().LocalPosition().y;
        EXPECT_GT(y, close + 70.0f) << option->Name();
        EXPECT_LE(y, above - 70.0f) << option->Name();
        above = y;
    }
}

TEST_F(PanelBattleTest, TheRoundLabelShowsTheSubTurn)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    hud->MarkUIDirty();
    engine.Frame(1.0 / 30.0);
    // The expected text is built from the same string entry as the label's, so the check does not
    // depend on its wording.
    EXPECT_EQ(hud->lbRound->Text(),
              GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 20,
                                    std::to_string(BattleGlobal::Instance().CurSubTurnNumber())));
}

TEST_F(PanelBattleTest, TheBigTipShowsForASecondAndASecondCallRestartsIt)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    hud->SetBigTip("first");
    for (int frame = 0; frame < 24; ++frame)
        engine.Frame(1.0 / 30.0);
    hud->SetBigTip("second");
    // 24 frames are 0.8 s and 27 more are 0.9 s. At 1.7 s after the first call the tip is still
    // fully opaque, which is possible only if the second call began a new second.
    for (int frame = 0; frame < 27; ++frame)
        engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(hud->lbBigTip->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud->lbBigTip->Text(), "second");
    EXPECT_FLOAT_EQ(hud->lbBigTip->Alpha(), 1.0f) << "a full second before it fades";
    // Another 0.5 s makes 1.4 s since the second call, past the full second and the fade.
    for (int frame = 0; frame < 15; ++frame)
        engine.Frame(1.0 / 30.0);
    EXPECT_FALSE(hud->lbBigTip->GetGameObject().ActiveSelf());
}

TEST_F(PanelBattleTest, TheSkillTipKeepsItsTimeForTheSameTextUnlessForced)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // The first tip goes through the services instance and not the HUD pointer, which shows that
    // the instance leads to this HUD.
    BattleScreenServices::Instance()->SetSkillTip("aim", false);
    EXPECT_TRUE(hud->lbSkillTip->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud->lbSkillTip->Text(), "aim");
    // Zero alpha is a marker: restarting the tip would put it back to 1, so a value still at 0
    // proves that the repeated text was ignored.
    hud->lbSkillTip->SetAlpha(0.0f);
    hud->SetSkillTip("aim", false);
    EXPECT_FLOAT_EQ(hud->lbSkillTip->Alpha(), 0.0f) << "the same text changes nothing";
    hud->SetSkillTip("aim", true);
    EXPECT_FLOAT_EQ(hud->lbSkillTip->Alpha(), 1.0f);
}

// Runs the same HUD for a watcher. The view mode goes to the scene fixture's constructor, so it is
// settled before OpenHud builds anything.
class WatchedPanelBattleTest : public PanelBattleTest {
protected:
    WatchedPanelBattleTest() : PanelBattleTest(true) {}
};

TEST_F(WatchedPanelBattleTest, AWatcherSeesTheBackButtonAndNoTurnToEnd)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->btnView->ActiveSelf());
    EXPECT_FALSE(hud->btnMenu->ActiveSelf());
    EXPECT_EQ(hud->lbMenu->UIStringID, 30);
    // Asks for the whole hierarchy, because the button may be hidden through a parent while its
    // own flag is still on.
    EXPECT_FALSE(hud->UIBtnTurn->ActiveInHierarchy());
    // Opening the scene may already have sent messages, so the count is compared with itself and
    // not with zero.
    const std::size_t before = sender.sent.size();
    hud->OnClickFinishTurn(*hud->UIBtnTurn);
    EXPECT_EQ(sender.sent.size(), before);
}

TEST(PanelBattleTutorialTest, StepClearCountsOnlyWhileAHintIsUp)
{
    engine::Engine engine;
    FakeMatch match;
    match.stageID = 62;
    PanelBattleTutorial::Reset();
    TutorialState::Instance().tutorialMessageOn = false;
    PanelBattleTutorial::stepClear();
    EXPECT_FALSE(PanelBattleTutorial::_isClick);
    TutorialState::Instance().tutorialMessageOn = true;
    PanelBattleTutorial::stepClear();
    EXPECT_TRUE(PanelBattleTutorial::_isClick);
    TutorialState::Instance().tutorialMessageOn = false;
    // The expected names are wrapped in std::string so that the text is compared and not the
    // addresses of two literals.
    EXPECT_EQ(PanelBattleTutorial::OverlayOfStage(61), std::string("Panel_battle_tutorial_L1"));
    EXPECT_EQ(PanelBattleTutorial::OverlayOfStage(64), std::string("Panel_battle_tutorial"));
    EXPECT_EQ(PanelBattleTutorial::OverlayOfStage(65), nullptr) << "stage 65 marks no overlay";
    PanelBattleTutorial::Reset();
}

TEST(PanelBattleTutorialTest, OnlyTheNamedSkillButtonClearsTheStep)
{
    FakeMatch match;
    match.stageID = 65;
    PanelBattleTutorial::Reset();
    TutorialState::Instance().tutorialMessageOn = true;
    // The number is one higher than the button's suffix: 2 stands for SkillButton01, so 00 and 02
    // on either side of it must not count.
    PanelBattleTutorial::skillBtnNum = 2;
    PanelBattleTutorial::OnSkillButton("SkillButton00");
    PanelBattleTutorial::OnSkillButton("SkillButton02");
    EXPECT_FALSE(PanelBattleTutorial::_isClick);
    PanelBattleTutorial::OnSkillButton("SkillButton01");
    EXPECT_TRUE(PanelBattleTutorial::_isClick) << "stage 65 still sets the flag, marking nothing";
    // The tutorial state is a singleton and this test has no fixture to restore it, so the flag is
    // taken down by hand.
    TutorialState::Instance().tutorialMessageOn = false;
    PanelBattleTutorial::Reset();
}

} // namespace
} // namespace game::testing
