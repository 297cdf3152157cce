/*
 * Runs scene code in a real engine while recording versions of the global and game services write
 * what they are asked into one shared Journal. SceneTestWorld owns the journal, the engine and the
 * services, installs the services for the length of one test and steps the frames by hand. A test
 * registers scene builders, asks the controller for a switch, runs frames and then compares the
 * journal's strings, so changing the wording of an event breaks the tests that look for it. The
 * recorders keep only a reference to the journal, which must outlive them.
 */
#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "scenes/ILoadingBehavior.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scenes_testing {

// Everything the scenes under test and the services around them did, in order.
struct Journal {
    std::vector<std::string> events;
    void Add(std::string event) { events.push_back(std::move(event)); }
    bool Has(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }
    // Gives the position of the first match, or events.size() when there is none, so a missing
    // event sorts after every recorded one. With {"lock", "fly in"}, "fly in" gives 1 and "unlock"
    // gives 2.
    std::size_t IndexOf(const std::string& event) const {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i] == event) return i;
        return events.size();
    }
};

// A loading screen whose fly-out takes a few frames.
class RecordingLoading final : public game::ILoadingBehavior {
public:
    explicit RecordingLoading(Journal& journal) : journal_(journal) {}
    void LoadScene(const std::string& name) override { journal_.Add("loading for " + name); }
    void UpdateProgressBar(float progress) override { lastProgress = progress; }
    void DoFlyIn() override {
        flownIn = true;
        journal_.Add("fly in");
    }
    void DoFlyOut() override {
        flyOutFrames = 2;
        journal_.Add("fly out");
    }
    // Never asks the caller to wait, so only the fly-out takes time.
    bool WaitFlyedIn() const override { return false; }
    // Each call uses up one frame of the fly-out, so it is meant to be polled once a frame. After
    // DoFlyOut sets 2, the first call returns true, the second records "flown out" and still
    // returns true, and the third returns false.
    bool WaitFlyedOut() const override {
        if (flyOutFrames == 0) return false;
        --flyOutFrames;
        if (flyOutFrames == 0) {
            flownIn = false;
            journal_.Add("flown out");
        }
        return true;
    }
    bool RunDone() const override { return true; }
    void ShowLoadingTip(bool) override {}

    float lastProgress = -1.0f;
    // Mutable because the const WaitFlyedOut advances the fly-out while it is being asked.
    mutable bool flownIn = false;
    mutable int flyOutFrames = 0;

private:
    Journal& journal_;
};

// The global scene as the scene framework sees it: records the lock and
// answers message boxes with a chosen answer.
class RecordingGlobal final : public game::ISceneGlobal {
public:
    explicit RecordingGlobal(Journal& journal) : journal_(journal) {}
    void DoSetColliderEnable(bool enable) override {
        journal_.Add(enable ? "unlock" : "lock");
        // The lock is passed on to the current scene as the real effect of the call, with the
        // sense turned round: enable false means locked. There may be no current scene, and then
        // only the journal entry is made.
        if (game::SceneBase* scene = game::SceneController::Instance()->CurScene())
            scene->SetPanelEventLock(!enable);
    }
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string& name) override {
        // Without a loading screen set by the test, the caller gets null. Otherwise the pointer
        // stays owned by this object.
        if (!loading) return nullptr;
        loading->LoadScene(name);
        return loading.get();
    }
    void RequestMsgbox(const MsgboxPtr& request) override {
        // The box is stored before it is answered, and the answer is given within this call, so
        // the requester never waits a frame for it.
        boxes.push_back({request, engine::Time::RealtimeSinceStartup()});
        if (request->msgType == game::MsgboxType::Confirm) {
            journal_.Add("confirm box: " + request->title);
            request->Answer(game::MsgboxAck::Close);
        } else {
            journal_.Add("yes/no box: " + request->title);
            // Boxes of any type but Confirm get the answer the test chose, which is No unless it
            // is changed.
            request->Answer(customAnswer);
        }
    }

    bool isMsgboxEmpty() const override { return !boxOpen; }
    bool IsTutorialRunning() const override { return tutorial; }
    void ShowLoadingBar(bool show) override { journal_.Add(show ? "loading tip shown" : "loading tip hidden"); }
    void ShowNews(std::any value) override {
        // The pointer form of any_cast gives null instead of throwing, so a value that is not a
        // std::string is journaled as "news record".
        const auto* url = std::any_cast<std::string>(&value);
        journal_.Add(url ? "news " + *url : "news record");
    }
    void CloseNews() override { journal_.Add("news closed"); }
    void ShowLoadingRabbit(const std::string& tip) override {
        rabbit.push_back({"shown: " + tip, engine::Time::RealtimeSinceStartup()});
    }
    void HideLoadingRabbit() override { rabbit.push_back({"hidden", engine::Time::RealtimeSinceStartup()}); }
    game::RoutinePtr coShowMsgBoxAck(int code) override { return Flow("ack box " + std::to_string(code)); }
    game::RoutinePtr coGoldNotEnough() override { return Flow("gold box"); }
    game::RoutinePtr coRewardNotEnough(int rewardType) override {
        return Flow("reward box " + std::to_string(rewardType));
    }

    // Every box asked for and the loading overlay's changes, each with the
    // real time of the frame it came in.
    struct Box {
        MsgboxPtr request;
        double at = 0.0;
    };
    struct Overlay {
        std::string change;
        double at = 0.0;
    };
    std::vector<Box> boxes;
    std::vector<Overlay> rabbit;
    std::unique_ptr<RecordingLoading> loading;
    game::MsgboxAck customAnswer = game::MsgboxAck::No;
    // A box shows (the recorded ones answer at once) / a tutorial runs.
    bool boxOpen = false;
    bool tutorial = false;

private:
    // A standard flow that takes two frames.
    game::RoutinePtr Flow(std::string name) { return game::RoutinePtr(coFlow(journal_, std::move(name))); }
    // The name is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's string would dangle after the first yield. The journal is a reference and has to
    // outlive the routine.
    static game::Task coFlow(Journal& journal, std::string name) {
        journal.Add("start " + name);
        co_yield nullptr;
        co_yield nullptr;
        journal.Add("end " + name);
    }

    Journal& journal_;
};

// Journals the calls made on the game. SwitchLogin goes further and drives the login state and the
// scene controller, so code that returns to login meets a real scene switch.
class RecordingGame final : public game::IGameServices {
public:
    explicit RecordingGame(Journal& journal) : journal_(journal) {}
    void SwitchLogin(std::optional<game::LoginReason> reason) override {
        journal_.Add("switch login");
        // As the game's return to login does.
        game::SceneGlobalLogin::Get().SetLoginState(game::eLoginState::Account_Fail);
        std::any value;
        // Without a reason the any stays empty, so the receiving scene can tell the two cases
        // apart.
        if (reason) value = *reason;
        game::SceneController::Instance()->SwitchScene("temp", std::move(value), false);
    }
    void StartCrashReporting() override { journal_.Add("crash reporting"); }
    void ShowNoticeBoard(const std::string&) override { journal_.Add("notice board"); }
    void PlayBgm(const std::string& clip) override { journal_.Add("bgm " + clip); }
    void StartTestBattle() override { journal_.Add("test battle"); }

private:
    Journal& journal_;
};

// A main scene that writes its hooks into the journal; it becomes ready
// `readyAfterFrames` frames after it starts.
class JournalScene : public game::SceneBase {
public:
    JournalScene(Journal& journal, int readyAfterFrames = 1)
        : SceneBase(game::SceneType::Main), journal_(journal), readyAfterFrames_(readyAfterFrames) {}

protected:
    void OnSceneAwake() override { journal_.Add("awake " + SceneName()); }
    // Getting ready is left to a routine, so the scene has started but is not ready for the frames
    // in between.
    void OnSceneStart() override { CoroutineWorker() / game::RoutinePtr(coGetReady()); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override { journal_.Add("destroy " + SceneName()); }
    void OnSceneSwitched() override {
        // Only an int parameter shows in the event: 7 gives "switched lobby with 7", while an
        // empty or differently typed one gives "switched lobby".
        const int* param = std::any_cast<int>(&paramValue());
        journal_.Add("switched " + SceneName() + (param ? " with " + std::to_string(*param) : std::string()));
    }

private:
    game::Task coGetReady() {
        // A count of 0 skips the wait, and the scene reports ready on the routine's first step.
        for (int i = 0; i < readyAfterFrames_; ++i) co_yield nullptr;
        journal_.Add("ready " + SceneName());
        co_yield SceneReady();
    }
    Journal& journal_;
    int readyAfterFrames_;
};

// An engine with the recording services installed and scene builders at hand.
class SceneTestWorld : public ::testing::Test {
protected:
    // The members, the engine among them, are already built when this body runs, so the services
    // are installed into a living engine and before any scene of the test exists.
    SceneTestWorld() {
        global = std::make_shared<RecordingGlobal>(journal);
        game = std::make_shared<RecordingGame>(journal);
        game::SceneServices::InstallGlobal(global);
        game::SceneServices::InstallGame(game);
    }
    ~SceneTestWorld() override {
        // Tweens and services are reached through shared state that outlives the fixture, so they
        // are cleared here, while the engine and the journal still exist. Panels are cleared too,
        // for tests that installed their own.
        engine::TweenManager::Default().KillAll();
        game::SceneServices::InstallGlobal(nullptr);
        game::SceneServices::InstallGame(nullptr);
        game::SceneServices::InstallPanels(nullptr);
    }

    // An engine scene with one object carrying a scene script of type T.
    template <class T, class... Args>
    void RegisterScene(const std::string& name, Args... args) {
        // The builder runs when the engine loads the scene, not now, so the arguments are captured
        // by value. It can run again for a later load and then passes the same arguments.
        engine.Scenes().RegisterScene(name, [this, args...](engine::Scene&) {
            engine::GameObject* object = engine::GameObject::Create("Scene");
            // The script's constructor must take the Journal first and the registered arguments
            // after it.
            object->AddComponent<T>(journal, args...);
            engine::GameObject* camera = engine::GameObject::Create("Camera", &object->GetTransform());
            object->GetComponent<game::SceneBase>()->SetUICamera(camera);
        });
    }

    void Run(int frames) {
        // A frame is 1/30 s, so Run(30) passes one second of engine time.
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 30.0);
    }
    // Steps frames until the controller has nothing queued (at most `limit`).
    int RunUntilSwitched(int limit = 200) {
        int frames = 0;
        do {
            // At least one frame runs even when nothing is queued. The limit keeps a switch that
            // never ends from hanging the test; the caller checks the outcome through Current().
            Run(1);
            ++frames;
        } while (game::SceneController::Instance()->isLoading() && frames < limit);
        return frames;
    }
    game::SceneBase* Current() { return game::SceneController::Instance()->CurScene(); }

    // Declared first and so destroyed last: the services and the scenes in the engine refer to it
    // until they are gone.
    Journal journal;
    engine::Engine engine;
    std::shared_ptr<RecordingGlobal> global;
    std::shared_ptr<RecordingGame> game;
};

} // namespace scenes_testing
