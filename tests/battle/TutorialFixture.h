#pragma once

#include "QueueFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/FakeBattleScene.h"
#include "battle/FightPassType.h"
#include "battle/SceneBattle.h"
#include "battle/TutorialOverlay.h"
#include "battle/TutorialSetup.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "support/TestSupport.h"

#include <memory>
#include <vector>

namespace game::testing {

// The battle screens' tutorial overlay as far as the lessons rely on it: a
// tap on the hint, or the word that the awaited action happened, clears the
// open step. After some steps the overlay moves on to the next one itself,
// closing the message (47, 56) or keeping it open (74, 81, 85).
class FakeLessonOverlay : public TutorialOverlay {
public:
    void MarkDirty() override
    {
        const TutorialStep step = TutorialState::Instance().eMessageStep;
        if (posted.empty() || posted.back() != step)
            posted.push_back(step);
    }
    void Show() override { ++shows; }
    void stepClear() override
    {
        ++clears;
        Tap();
    }

    void Tap()
    {
        TutorialState& state = TutorialState::Instance();
        const TutorialStep step = state.eMessageStep;
        state.ClearStep(step);
        switch (step) {
        case TutorialStep::T1NormalAtk01: state.eMessageStep = TutorialStep::T1EndTurn; break;
        case TutorialStep::T2NormalAtk00: state.eMessageStep = TutorialStep::T2EndTurn01; break;
        case TutorialStep::T3UseSummonSkill0101:
        case TutorialStep::T3UseSkill0201:
        case TutorialStep::T3UseSummonSkill0201:
            state.eMessageStep = static_cast<TutorialStep>(static_cast<int>(step) + 1);
            state.tutorialMessageOn = true;
            break;
        default: break;
        }
    }

    std::vector<TutorialStep> posted;
    int shows = 0;
    int clears = 0;
};

// A lesson of the sample stages played headless through the real battle
// queue in loop-back: the local player 1 and the stage's computer player 0,
// frames on a stepped clock.
class LessonTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30.0;

    static void SetUpTestSuite()
    {
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }

    LessonTest()
    {
        engine::Time::Reset();
        BattleTime::Reset();
        ManagerReplay::Instance().ClearReplayData();
        TutorialState::Instance().ResetSteps();
        prefs = engine::PreferencesStore::Open(":memory:");
        ClientPrefs::Attach(prefs.get(), &vault);
    }
    ~LessonTest() override
    {
        scene.reset();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
        TutorialState::Instance().ResetSteps();
        ClientPrefs::Attach(nullptr, nullptr);
    }

    // The first lesson puts the player in team 1, the second and third in
    // team 2.
    void Enter(int stageID, int playerTeam = 0)
    {
        if (playerTeam == 0)
            playerTeam = stageID == 62 || stageID == 63 ? 2 : 1;
        match.tutorial = true;
        match.stageID = stageID;
        match.AddPlayer(TutorialSetup::LocalPlayerID, playerTeam);
        match.AddPlayer(TutorialSetup::ComputerPlayerID, 3 - playerTeam);
        const StageGameData* stage = GameData::Instance().GetStageData(stageID);
        ASSERT_NE(stage, nullptr) << "stage " << stageID;
        BattleGlobal::Instance().EnterBattle(match.players, 0, stage);
        SceneBattle::Options options;
        options.randSeed = 61;
        scene = std::make_unique<SceneBattle>(sender, nullptr, options);
        scene->SetTutorialOverlay(&overlay);
        scene->StartTutorialBattle();
    }

    void Frame()
    {
        engine::Time::BeginFrame(FrameSeconds);
        scene->Frame();
        if (states.empty() || states.back() != scene->CurState())
            states.push_back(scene->CurState());
    }

    template <class Condition>
    bool RunUntil(Condition condition, int limit = 3000)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    void RunFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            Frame();
    }

    static const TutorialState& State() { return TutorialState::Instance(); }
    static bool IsOpen(TutorialStep step) { return State().tutorialMessageOn && State().eMessageStep == step; }
    bool WaitOpen(TutorialStep step) { return RunUntil([step] { return IsOpen(step); }); }

    // Clears each step by a tap on its hint as soon as it is open.
    bool TapThrough(std::initializer_list<TutorialStep> steps)
    {
        for (TutorialStep step : steps) {
            if (!WaitOpen(step)) {
                ADD_FAILURE() << "step " << static_cast<int>(step) << " never opened; open "
                              << static_cast<int>(State().eMessageStep);
                return false;
            }
            overlay.Tap();
        }
        return true;
    }

    // The HUD's end-turn button: the player's own short turn sync.
    bool EndOwnTurn()
    {
        BattleGlobal& global = BattleGlobal::Instance();
        if (!RunUntil([&] { return scene->CurState() == PhaseState::Hero && global.IsMyTurn(); }))
            return false;
        const int subTurn = global.CurSubTurnNumber();
        scene->SendPlayerSyncTurn(false);
        return RunUntil([&] { return global.CurSubTurnNumber() != subTurn; });
    }

    CharObject* Unit(int id) const { return dynamic_cast<CharObject*>(scene->chessFactory().GetObjectByID(id)); }

    bool InSubTurnPhase(int subTurn, PhaseState phase) const
    {
        return BattleGlobal::Instance().CurSubTurnNumber() == subTurn && scene->CurState() == phase;
    }

    // Every fight pass the battle applied, by its type.
    std::vector<int> AppliedPassTypes() const
    {
        std::vector<int> types;
        for (const auto& frame : ManagerReplay::Instance().ReplayLog) {
            if (frame.size() >= 12)
                types.push_back(frame[10] | (frame[11] << 8));
        }
        return types;
    }

    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    FakeMatch match;
    TestSender sender;
    FakeLessonOverlay overlay;
    testing_support::LogCapture log;
    std::unique_ptr<SceneBattle> scene;
    std::vector<PhaseState> states;
};

} // namespace game::testing
