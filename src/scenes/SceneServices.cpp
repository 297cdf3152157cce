/*
 * Holds the current global scene, panel and game services and hands them out through
 * SceneServices. Each sits in a slot that builds a default on first use, so callers get an object
 * even before a subsystem installs its own. The message-box builders fill in the fields for their
 * type and pass the request to Queue, which logs it and calls the virtual RequestMsgbox. The
 * actions for the return to login and the test battle are stored apart from the slots, and only
 * the default game services run them.
 */
#include "scenes/SceneServices.h"

#include "scenes/QxConfigAsset.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "scenes/AudioManager.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"

namespace game {

namespace {

Task coNothing() {
    co_return;
}

// Until the global scene runs: the lock goes straight to the current main
// scene, no loading behaviour is shown, and message boxes and notes are only
// logged; a box is answered Close so that its waiter goes on.
class DefaultSceneGlobal final : public ISceneGlobal {
public:
    // The flag is inverted on its way to the scene: false locks the panels. With no current scene
    // the call is dropped, not kept for the next one.
    void DoSetColliderEnable(bool enable) override {
        if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->SetPanelEventLock(!enable);
    }
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override {
        Log::Warn("message box without a message-box panel: {0}", request->title);
        // This runs inside Queue, so the box has been answered by the time the RequestMsgbox_
        // builder returns it to the requester.
        request->Answer(MsgboxAck::Close);
    }
};

class DefaultScenePanels final : public IScenePanels {
public:
    RoutinePtr PreloadPanel(const std::string& panelName) override { return Missing(panelName); }
    RoutinePtr LoadPanel(const std::string& panelName, engine::GameObject*) override { return Missing(panelName); }
    RoutinePtr ShowPanel(const std::string& panelName, engine::GameObject*, std::any) override {
        return Missing(panelName);
    }

private:
    // Gives back a task that finishes at once, not null, so a caller that yields the result goes
    // on without the panel.
    static RoutinePtr Missing(const std::string& panelName) {
        Log::Warn("The panel({0}) cannot be loaded: no panel manager runs.", panelName);
        return coNothing();
    }
};

class DefaultGameServices final : public IGameServices {
public:
    void SwitchLogin(std::optional<LoginReason> reason) override {
        if (SwitchLoginAction()) {
            SwitchLoginAction()(std::move(reason));
            return;
        }
        std::any value;
        // The any must hold a LoginReason itself, not the optional, because SceneTemp casts it to
        // exactly that type. Without a reason it stays empty, and "temp" goes straight on to
        // pre-login.
        if (reason) value = *reason;
        SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_TEMP), std::move(value), false);
    }
    void StartCrashReporting() override { Log::Info("crash reporting is not configured"); }
    // The publisher's board of notices (on the desktop: its page in the browser).
    void ShowNoticeBoard(const std::string& title) override { QXOrvoGamePlugin::noticeShowBoard(0, title, std::string()); }
    void PlayBgm(const std::string& clipName) override {
        // Checked first, so that the audio manager is not touched without an engine. The request
        // is dropped, not kept until the engine starts.
        if (!engine::Engine::Exists()) {
            Log::Warn("the music '{0}' is not played: the engine does not run", clipName);
            return;
        }
        AudioManager::Instance()->PlayBgm(clipName);
    }
    void StartTestBattle() override {
        if (TestBattle()) {
            TestBattle()();
            return;
        }
        Log::Warn("the test battle is not available yet");
    }

    // Kept in a static, not in the object, so that the action outlives any one default instance:
    // it applies again when the game services are replaced and later restored with null. It is
    // returned by reference because InstallSwitchLogin assigns through it.
    static std::function<void(std::optional<LoginReason>)>& SwitchLoginAction() {
        static std::function<void(std::optional<LoginReason>)> action;
        return action;
    }

    static std::function<void()>& TestBattle() {
        static std::function<void()> start;
        return start;
    }
};

// Owns one service. Get fills an empty slot with a new Default, so after null is installed the
// next Get starts afresh, without old state such as mission-note lock bits. A reference from Get
// is valid only while something still owns that object, so ask again after an install instead of
// storing it.
template <class Interface, class Default>
struct Slot {
    std::shared_ptr<Interface> installed;
    Interface& Get() {
        if (!installed) installed = std::make_shared<Default>();
        return *installed;
    }
};

Slot<ISceneGlobal, DefaultSceneGlobal>& GlobalSlot() {
    static Slot<ISceneGlobal, DefaultSceneGlobal> slot;
    return slot;
}
Slot<IScenePanels, DefaultScenePanels>& PanelsSlot() {
    static Slot<IScenePanels, DefaultScenePanels> slot;
    return slot;
}
Slot<IGameServices, DefaultGameServices>& GameSlot() {
    static Slot<IGameServices, DefaultGameServices> slot;
    return slot;
}

} // namespace

void ISceneGlobal::ShowMissionNote(const MissionNoteParam& note) {
    Log::Warn("mission note {0} of activity {1} without a mission-note panel", note.type, note.nID);
}

void ISceneGlobal::ShowNews(std::any /*value*/) { Log::Warn("news requested without a news panel"); }

// Null means there is nothing to yield, unlike the finished task the default panels return, so
// callers have to allow for it. The two flows below do the same.
RoutinePtr ISceneGlobal::coShowMsgBoxAck(int code) {
    Log::Warn("the box of answer code {0} without the standard box flows", code);
    return nullptr;
}

RoutinePtr ISceneGlobal::coGoldNotEnough() {
    Log::Warn("not enough gold, without the standard box flows");
    return nullptr;
}

RoutinePtr ISceneGlobal::coRewardNotEnough(int rewardType) {
    Log::Warn("not enough of reward type {0}, without the standard box flows", rewardType);
    return nullptr;
}

// Several locks can be held at once, one per bit: from 0, setting 1 gives 1, setting 2 gives 3,
// and clearing 1 leaves 2. Bits are not counted, so one clear undoes any number of sets of the
// same bit.
void ISceneGlobal::SetMissionNoteLock(bool needlock, eMissionNoteLock lk) {
    if (needlock) {
        nLockMissionNote |= static_cast<int>(lk);
    } else {
        nLockMissionNote &= ~static_cast<int>(lk);
    }
}

// Every RequestMsgbox_ builder ends here. The request must not be null, since its fields are read
// at once. The object returned is the one handed to RequestMsgbox, which is how the requester sees
// the answer written to it.
ISceneGlobal::MsgboxPtr ISceneGlobal::Queue(MsgboxPtr request) {
    // One line per box, so that a player's log (and a test) tells which box
    // came: its UI string's section and number where its text is one.
    static constexpr const char* Kinds[] = {"None",       "YesNo",  "InputPage",         "Confirm", "Warning",
                                            "BuyEnergy",  "Disassemble", "Invite",       "Exp",     "PayMoneyOrDiamond",
                                            "Friend",     "InviteSocial", "TimeCost"};
    // Kinds is indexed by the number of the MsgboxType, so both must keep the same order. A value
    // of 13 or more prints "?", and so does a negative one, which the cast turns into a huge
    // number.
    const auto kind = static_cast<std::size_t>(request->msgType);
    const char* kindName = kind < std::size(Kinds) ? Kinds[kind] : "?";
    const std::string& text = request->title.empty() ? request->content : request->title;
    if (const auto found = GameData::FindUIString(text))
        Log::Info("box {0}: UI string {1} of section {2}: {3}", kindName, found->second, found->first, text);
    else
        Log::Info("box {0}: {1}", kindName, text);
    RequestMsgbox(request);
    return request;
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_Warning(const std::string& content, int time) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::Warning);
    // The text goes into title, although the parameter is called content. The Confirm, YesNo and
    // Custom builders do the same.
    request->title = content;
    // A warning carries its time in itemValue_3, while a TimeCost box uses itemValue_1.
    // ShowSystemMsg passes -1 here.
    request->itemValue_3 = time;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_Confirm(const std::string& content, const std::string& strYes) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::Confirm);
    request->title = content;
    request->parm1 = strYes;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_YesNo(const std::string& content, bool isBuy) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::YesNo);
    request->title = content;
    request->itemValue_1 = isBuy ? 1 : -1;
    return Queue(std::move(request));
}

// Shares the YesNo type with the plain question. The captions in parm1 and parm2 set it apart, and
// itemValue_1 is fixed at the value that RequestMsgbox_YesNo uses when isBuy is false.
ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_Custom(const std::string& content, const std::string& strYes,
                                                           const std::string& strNo) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::YesNo);
    request->title = content;
    request->parm1 = strYes;
    request->parm2 = strNo;
    request->itemValue_1 = -1;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_BuyEnergy() {
    return Queue(std::make_shared<QXTarnMsgbox>(MsgboxType::BuyEnergy));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_PayMoneyOrDiamond(const std::string& title,
                                                                      const std::string& content, int money,
                                                                      int diamond) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::PayMoneyOrDiamond);
    request->title = title;
    request->content = content;
    request->itemValue_1 = money;
    request->itemValue_2 = diamond;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_InputPage(const std::string& title, const std::string& content,
                                                              int inputLimit, const std::string& defaultText,
                                                              int inputLimitByte) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::InputPage);
    request->title = title;
    request->content = content;
    // The limits go into neighbouring fields though defaultText stands between them in the
    // parameter list. Both are int, so a swap would compile unnoticed.
    request->itemValue_1 = inputLimit;
    request->itemValue_2 = inputLimitByte;
    request->parm1 = defaultText;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_InvitePage(const std::string& title, int type) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::Invite);
    request->title = title;
    request->itemValue_1 = type;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_Disassemble(int type, std::vector<int> heroList) {
    // heroList exists only in DisassemblePram. Queue takes the request as a base pointer, so a
    // receiver has to cast down to reach the list.
    auto request = std::make_shared<DisassemblePram>(MsgboxType::Disassemble);
    request->itemValue_1 = type;
    request->heroList = std::move(heroList);
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_Friend() {
    return Queue(std::make_shared<QXTarnMsgbox>(MsgboxType::Friend));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_Exp() {
    return Queue(std::make_shared<QXTarnMsgbox>(MsgboxType::Exp));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_TimeCost(const std::string& title, int time) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::TimeCost);
    request->title = title;
    request->itemValue_1 = time;
    return Queue(std::move(request));
}

ISceneGlobal::MsgboxPtr ISceneGlobal::RequestMsgbox_inviteSocial(const std::string& orvoProviderKey) {
    auto request = std::make_shared<QXTarnMsgbox>(MsgboxType::InviteSocial);
    request->parm1 = orvoProviderKey;
    return Queue(std::move(request));
}

ISceneGlobal& SceneServices::Global() { return GlobalSlot().Get(); }
IScenePanels& SceneServices::Panels() { return PanelsSlot().Get(); }
IGameServices& SceneServices::Game() { return GameSlot().Get(); }

void SceneServices::InstallGlobal(std::shared_ptr<ISceneGlobal> global) { GlobalSlot().installed = std::move(global); }
void SceneServices::InstallPanels(std::shared_ptr<IScenePanels> panels) { PanelsSlot().installed = std::move(panels); }
void SceneServices::InstallGame(std::shared_ptr<IGameServices> game) { GameSlot().installed = std::move(game); }
// Has an effect only while the default game services are in use. An empty function brings back the
// logged warning.
void SceneServices::InstallTestBattle(std::function<void()> start) { DefaultGameServices::TestBattle() = std::move(start); }
void SceneServices::InstallSwitchLogin(std::function<void(std::optional<LoginReason>)> switchLogin) {
    DefaultGameServices::SwitchLoginAction() = std::move(switchLogin);
}

} // namespace game
