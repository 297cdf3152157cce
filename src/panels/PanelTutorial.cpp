/*
 * Plays lessons that lead the player through the game with a spotlight, text boxes, a pointing
 * hand, speech bubbles and waits for input. A lesson is a group of design rows: coPlay turns each
 * row into a coroutine through MakeStep, chains them in order and adds a closing step that hides
 * the screen. Steps share the panel's widgets and leave them as they are when they end, so a later
 * row has to hide or move what an earlier one showed. In most steps the row's cmd chooses between
 * showing, moving and hiding, and parm holds extra numbers that read as 0 when absent. A step that
 * waits looks up widgets or panels again, or holds them by Ref, if it needs them after the wait.
 */
#include "panels/PanelTutorial.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/TutorialDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "scenes/AudioManager.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/TutorialSpeakers.h"
#include "panels/UIEventCollector.h"
#include "panels/WidgetNeighbours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

// Ends a WaitComplete step. That step clears the flag when it starts and then polls it, so a true
// set before the step has begun is lost.
bool PanelTutorial::isComplete = false;
// The screen created last. It is cleared only by the instance it points to, so an old screen
// destroyed late does not wipe out its successor.
PanelTutorial* PanelTutorial::loaded_ = nullptr;

namespace {

// Length of a tween and also of the wait beside it, so that a step ends when its movement does.
// Changing just one of the two would let the next row start in mid-move.
constexpr float StepSeconds = 0.35f;
// Scale at which the spotlight starts when it closes in on a target and to which it grows before
// it is hidden.
constexpr float FocusOpenScale = 20.0f;

// Tolerates a null object, so steps can pass the result of Ref::Get() without testing it.
void Show(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Rows may carry fewer numbers than a step knows of: with parm {5}, index 0 gives 5 and index 1
// gives 0. Each use must therefore treat 0 as its default.
int Parm(const std::vector<int>& parm, std::size_t i) { return i < parm.size() ? parm[i] : 0; }

RoutinePtr Seconds(float seconds) { return std::make_shared<QxWaitForSeconds>(seconds); }

} // namespace

// The three tables are indexed together by FingerIndex. Entry 0 is the unturned hand with its text
// below, 1 the hand turned by 180 degrees with its text above, 2 and 3 turned by 90 and 270 with
// the text right and left. The side texts pivot on the edge nearest the hand, so longer text grows
// away from it.
PanelTutorial::PanelTutorial()
    : localFingerText{glm::vec3{0, -135, 0}, glm::vec3{0, 105, 0}, glm::vec3{108, -21, 0}, glm::vec3{-112, -17, 0}},
      rotationFinger{glm::vec3{0, 0, 0}, glm::vec3{0, 0, 180}, glm::vec3{0, 0, 90}, glm::vec3{0, 0, 270}},
      pivotFingerText{engine::UIPivot::Center, engine::UIPivot::Center, engine::UIPivot::Left, engine::UIPivot::Right} {
    // From its load on, before its first show wakes it: a battle's tutorial
    // action may be the first to ask for it.
    loaded_ = this;
}

PanelTutorial::~PanelTutorial() {
    if (loaded_ == this) loaded_ = nullptr;
}

// IsTouched is asked first, so that a mere question about the tutorial does not reach for the
// manager's instance before the manager is in use.
bool PanelTutorial::isTutorial() {
    return PanelManager::IsTouched() && PanelManager::Instance()->PanelIsActive(PanelName);
}

// The handler captures this, so it must not be called once the panel is gone.
void PanelTutorial::OnPanelAwake() {
    if (engine::GameObject* skip = SkipBtn.Get())
        UIEvent(*skip)->onClick = [this](engine::GameObject& btn) { OnSkipClick(btn); };
}

void PanelTutorial::OnPanelDestroy() {
    if (loaded_ == this) loaded_ = nullptr;
}

// Clears what the last lesson may have left visible, since steps do not tidy up after themselves.
// The skip button is hidden by coPlay instead.
void PanelTutorial::OnPanelEnable() {
    if (engine::UISprite* focus = StepFocus.Get()) focus->GetGameObject().SetActive(false);
    Show(Msgbox.Get(), false);
    Show(FingerTeacher.Get(), false);
    if (engine::UIWidget* bubble = MsgBubble.Get()) bubble->GetGameObject().SetActive(false);
    Show(AutoPlayTip.Get(), false);
}

// Opens the screen at once but only returns the lesson; the caller has to run the routine. If it
// is never run, the screen stays open, as the closing step belongs to the lesson.
RoutinePtr PanelTutorial::PlayTutorial(int tutorialID) {
    PanelManager::Instance()->SetPanelActive(PanelName, true);
    return coPlayTutorial(tutorialID);
}

RoutinePtr PanelTutorial::coPlayTutorial(int TutorialID) { return RoutinePtr(coPlay(TutorialID)); }

// Plays one lesson from the lookup of its rows to the closing of the screen. It ends only when the
// whole chain is done, so a caller that yields it waits for the full lesson.
Task PanelTutorial::coPlay(int TutorialID) {
    const TutorialDataPacket* table = TutorialDataPacket::Instance();
    const DesignRowGroup<TutorialGameData>* rows = table ? table->GetTutorial(TutorialID) : nullptr;
    if (!rows || rows->empty()) {
        // The starter opened the screen for this lesson: with nothing to
        // play it closes again, unless another lesson plays on it, rather
        // than stand empty over the game.
        Log::Warn("the lesson {0} is not in the design data: skipped", TutorialID);
        if (playing_ == 0) PanelManager::Instance()->SetPanelActive(PanelName, false);
        co_return;
    }
    // One group at a time: a second one waits for the first to close the
    // screen, then opens it again, so that it is not left on a closed one.
    if (playing_ > 0) {
        while (playing_ > 0) co_yield nullptr;
        PanelManager::Instance()->SetPanelActive(PanelName, true);
    }
    ++playing_;
    // Lowers the count on every way out, including the destruction of the coroutine while it is
    // suspended. A count left above 0 would keep later lessons waiting in the loop above without
    // end.
    struct Done {
        int& playing;
        ~Done() { --playing; }
    } done{playing_};
    playingGroup_ = TutorialID;
    // Each lesson starts without a skip button; a Skip row with a cmd other than 0 brings it in.
    Show(SkipBtn.Get(), false);
    QxCoroutine chain = CreateWorker();
    chain_ = chain;
    // All steps are created before the first one is waited for, so a bad row is logged at the
    // start and left out while the others keep their order.
    for (const TutorialGameData* row : *rows)
        if (RoutinePtr step = MakeStep(*row)) chain.AddOrderedTask(std::move(step));
    // Added after the rows, so the screen closes even if every row was left out.
    chain.AddOrderedTask(RoutinePtr(coTutEnd()));
    while (!chain.isDone()) co_yield nullptr;
}

// Builds the coroutine for one row, or null for a row that cannot be played. Text and numbers are
// copied out of the row and passed by value, because the step runs later and needs its own copies
// in its frame. A type outside the enum matches no case and also gives null.
RoutinePtr PanelTutorial::MakeStep(const TutorialGameData& row) {
    const glm::vec3 pos(row.posX, row.posY, 0.0f);
    const std::vector<int> parm(row.parm.begin(), row.parm.end());
    const std::string ui = row.ui.str();
    const std::string text = row.text.str();
    const int direction = int(row.direction);
    switch (static_cast<StepType>(row.type)) {
    case StepType::Focus:
        // A zero scale would divide the mask's size by nothing.
        if (row.scaleX == 0.0f || row.scaleY == 0.0f) {
            Log::Warn("tutorial {0}: a spotlight row of scale 0 is skipped", row.group);
            return nullptr;
        }
        return RoutinePtr(coFocus(row.cmd, ui, parm, pos, row.scaleX, row.scaleY));
    case StepType::Msgbox: return RoutinePtr(coMsgbox(row.cmd, parm, text, pos));
    case StepType::ArrowMsgbox: return RoutinePtr(coArrowMsgbox(row.cmd, parm, text, direction, pos));
    case StepType::Click: return RoutinePtr(coClick(row.cmd, ui, parm));
    case StepType::Press: return RoutinePtr(coPress(ui, parm));
    // The row gives milliseconds: 1500 becomes a wait of 1.5 seconds, and a missing number becomes
    // 0.
    case StepType::Wait: return RoutinePtr(coWait(float(Parm(parm, 0)) / 1000.0f));
    case StepType::Finger:
    case StepType::FingerClick:
        // Directions 1 to 4 name a pose and 0 lets the position decide. The limits keep
        // FingerIndex from returning -1 for rows that come through here.
        if (direction < 0 || direction > 4) {
            Log::Warn("tutorial {0}: a finger row of direction {1} is skipped", row.group, direction);
            return nullptr;
        }
        if (row.type == int(StepType::Finger)) return RoutinePtr(coFinger(row.cmd, ui, parm, text, direction, pos));
        return RoutinePtr(coFingerClick(row.cmd, ui, parm, text, direction, pos));
    case StepType::WaitComplete: return RoutinePtr(coWaitComplete(row.cmd, ui, parm));
    case StepType::HeroMsgBubble: return RoutinePtr(coHeroMsgBubble(row.cmd, parm, text, direction));
    case StepType::Skip: return RoutinePtr(coSkip(row.cmd));
    case StepType::Voice: return RoutinePtr(coVoice(parm));
    case StepType::WaitPanelActive: return RoutinePtr(coWaitPanelActive(ui));
    }
    return nullptr;
}

// The regular end of a lesson, also queued by the skip button, so both ways close the screen
// through HideUI.
Task PanelTutorial::coTutEnd() {
    HideUI();
    co_return;
}

void PanelTutorial::OnSkipClick(engine::GameObject&) {
    // The clear has to come before the closing step is queued; the other way round it would remove
    // that step too and the screen would stay open.
    GetWorker().Clear();
    GetWorker() / RoutinePtr(coTutEnd());
}

// Shifts a row's position by an anchor. Mode 1 adds the top of the frame and mode 2 the bottom:
// with a bottom anchor of (0, -640), the position (0, 200) becomes (0, -440). Modes 3 to 5 add the
// reference point, where all zeros mean that there is none. Other modes leave the position alone.
glm::vec3 PanelTutorial::OnResetPos(int anchorMode, glm::vec3 pos, glm::vec3 refpos) {
    switch (anchorMode) {
    case 1: {
        const glm::vec3 top = PanelFrame::GetTopAnchor();
        return {pos.x + top.x, pos.y + top.y, 0.0f};
    }
    case 2: {
        const glm::vec3 bottom = PanelFrame::GetBottomAnchor();
        return {pos.x + bottom.x, pos.y + bottom.y, 0.0f};
    }
    case 3:
    case 4:
    case 5:
        if (refpos == glm::vec3(0.0f)) return pos;
        return {pos.x + refpos.x, pos.y + refpos.y, 0.0f};
    default: return pos;
    }
}

// Without an object name, parm[0] is the anchor mode. With one, the object's world position times
// 640 is the reference: an object at (0.25, -0.5) gives (160, -320), and a row offset of (10, 0)
// then leads to (170, -320). If the object is not found, the reference stays zero and the row's
// own position is used.
glm::vec3 PanelTutorial::TargetPosition(const std::string& ui, const std::vector<int>& parm, glm::vec3 pos) const {
    if (ui.empty()) return OnResetPos(Parm(parm, 0), pos, glm::vec3(0.0f));
    glm::vec3 reference(0.0f);
    if (const engine::GameObject* target = engine::GameObject::Find(ui)) {
        const glm::vec3 world = target->GetTransform().Position();
        reference = {world.x * 640.0f, world.y * 640.0f, 0.0f};
    }
    return OnResetPos(5, pos, reference);
}

// Moves the spotlight. Cmd 1 closes in on the target from the wide scale, 2 glides there from the
// present pose, and 0 returns to the centre, opens wide and hides it. Any other cmd just resizes
// the mask.
Task PanelTutorial::coFocus(int cmd, std::string ui, std::vector<int> parm, glm::vec3 pos, float scaleX,
                            float scaleY) {
    engine::UISprite* focus = StepFocus.Get();
    if (!focus) co_return;
    pos = TargetPosition(ui, parm, pos);
    engine::Transform& at = focus->GetTransform();
    // Wide and high enough to cover the screen at every scale the move
    // passes through: the larger of what the old and the new pose need.
    const float top = PanelFrame::GetTopAnchor().y;
    // The old pose must be read before a case below changes it, as it is half of the size
    // calculation.
    const glm::vec3 oldPos = at.LocalPosition();
    const glm::vec3 oldScale = at.LocalScale();
    // The size is divided by the scale because scaling shrinks or stretches the mask. With an
    // extent of 640, an offset of 100 and a scale of 2 the result is (640 + 100) * 2.5 / 2 = 925.
    // A scale of 0 yields 0, so the other pose decides the maximum.
    const auto size = [](float extent, float offset, float scale) {
        if (scale == 0.0f) return 0;
        return int(std::ceil((extent + float(std::abs(int(std::ceil(offset))))) * 2.5f / scale));
    };
    // The horizontal extent is taken as three quarters of the top anchor's height: a top of 640
    // gives 480.
    const int width = std::max(size(top * 0.75f, oldPos.x, oldScale.x), size(top * 0.75f, pos.x, scaleX));
    const int height = std::max(size(top, oldPos.y, oldScale.y), size(top, pos.y, scaleY));
    focus->SetDimensions(width, height);
    std::shared_ptr<engine::Tween> last;
    switch (cmd) {
    case 1:
        // Scale is set before the object becomes active, so it never appears in its old, smaller
        // size.
        at.SetLocalScale(glm::vec3(FocusOpenScale));
        focus->GetGameObject().SetActive(true);
        at.SetLocalPosition(pos);
        engine::ObjectTweens::Scale(at, {scaleX, scaleY, at.LocalScale().z}, StepSeconds)->SetEase(engine::TweenEase::Linear);
        co_yield Seconds(StepSeconds);
        break;
    case 2:
        engine::ObjectTweens::LocalMove(at, pos, StepSeconds);
        engine::ObjectTweens::Scale(at, {scaleX, scaleY, at.LocalScale().z}, StepSeconds)->SetEase(engine::TweenEase::Linear);
        co_yield Seconds(StepSeconds);
        break;
    case 0:
        engine::ObjectTweens::LocalMove(at, glm::vec3(0.0f), StepSeconds);
        engine::ObjectTweens::Scale(at, glm::vec3(FocusOpenScale), StepSeconds);
        co_yield Seconds(StepSeconds);
        // Fetched again through the Ref, because the widget may have been destroyed during the
        // wait.
        if (StepFocus) StepFocus->GetGameObject().SetActive(false);
        break;
    default: break;
    }
}

// Shared by the plain and the arrow box. parm[1] above 0 shows the auto-play hint; parm[0] is left
// to the callers as their anchor mode.
void PanelTutorial::SetMessage(const std::vector<int>& parm, const std::string& text) {
    Show(AutoPlayTip.Get(), Parm(parm, 1) > 0);
    engine::UILabel* label = lbMsgText.Get();
    if (!label) return;
    label->SetText(text);
    label->PrintedSize();
    // The background keeps a minimum height of 380. A label 212 high gets 380 and one of 213 gets
    // 213 + 168 = 381, so the height does not jump where the rule changes.
    if (engine::UISprite* background = spMessageBG.Get())
        background->SetHeight(label->Height() < 213 ? 380 : label->Height() + 168);
}

// Cmd 0 hides the box, 1 places it at once and 2 slides it from where it stands. Only the slide
// takes time; after the others the next row follows directly.
Task PanelTutorial::coShowMessage(int cmd, glm::vec3 pos) {
    engine::GameObject* box = Msgbox.Get();
    if (!box) co_return;
    switch (cmd) {
    case 0: box->SetActive(false); break;
    case 1:
        box->SetActive(true);
        box->GetTransform().SetLocalPosition(pos);
        break;
    case 2:
        box->SetActive(true);
        engine::ObjectTweens::LocalMove(box->GetTransform(), pos, StepSeconds);
        co_yield Seconds(StepSeconds);
        break;
    default: break;
    }
}

Task PanelTutorial::coMsgbox(int cmd, std::vector<int> parm, std::string text, glm::vec3 pos) {
    pos = OnResetPos(Parm(parm, 0), pos, glm::vec3(0.0f));
    // An arrow box shifts the message inside the shared box, so the plain box has to centre it
    // again and hide the arrow.
    if (engine::GameObject* message = Message.Get()) message->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    Show(Arrow.Get(), false);
    SetMessage(parm, text);
    RoutinePtr shown(coShowMessage(cmd, pos));
    co_yield shown;
}

// With direction 0 the half of the screen decides: y of 0 or more gives 1, a negative y gives 2.
int PanelTutorial::ArrowDirection(int direction, glm::vec3 pos) {
    if (direction != 0) return direction;
    return pos.y >= 0.0f ? 1 : 2;
}

// Places arrow and text on opposite terms: the arrow belongs to pos, the text to the middle of the
// screen. At pos (120, -300) with direction 0 the direction becomes 2, the arrow moves between y
// 92 and 72 and is flipped, and the message sits at (-120, 273), whose x cancels the 120 of the
// box. Any direction other than 2 uses the unflipped layout.
Task PanelTutorial::coArrowMsgbox(int cmd, std::vector<int> parm, std::string text, int direction, glm::vec3 pos) {
    pos = OnResetPos(Parm(parm, 0), pos, glm::vec3(0.0f));
    Show(Arrow.Get(), true);
    SetMessage(parm, text);
    const bool above = ArrowDirection(direction, pos) == 2;
    const glm::vec3 arrowAt = above ? glm::vec3{0, 92, 0} : glm::vec3{0, -89, 0};
    const glm::vec3 arrowTo = above ? glm::vec3{0, 72, 0} : glm::vec3{0, -69, 0};
    if (engine::GameObject* arrow = Arrow.Get()) {
        arrow->GetTransform().SetLocalPosition(arrowAt);
        arrow->GetTransform().SetLocalScale(above ? glm::vec3{0.7f, -0.7f, 0.0f} : glm::vec3{0.7f, 0.7f, 0.0f});
        // The arrow's own tween would pull it back to the last layout, so its end points have to
        // follow the new position.
        if (auto* bob = arrow->GetComponent<engine::TweenPosition>()) {
            bob->from = arrowAt;
            bob->to = arrowTo;
        }
    }
    // The text box centred on the screen while the box and arrow sit at pos.
    if (engine::GameObject* message = Message.Get())
        message->GetTransform().SetLocalPosition({-pos.x, above ? 273.0f : -259.0f, 0.0f});
    RoutinePtr shown(coShowMessage(cmd, pos));
    co_yield shown;
}

// Waits for any event on the full-screen button, and with cmd 0 on the colliders too. The objects
// stay active afterwards, so input remains caught until a WaitComplete row hides them.
Task PanelTutorial::coClick(int cmd, std::string uiname, std::vector<int> parm) {
    engine::GameObject* button = Button.Get();
    if (!button) co_return;
    // Lives in the coroutine's frame, because the wait below depends on it until the event
    // arrives.
    UIEventCollector collector;
    collector.Attach(*button);
    button->SetActive(true);
    if (cmd == 0) {
        for (const engine::Ref<engine::GameObject>& collider : Collider) {
            if (!collider) continue;
            collector.Attach(*collider);
            collider->SetActive(true);
        }
    }
    RoutinePtr wait(collector.WaitOnce(UIEventCollector::Any));
    co_yield wait;
    collector.DetachAll();
    if (uiname.empty()) co_return;
    // The named panel is looked up after the click, so one opened while the step was waiting is
    // found as well. It receives parm and performs the real action.
    if (PanelBase* panel = PanelManager::Instance()->GetPanelByPC(uiname)) panel->onPanelTutorial(parm);
}

// Like the click step, but it reacts to a long press alone and does not use the colliders.
Task PanelTutorial::coPress(std::string uiname, std::vector<int> parm) {
    engine::GameObject* button = Button.Get();
    if (!button) co_return;
    UIEventCollector collector;
    collector.Attach(*button);
    button->SetActive(true);
    RoutinePtr wait(collector.WaitOnce(UIEventCollector::OnLongPress));
    co_yield wait;
    collector.DetachAll();
    if (uiname.empty()) co_return;
    if (PanelBase* panel = PanelManager::Instance()->GetPanelByPC(uiname)) panel->onPanelTutorial(parm);
}

Task PanelTutorial::coWait(float sec) { co_yield Seconds(sec); }

// Hands control to a screen until the game reports completion. Cmd 0 removes the button and the
// colliders, 1 only the button, and other values leave both in place. Without a panel name the
// step is over once these are hidden.
Task PanelTutorial::coWaitComplete(int cmd, std::string uiname, std::vector<int> parm) {
    isComplete = false;
    if (cmd == 0 || cmd == 1) Show(Button.Get(), false);
    if (cmd == 0)
        for (const engine::Ref<engine::GameObject>& collider : Collider) Show(collider.Get(), false);
    if (uiname.empty()) co_return;
    PanelBase* panel = PanelManager::Instance()->GetPanelByPC(uiname);
    if (!panel) {
        Log::Warn("{0} is null!?", uiname);
        co_return;
    }
    // The wait can outlast the panel. The Ref turns null when it is destroyed, where a plain
    // pointer would dangle.
    engine::Ref<PanelBase> watched(panel);
    while (!isComplete) {
        if (PanelBase* screen = watched.Get()) screen->onPanelWaitTutorial(parm);
        // Tested again straight after the call, so a screen that completes within it does not cost
        // another round of waiting.
        if (isComplete) break;
        co_yield nullptr;
    }
}

// Cmd 0 hides the skip button, any other value shows it.
Task PanelTutorial::coSkip(int cmd) {
    Show(SkipBtn.Get(), cmd != 0);
    co_return;
}

// Stops the sound effects first so that two voices do not overlap. A row with 0 or no number
// therefore just silences the last one.
Task PanelTutorial::coVoice(std::vector<int> parm) {
    if (AudioManager::IsTouched()) AudioManager::Instance()->StopSfx();
    if (Parm(parm, 0) != 0) PlayAudio(Parm(parm, 0));
    co_return;
}

// Waits for a panel that already exists to become active. The step ends at once when no panel has
// that name, and also when the panel is destroyed during the wait.
Task PanelTutorial::coWaitPanelActive(std::string uiname) {
    if (uiname.empty()) co_return;
    PanelBase* panel = PanelManager::Instance()->GetPanelByPC(uiname);
    if (!panel) co_return;
    engine::Ref<PanelBase> watched(panel);
    while (watched && !watched->IsActive()) co_yield nullptr;
}

// Gives an index into the finger tables, or -1 for a direction outside 0 to 4. For direction 0 the
// height is tested before the sides: (300, -500) gives 1, while (300, 0) gives 3. The effect is
// that the text lies towards the middle of the screen, above a low target and to the left of one
// on the right.
int PanelTutorial::FingerIndex(int direction, glm::vec3 pos) {
    if (direction >= 1 && direction <= 4) return direction - 1;
    if (direction != 0) return -1;
    if (pos.y < -450.0f) return 1;
    if (pos.x < -200.0f) return 2;
    if (pos.x > 200.0f) return 3;
    return 0;
}

// The two finger steps differ only in which hand is shown and which is hidden; the order of the
// first two arguments decides it.
Task PanelTutorial::coFinger(int cmd, std::string ui, std::vector<int> parm, std::string text, int direction,
                             glm::vec3 pos) {
    RoutinePtr step(coFingerWith(FingerNormal.Get(), FingerClick.Get(), cmd, std::move(ui), std::move(parm),
                                 std::move(text), direction, pos));
    co_yield step;
}

Task PanelTutorial::coFingerClick(int cmd, std::string ui, std::vector<int> parm, std::string text, int direction,
                                  glm::vec3 pos) {
    RoutinePtr step(coFingerWith(FingerClick.Get(), FingerNormal.Get(), cmd, std::move(ui), std::move(parm),
                                 std::move(text), direction, pos));
    co_yield step;
}

// Sets up hand and text, then moves their common parent. Both hand pointers are used before the
// first yield, so they need no second lookup.
Task PanelTutorial::coFingerWith(engine::GameObject* hand, engine::GameObject* other, int cmd, std::string ui,
                                 std::vector<int> parm, std::string text, int direction, glm::vec3 pos) {
    pos = TargetPosition(ui, parm, pos);
    const int index = FingerIndex(direction, pos);
    // Guards the table accesses below: cast to an unsigned index, -1 would read far outside the
    // arrays.
    if (index < 0) co_return;
    if (engine::UILabel* label = lbFingerText.Get()) {
        label->SetPivot(pivotFingerText[std::size_t(index)]);
        label->GetTransform().SetLocalPosition(localFingerText[std::size_t(index)]);
        label->SetText(text);
    }
    if (hand) {
        hand->GetTransform().SetLocalEulerAngles(rotationFinger[std::size_t(index)]);
        hand->SetActive(true);
    }
    Show(other, false);
    engine::GameObject* teacher = FingerTeacher.Get();
    if (!teacher) co_return;
    engine::Transform& at = teacher->GetTransform();
    switch (cmd) {
    case 0:
        // A gesture from cmd 3 loops without end. Unless it is stopped first, it would go on
        // moving the hand after the new pose is set.
        engine::TweenManager::Default().KillTarget(&at);
        teacher->SetActive(false);
        break;
    case 1:
        engine::TweenManager::Default().KillTarget(&at);
        teacher->SetActive(true);
        at.SetLocalPosition(pos);
        break;
    case 2:
        engine::TweenManager::Default().KillTarget(&at);
        teacher->SetActive(true);
        engine::ObjectTweens::LocalMove(at, pos, StepSeconds);
        co_yield Seconds(StepSeconds);
        break;
    case 3: {
        // For a gesture, parm[1] is the delay and parm[2] the duration, both in milliseconds. {0,
        // 500, 0} waits half a second and then moves for one second, as a duration of 0 means
        // 1000. A negative delay shows the hand without moving it.
        const int delay = Parm(parm, 1);
        const int duration = Parm(parm, 2) == 0 ? 1000 : Parm(parm, 2);
        teacher->SetActive(true);
        // The gesture: from where the hand is to pos, over and over.
        if (delay >= 0)
            engine::ObjectTweens::LocalMove(at, pos, float(duration) / 1000.0f)
                ->SetDelay(float(delay) / 1000.0f)
                .SetLoops(-1, engine::LoopType::Restart);
        // The step lasts one second whatever the gesture's duration; the loop carries on beneath
        // the following rows.
        co_yield Seconds(1.0f);
        break;
    }
    default: break;
    }
}

// Picks the side with room for a text of size w by h: 1 is up right, 2 up left, 3 down left, 4
// down right. A cell counts 100 across and 200 up. At cell (4, 2) there is 100 to the right and
// 1000 above, so a text of 250 by 150 gives 2; at cell (1, 2) the 400 to the right suffice and it
// gives 1. Exact ties fall through to 1.
int PanelTutorial::BubbleDirection(float w, float h, int cellX, int cellY) {
    const float right = float(5 - cellX) * 100.0f;
    const float above = float(7 - cellY) * 200.0f;
    if (w > right && h < above) return 2;
    if (w > right && h > above) return 3;
    if (w < right && h > above) return 4;
    return 1;
}

// Shrinks the text for 0.1 seconds, hides the bubble and pauses for another 0.1, so that the next
// bubble does not appear in the same moment.
Task PanelTutorial::coShrinkBubble() {
    engine::UILabel* label = lbMsgBubbleText.Get();
    if (!label) co_return;
    label->GetTransform().SetLocalScale({1, 1, 0});
    engine::ObjectTweens::Scale(label->GetTransform(), {0, 0, 0}, 0.1f)->SetEase(engine::Ease::OutQuart);
    co_yield Seconds(0.1f);
    if (MsgBubble) MsgBubble->GetGameObject().SetActive(false);
    co_yield Seconds(0.1f);
}

// Ties the bubble to the speaker and arranges label, tail and background around it. A direction
// outside 1 to 4 is refused, as it also indexes the pivot table.
void PanelTutorial::LayoutBubble(int direction, float volume, float w, int cellX, engine::GameObject& anchor) {
    engine::UIWidget* bubble = MsgBubble.Get();
    engine::UILabel* label = lbMsgBubbleText.Get();
    if (!bubble || !label || direction < 1 || direction > 4) return;
    const float right = float(5 - cellX) * 100.0f;
    const float left = float(cellX) * 100.0f;
    const bool rightSide = direction == 1 || direction == 4;
    const bool below = direction == 3 || direction == 4;
    // How far the text is wider than the room on its side. For direction 1 at cell x 4, a width of
    // 250 against 100 leaves 150: the label moves 150 to the left, and the tail's anchors add the
    // same 150 so that it still points at the speaker.
    const int offset = int(std::max(0.0f, w - (rightSide ? right : left)));
    // Element 0 serves the directions above the speaker, 1 and 2, and element 1 those below, 3 and
    // 4. The unused one is hidden because the last bubble may have shown it.
    const aGroupBubble& shown = gpBubble[below ? 1 : 0];
    const aGroupBubble& hidden = gpBubble[below ? 0 : 1];
    Show(shown.self.Get(), true);
    Show(hidden.self.Get(), false);
    const int v = int(volume);
    // The speaker's size pushes the bubble outwards: volume 2 gives 260 across and 520 up. On the
    // left side the distance stays 130, and below the speaker the height is 0.
    bubble->SetAnchor(&anchor.GetTransform(), rightSide ? 130 * v : -130, below ? 0 : 260 * v, 0, 0);
    static constexpr std::array<engine::UIPivot, 4> pivots{engine::UIPivot::BottomLeft, engine::UIPivot::BottomRight,
                                                           engine::UIPivot::TopRight, engine::UIPivot::TopLeft};
    label->SetPivot(pivots[std::size_t(direction - 1)]);
    label->GetTransform().SetLocalPosition({rightSide ? float(-offset) : float(offset), 0.0f, 0.0f});
    if (engine::UISprite* tail = shown.spBubbleAngle.Get()) {
        if (rightSide)
            tail->SetAnchor(&label->GetTransform(), offset - 28, below ? 1 : -45, offset + 23, below ? 49 : 3);
        else
            tail->SetAnchor(&label->GetTransform(), -offset - 23, below ? 1 : -45, 28 - offset, below ? 49 : 3);
        // The tail's points: the label's left or right edge, its bottom or top.
        const float side = rightSide ? 0.0f : 1.0f;
        const float edge = below ? 1.0f : 0.0f;
        tail->leftAnchor.relative = tail->rightAnchor.relative = side;
        tail->bottomAnchor.relative = tail->topAnchor.relative = edge;
        tail->SetDimensions(SPRITE_ANGLE_WIDTH, SPRITE_ANGLE_HEIGHT);
        // The same tail picture serves both sides; a negative x scale mirrors it for the left.
        tail->GetTransform().SetLocalScale({rightSide ? 1.0f : -1.0f, 1.0f, 0.0f});
    }
    if (engine::UISprite* background = shown.spBubbleBG.Get())
        background->SetAnchor(&label->GetTransform(), -50, -30, 50, 30);
}

// Replaces the current speech bubble with one for a speaker in the battle. parm holds the way to
// look the speaker up, its key and the effect to play afterwards. A bubble still visible is shrunk
// before the new speaker is sought, so it disappears even when none is found.
Task PanelTutorial::coHeroMsgBubble(int cmd, std::vector<int> parm, std::string text, int direction) {
    engine::UIWidget* bubble = MsgBubble.Get();
    engine::UILabel* label = lbMsgBubbleText.Get();
    if (!bubble || !label) co_return;
    if (bubble->GetGameObject().ActiveSelf()) {
        RoutinePtr shrink(coShrinkBubble());
        co_yield shrink;
    } else {
        label->GetTransform().SetLocalScale({0, 0, 0});
    }
    // Both pointers are fetched again, since the shrinking above yields and the widgets may be
    // gone by then.
    bubble = MsgBubble.Get();
    label = lbMsgBubbleText.Get();
    if (!bubble || !label) co_return;
    // An effect of the previous bubble may still be looping on this label and would disturb the
    // new layout and scale.
    engine::TweenManager::Default().KillTarget(&label->GetTransform());
    const int mode = Parm(parm, 0);
    const int key = Parm(parm, 1);
    const int effectGroup = Parm(parm, 2);
    float volume = 1.0f;

    // The speaker comes from the running battle, which only reads its board.
    const TutorialSpeakers* speakers = TutorialSpeakers::Instance();
    // No running battle, or a lookup mode other than 0 and 1, ends the step without a bubble.
    if (!speakers || (mode != 0 && mode != 1)) co_return;
    const std::optional<TutorialSpeakers::Speaker> speaker =
        speakers->FindSpeaker(TutorialSpeakers::Lookup(mode), key);
    engine::GameObject* anchor = speaker ? speaker->anchor : nullptr;
    if (!anchor) co_return;
    // A missing row or a volume of 0 keeps the default of 1; a 0 would remove the distance between
    // speaker and bubble.
    if (const MonsterGameData* row = GameData::Instance().GetMonsterData(speaker->dataID); row && row->volume != 0)
        volume = float(row->volume);

    label->SetText(text);
    const glm::vec2 size = label->PrintedSize();
    const int cellX = speaker->cellX;
    const int cellY = speaker->cellY;
    // Measured from the text just set, so the choice of side fits this message.
    if (direction == 0) direction = BubbleDirection(size.x, size.y, cellX, cellY);
    LayoutBubble(direction, volume, size.x, cellX, *anchor);

    if (cmd == 1 || cmd == 2) {
        bubble->GetGameObject().SetActive(true);
        // The text starts at nothing and grows in 0.3 seconds. This also undoes a scale that an
        // effect of the last bubble left behind.
        label->GetTransform().SetLocalScale({0, 0, 0});
        engine::ObjectTweens::Scale(label->GetTransform(), {1, 1, 0}, 0.3f)->SetEase(engine::Ease::OutQuart);
        co_yield Seconds(0.3f);
        // The effect goes to the worker instead of being yielded, so the lesson moves on while it
        // plays. It starts after the growing has ended because some effects also tween the scale.
        GetWorker() + RoutinePtr(coMsgBubbleTween(effectGroup));
    } else if (cmd == 0) {
        RoutinePtr shrink(coShrinkBubble());
        co_yield shrink;
    }
}

// Plays one effect on the bubble's text: 1 hops, 2 sways up and down without end, 3 doubles the
// size and returns, 4 and 5 stay at double and half size, 6 shakes sideways. Any other number,
// including the 0 of a missing parameter, stops whatever runs on the label.
Task PanelTutorial::coMsgBubbleTween(int tweengroup) {
    engine::UILabel* label = lbMsgBubbleText.Get();
    if (!label) co_return;
    engine::Ref<engine::UILabel> ref(label);
    engine::Transform& at = label->GetTransform();
    switch (tweengroup) {
    case 1: {
        glm::vec3 p = at.LocalPosition();
        engine::ObjectTweens::LocalMove(at, {p.x, p.y + 20, 0}, 0.2f)->SetEase(engine::Ease::InQuart);
        co_yield Seconds(0.2f);
        // The effect runs beside the lesson, so the label can be destroyed during the wait; the
        // reference to its transform must not be used before this test.
        if (!ref) co_return;
        // Read again after the rise, so the fall of 20 starts from where the label really is.
        p = at.LocalPosition();
        engine::ObjectTweens::LocalMove(at, {p.x, p.y - 20, 0}, 0.8f)->SetEase(engine::Ease::OutBounce);
        co_yield Seconds(0.8f);
        break;
    }
    case 2:
        at.SetLocalPosition({0, -10, 0});
        // With -1 loops this runs until something kills the label's tweens, as the next speech
        // bubble does.
        engine::ObjectTweens::PunchPosition(at, {0, 10, 0}, 1.0f, 10, 1.0f)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
        co_yield Seconds(1.0f);
        break;
    case 3: {
        auto up = engine::ObjectTweens::Scale(at, {2, 2, 0}, 0.5f);
        up->SetEase(engine::Ease::InQuart);
        co_yield Seconds(0.5f);
        if (!ref) co_return;
        engine::ObjectTweens::Scale(at, {1, 1, 0}, 0.5f)->SetEase(engine::Ease::InQuart);
        co_yield Seconds(0.5f);
        break;
    }
    case 4:
        engine::ObjectTweens::Scale(at, {2, 2, 0}, 1.0f)->SetEase(engine::Ease::OutQuart);
        co_yield Seconds(1.0f);
        break;
    case 5:
        engine::ObjectTweens::Scale(at, {0.5f, 0.5f, 0}, 1.0f)->SetEase(engine::Ease::OutQuart);
        co_yield Seconds(1.0f);
        break;
    case 6:
        at.SetLocalPosition({-10, 0, 0});
        engine::ObjectTweens::PunchPosition(at, {10, 0, 0}, 1.0f, 10, 1.0f)
            ->SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
        co_yield Seconds(1.0f);
        break;
    default: engine::TweenManager::Default().KillTarget(&at); break;
    }
}

// Built once, on the first call, and shared by all instances. The names have to match those in the
// template. The colliders are marked optional, and the steps using them cope with an empty set.
const engine::TemplateParts<PanelTutorial>& PanelTutorial::Parts() {
    static const auto parts = engine::TemplateParts<PanelTutorial>()
        .Component("StepFocus", &PanelTutorial::StepFocus)
        .Object("Button", &PanelTutorial::Button)
        .Object("SkipBtn", &PanelTutorial::SkipBtn)
        .Objects("Collider", &PanelTutorial::Collider, engine::PartNeed::Optional)
        .Object("Msgbox", &PanelTutorial::Msgbox)
        .Object("Message", &PanelTutorial::Message)
        .Component("lbMsgText", &PanelTutorial::lbMsgText)
        .Object("Arrow", &PanelTutorial::Arrow)
        .Object("AutoPlayTip", &PanelTutorial::AutoPlayTip)
        .Component("spMessageBG", &PanelTutorial::spMessageBG)
        .Object("FingerTeacher", &PanelTutorial::FingerTeacher)
        .Object("FingerNormal", &PanelTutorial::FingerNormal)
        .Object("FingerClick", &PanelTutorial::FingerClick)
        .Component("lbFingerText", &PanelTutorial::lbFingerText)
        .Component("MsgBubble", &PanelTutorial::MsgBubble)
        .Component("lbMsgBubbleText", &PanelTutorial::lbMsgBubbleText)
        // The bubble on the left, then the one on the right.
        .Groups("gpBubble", &PanelTutorial::gpBubble,
                engine::TemplateParts<aGroupBubble>()
                    .Object("self", &aGroupBubble::self)
                    .Component("spBubbleBG", &aGroupBubble::spBubbleBG)
                    .Component("spBubbleAngle", &aGroupBubble::spBubbleAngle));
    return parts;
}

std::vector<std::string> PanelTutorial::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
